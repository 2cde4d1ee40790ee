/*
 * Plays sounds through SDL_mixer, loading each file when it is first wanted and keeping the result
 * by file name. A handle's id leads back to its file, and the file to its decoded chunk. Mixer
 * calls that need a device depend on the open flag, so without one the requests simply come to
 * nothing.
 */
#include "sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace platform {

namespace {
constexpr int oneShotChannel = 0;
constexpr int channelCount = 16;
}  // namespace

SdlAudio::SdlAudio(const engine::Assets& assets) : assets(assets) {}

void SdlAudio::openDevice() {
    if (tried) return;
    // Set before the attempt, so that a missing device is reported once and not tried again for
    // every sound.
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "quobbly: no audio device (%s); playing on in silence\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "quobbly: no audio device (%s); playing on in silence\n", Mix_GetError());
        return;
    }
    open = true;
    Mix_AllocateChannels(channelCount);
    Mix_ReserveChannels(1);  // the one-shot player's own channel is never handed out as a free one
}

SdlAudio::~SdlAudio() {
    if (!open) return;
    Mix_HaltChannel(-1);
    // Chunks are freed while the mixer is still open; a null entry is a file that failed to load.
    for (auto& [file, loaded] : chunks) {
        if (loaded) Mix_FreeChunk(loaded);
    }
    Mix_CloseAudio();
    Mix_Quit();
}

bool SdlAudio::ready() {
    openDevice();
    return open;
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    if (!ready()) return nullptr;
    const auto found = chunks.find(file);
    if (found != chunks.end()) return found->second;
    Mix_Chunk* loaded = Mix_LoadWAV(assets.path(file).string().c_str());
    if (!loaded && reported.insert(file).second)
        std::fprintf(stderr, "quobbly: cannot load sound %s: %s\n", file.c_str(), Mix_GetError());
    // A failure is kept as null too, so a bad file isn't read again.
    chunks[file] = loaded;
    return loaded;
}

std::optional<engine::SoundHandle> SdlAudio::load(const std::string& file) {
    const auto found = handles.find(file);
    if (found != handles.end()) return engine::SoundHandle{found->second};
    if (!chunk(file)) return std::nullopt;
    handleFiles.push_back(file);
    // Ids start at 1: the first file gets id 1 and sits at index 0.
    const int id = static_cast<int>(handleFiles.size());
    handles[file] = id;
    return engine::SoundHandle{id};
}

std::optional<engine::Playback> SdlAudio::play(engine::SoundHandle sound, int loops) {
    if (!open || sound.id < 1 || sound.id > static_cast<int>(handleFiles.size())) return std::nullopt;
    Mix_Chunk* loaded = chunk(handleFiles[static_cast<std::size_t>(sound.id - 1)]);
    if (!loaded) return std::nullopt;
    // Channel -1 asks for any free channel that isn't reserved; when all 15 are busy the sound is
    // dropped.
    const int channel = Mix_PlayChannel(-1, loaded, loops);
    if (channel < 0) return std::nullopt;
    serialOn[channel] = ++lastSerial;
    return engine::Playback{channel, lastSerial};
}

void SdlAudio::stop(engine::Playback playback) {
    if (!open) return;
    const auto found = serialOn.find(playback.channel);
    // Channels are reused. If channel 3 started serial 7 and later serial 8, stopping 7 must leave
    // the newer sound playing.
    if (found == serialOn.end() || found->second != playback.serial) return;
    Mix_HaltChannel(playback.channel);
}

void SdlAudio::playShort(const std::string& file) {
    Mix_Chunk* loaded = chunk(file);
    if (!loaded) return;
    Mix_HaltChannel(oneShotChannel);
    Mix_PlayChannel(oneShotChannel, loaded, 0);
}

void SdlAudio::pauseAll() {
    if (open) Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
    if (open) Mix_Resume(-1);
}

}  // namespace platform
