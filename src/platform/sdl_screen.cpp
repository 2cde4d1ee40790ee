/*
 * Turns a frame's sprites into SDL render calls in their given order, so later sprites cover
 * earlier ones. Showing a frame scales canvas units to output pixels and fetches textures and
 * fonts through caches filled on first use. Pictures and fonts stay until destruction, while
 * rendered texts are dropped once there are many. The draw counter ties the text cache to the
 * frame in progress: a text is stamped when used, and the counter moves on after the old ones are
 * cleared.
 */
#include "sdl_screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {
// Clamping first keeps the result within a byte: 1.2 gives 255 instead of wrapping, and 0.5 gives
// 127.5, rounded to 128.
Uint8 channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F)); }

// Alpha is left out because it is applied at drawing time, so a fading text keeps using one cached
// texture. Red 1, green 0.5, blue 0 gives 0xFF8000.
std::uint32_t packed(engine::Color color) {
    return (std::uint32_t{channel(color.r)} << 16U) | (std::uint32_t{channel(color.g)} << 8U) |
           std::uint32_t{channel(color.b)};
}
}  // namespace

SdlScreen::SdlScreen(SDL_Window* window, engine::Size canvas, const engine::Assets& assets, std::filesystem::path font,
                     bool doubleResolution)
    : window(window), canvas(canvas), assets(assets), fontFile(std::move(font)), doubled(doubleResolution) {
    // SDL reads this hint when a texture is created, so it has to be set before any picture is
    // loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Software drawing is the fallback. If that fails too, the renderer stays null, ready() is
    // false and show() returns at once.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) std::fprintf(stderr, "quobbly: cannot draw in the window: %s\n", SDL_GetError());
    // Concerns filled rectangles, whose alpha would otherwise be ignored.
    if (renderer) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlScreen::~SdlScreen() {
    // Textures go before the renderer, since destroying a renderer frees its textures and would
    // leave these pointers dangling. A picture that failed to load is stored as null, hence the
    // check; null texts are not stored.
    for (auto& [file, texture] : pictures) {
        if (texture) SDL_DestroyTexture(texture);
    }
    for (auto& [key, cached] : texts) SDL_DestroyTexture(cached.texture);
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    if (renderer) SDL_DestroyRenderer(renderer);
}

// Uses the window's size, not the renderer's output size, because the two differ on high-density
// screens. With a 640 x 960 canvas in a 320 x 480 window, (160, 240) becomes (320, 480).
engine::Vec2 SdlScreen::toCanvas(int windowX, int windowY) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return {windowX * canvas.width / std::max(width, 1), windowY * canvas.height / std::max(height, 1)};
}

SDL_Texture* SdlScreen::picture(const std::string& file) {
    const auto found = pictures.find(file);
    if (found != pictures.end()) return found->second;
    SDL_Texture* texture = nullptr;
    // The twin is tried first, and the plain file serves when the twin is absent or fails to load.
    // The drawn size comes from the sprite, so the choice affects sharpness, not layout.
    if (doubled && assets.exists(engine::Assets::doubled(file)))
        texture = IMG_LoadTexture(renderer, assets.path(engine::Assets::doubled(file)).string().c_str());
    if (!texture) texture = IMG_LoadTexture(renderer, assets.path(file).string().c_str());
    if (!texture && reported.insert(file).second)
        std::fprintf(stderr, "quobbly: cannot load picture %s: %s\n", file.c_str(), IMG_GetError());
    // A failure is stored as null too, so a missing file is not read again for each frame.
    pictures[file] = texture;
    return texture;
}

TTF_Font* SdlScreen::fontOfSize(int pixelSize) {
    const auto found = fonts.find(pixelSize);
    if (found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile.string().c_str(), pixelSize);
    // Reported under the file's name, so a bad font gives one message however many sizes are asked
    // for.
    if (!font && reported.insert(fontFile.string()).second)
        std::fprintf(stderr, "quobbly: cannot open the font %s: %s\n", fontFile.string().c_str(), TTF_GetError());
    fonts[pixelSize] = font;
    return font;
}

