// Preloaded into a program, counts its calls of SDL_RenderPresent: each one is a frame drawn. The count is
// written, as text, over the file that PRESENT_COUNT_FILE names, after every call.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static const int out = [] {
        const char* file = std::getenv("PRESENT_COUNT_FILE");
        return file ? open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }();
    static long long count = 0;
    real(renderer);
    ++count;
    if (out >= 0) {
        char text[32];
        const int length = std::snprintf(text, sizeof text, "%lld\n", count);
        if (pwrite(out, text, static_cast<size_t>(length), 0) < 0) return;
    }
}
