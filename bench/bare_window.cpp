// The least a window can do: an SDL window of the given size that draws one picture 30 times a second, with the
// renderer the game's host asks for. The game's costs are measured beside it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_window PICTURE [WIDTHxHEIGHT]\n");
        return 2;
    }
    int width = 640;
    int height = 960;
    // Both numbers must parse: "800" alone fills only the width, and the program ends with 2.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    // A texture takes the scale quality in force when it is created, so the hint comes before the
    // picture is loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    if (!picture) return 1;

    // Whole milliseconds: 1000 / 30 gives 33.
    const Uint32 frameLength = 1000 / 30;
    Uint32 next = SDL_GetTicks();
    bool running = true;
    while (running) {
        const Uint32 now = SDL_GetTicks();
        SDL_Event event;
        // Sleeps until the frame is due or an event comes. The subtraction is unsigned, so it is
        // made only while next lies ahead.
        if (SDL_WaitEventTimeout(&event, static_cast<int>(next > now ? next - now : 1))) {
            do {
                if (event.type == SDL_QUIT) running = false;
            } while (SDL_PollEvent(&event));
        }
        // An event can end the wait early; the frame still waits for its time.
        if (SDL_GetTicks() < next) continue;
        // Steps from the due time, not from now: a frame due at 100 and drawn at 110 leaves the
        // next due at 133.
        next += frameLength;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