// Width and height are meaningful only when a texture is returned.
SDL_Texture* SdlScreen::text(const std::string& shown, int pixelSize, engine::Color color, int& width, int& height) {
    const auto key = std::make_tuple(shown, pixelSize, packed(color));
    const auto found = texts.find(key);
    if (found != texts.end()) {
        // The stamp keeps this text through the clearing at the end of the current draw.
        found->second.lastDrawn = draws;
        width = found->second.width;
        height = found->second.height;
        return found->second.texture;
    }
    TTF_Font* font = fontOfSize(pixelSize);
    if (!font || shown.empty()) return nullptr;
    // Rendered fully opaque; the caller sets the alpha on the texture.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, shown.c_str(), {channel(color.r), channel(color.g), channel(color.b), 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (texture) texts[key] = {texture, width, height, draws};
    return texture;
}

void SdlScreen::drawText(const engine::Sprite& sprite, double xScale, double yScale) {
    // A height of 36 at a vertical scale of 2 is rasterised at 72 pixels; the floor of 1 keeps
    // tiny text at a valid size.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(sprite.size.height * yScale)));
    auto layer = [&](engine::Color color, double dx, double dy) {
        int width = 0;
        int height = 0;
        SDL_Texture* texture = text(sprite.source, pixelSize, color, width, height);
        if (!texture) return;
        // Rasterised for the height; a canvas stretched unevenly stretches the text's width to match.
        const double w = width * (xScale / yScale) * (sprite.size.width / sprite.size.height);
        const SDL_FRect to{static_cast<float>(sprite.centre.x * xScale + dx - w / 2),
                           static_cast<float>(sprite.centre.y * yScale + dy - height / 2.0), static_cast<float>(w),
                           static_cast<float>(height)};
        // Set before each copy, because sprites with different alpha can share the cached texture.
        SDL_SetTextureAlphaMod(texture, channel(color.a));
        SDL_RenderCopyF(renderer, texture, nullptr, &to);
    };
    if (sprite.kind == engine::Sprite::Kind::EmbossedText) {
        // One canvas unit in output pixels, but at least one pixel. The main colour is drawn last,
        // over both shifted layers.
        const double offset = std::max(1.0, yScale);
        layer(sprite.highlight, -offset, -offset);
        layer(sprite.shadow, offset, offset);
    }
    layer(sprite.color, 0, 0);
}

void SdlScreen::forgetOldTexts() {
    constexpr std::size_t plenty = 256;
    if (texts.size() < plenty) return;
    // Runs before the counter moves on, so a stamp equal to it means drawn in this frame. If all
    // the texts are on screen, none goes, even above the limit.
    std::erase_if(texts, [this](auto& entry) {
        if (entry.second.lastDrawn == draws) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlScreen::show(const engine::Frame& frame, bool force) {
    if (!renderer) return;
    // Without drawnOnce, an empty first frame would equal the default lastFrame and the window
    // would never be cleared.
    if (!force && drawnOnce && frame == lastFrame) return;
    int outWidth = 1;
    int outHeight = 1;
    SDL_GetRendererOutputSize(renderer, &outWidth, &outHeight);
    const double xScale = outWidth / canvas.width;
    const double yScale = outHeight / canvas.height;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const engine::Sprite& sprite : frame) {
        const SDL_FRect to{static_cast<float>((sprite.centre.x - sprite.size.width / 2) * xScale),
                           static_cast<float>((sprite.centre.y - sprite.size.height / 2) * yScale),
                           static_cast<float>(sprite.size.width * xScale),
                           static_cast<float>(sprite.size.height * yScale)};
        switch (sprite.kind) {
        case engine::Sprite::Kind::Image:
            if (SDL_Texture* texture = picture(sprite.source)) {
                SDL_SetTextureAlphaMod(texture, channel(sprite.color.a));
                // The null centre makes SDL turn the picture around the middle of its rectangle.
                SDL_RenderCopyExF(renderer, texture, nullptr, &to, sprite.rotation, nullptr, SDL_FLIP_NONE);
            }
            break;
        case engine::Sprite::Kind::Rect:
            SDL_SetRenderDrawColor(renderer, channel(sprite.color.r), channel(sprite.color.g), channel(sprite.color.b),
                                   channel(sprite.color.a));
            SDL_RenderFillRectF(renderer, &to);
            break;
        case engine::Sprite::Kind::Text:
        case engine::Sprite::Kind::EmbossedText:
            drawText(sprite, xScale, yScale);
            break;
        }
    }
    SDL_RenderPresent(renderer);
    forgetOldTexts();
    ++draws;
    lastFrame = frame;
    drawnOnce = true;
}

}  // namespace platform
