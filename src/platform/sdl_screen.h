// Draws the engine's frames into the window: the canvas stretched over the whole window, pictures filtered
// smoothly and taken from their "@2x" twins on a screen twice the canvas or more, text rasterised at the
// window's own resolution so that it stays sharp however the canvas is stretched.
#pragma once

#include "engine/assets.h"
#include "engine/frame.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace platform {

class SdlScreen {
public:
    SdlScreen(SDL_Window* window, engine::Size canvas, const engine::Assets& assets, std::filesystem::path font,
              bool doubleResolution);
    ~SdlScreen();
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    bool ready() const { return renderer != nullptr; }
    // Draws the frame when it differs from the last one drawn, or always when `force` (the window was exposed).
    void show(const engine::Frame& frame, bool force);
    // The canvas point under a window point, for the finger.
    engine::Vec2 toCanvas(int windowX, int windowY) const;

private:
    SDL_Texture* picture(const std::string& file);
    SDL_Texture* text(const std::string& text, int pixelSize, engine::Color color, int& width, int& height);
    TTF_Font* fontOfSize(int pixelSize);
    void drawText(const engine::Sprite& sprite, double xScale, double yScale);

    SDL_Window* window;
    SDL_Renderer* renderer = nullptr;
    engine::Size canvas;
    const engine::Assets& assets;
    std::filesystem::path fontFile;
    bool doubled;
    engine::Frame lastFrame;
    bool drawnOnce = false;
    std::map<std::string, SDL_Texture*> pictures;
    std::set<std::string> reported;
    std::map<int, TTF_Font*> fonts;
    struct CachedText {
        SDL_Texture* texture;
        int width;
        int height;
        long long lastDrawn;
    };
    // Scores and countdowns make new texts all the time; those not on screen go once there are many.
    void forgetOldTexts();
    long long draws = 0;
    std::map<std::tuple<std::string, int, std::uint32_t>, CachedText> texts;
};

}  // namespace platform
