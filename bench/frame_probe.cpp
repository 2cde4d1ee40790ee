// Preloaded into a program: counts its calls of SDL_RenderPresent, each one a frame drawn, and the returns from
// its waits for events, each one a wake of its loop, and times each mouse move from the moment the program takes
// it from SDL's queue to the next present. PRESENT_COUNT_FILE and WAKE_COUNT_FILE are rewritten with their counts
// as they change; MOVE_DELAYS_FILE gets a line for every present that follows a move: the microseconds from the
// program taking the first move before it to the start of that frame's drawing (its SDL_RenderClear), and to the
// present itself. FIRST_PRESENT_FILE gets the moment that the first present returned, in microseconds of the
// monotonic clock, which is the clock that the benchmark reads just before it starts the program.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long microsecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

int openNamed(const char* variable, int flags) {
    const char* file = std::getenv(variable);
    return file ? open(file, O_WRONLY | O_CREAT | flags, 0644) : -1;
}

long long moveTaken = -1;    // when the first move since the last present left SDL's queue
long long drawStarted = -1;  // when the frame after it began to be drawn

void writeNumber(int file, long long number) {
    if (file < 0) return;
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%lld\n", number);
    if (pwrite(file, text, static_cast<size_t>(length), 0) < 0) return;
}

void noteFirstPresent(long long presented) {
    const int file = openNamed("FIRST_PRESENT_FILE", O_TRUNC);
    writeNumber(file, presented);
    if (file >= 0) close(file);
}

int noted(int got, const SDL_Event* event) {
    if (got == 1 && event && event->type == SDL_MOUSEMOTION && moveTaken < 0) moveTaken = microsecondsNow();
    return got;
}

int woke(int got, const SDL_Event* event) {
    static const int wakes = openNamed("WAKE_COUNT_FILE", O_TRUNC);
    static long long count = 0;
    writeNumber(wakes, ++count);
    return noted(got, event);
}

template <class Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_PollEvent(SDL_Event* event) {
    static const auto poll = real<int (*)(SDL_Event*)>("SDL_PollEvent");
    return noted(poll(event), event);
}

extern "C" int SDL_WaitEvent(SDL_Event* event) {
    static const auto wait = real<int (*)(SDL_Event*)>("SDL_WaitEvent");
    return woke(wait(event), event);
}

extern "C" int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static const auto wait = real<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
    return woke(wait(event, timeout), event);
}

extern "C" int SDL_RenderClear(SDL_Renderer* renderer) {
    static const auto clear = real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
    if (moveTaken >= 0 && drawStarted < 0) drawStarted = microsecondsNow();
    return clear(renderer);
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    static const int counts = openNamed("PRESENT_COUNT_FILE", O_TRUNC);
    static const int delays = openNamed("MOVE_DELAYS_FILE", O_APPEND);
    static long long count = 0;
    present(renderer);
    const long long presented = microsecondsNow();
    if (count == 0) noteFirstPresent(presented);
    writeNumber(counts, ++count);
    if (delays >= 0 && moveTaken >= 0) {
        char text[48];
        const int length =
            std::snprintf(text, sizeof text, "%lld %lld\n", (drawStarted >= 0 ? drawStarted : presented) - moveTaken,
                          presented - moveTaken);
        if (write(delays, text, static_cast<size_t>(length)) < 0) return;
    }
    moveTaken = drawStarted = -1;
}
