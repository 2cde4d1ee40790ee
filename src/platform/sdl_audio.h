// Sound through SDL_mixer at 22050 Hz. Each file is decoded once and kept; channel 0 is the one-shot player, on
// which a new short sound replaces the one playing. The device opens once the host has shown its first picture, or
// sooner if a sound is wanted first; with no audio device the game plays on in silence.
#pragma once

#include "engine/assets.h"
#include "engine/audio.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace platform {

class SdlAudio : public engine::Audio {
public:
    explicit SdlAudio(const engine::Assets& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::optional<engine::SoundHandle> load(const std::string& file) override;
    std::optional<engine::Playback> play(engine::SoundHandle sound, int loops) override;
    void stop(engine::Playback playback) override;
    void playShort(const std::string& file) override;

    // Opens the device, the first time only. Where there is no sound card this tries one sound system after
    // another, which is why the first picture does not wait for it.
    void openDevice();
    void pauseAll();
    void resumeAll();

private:
    bool ready();
    Mix_Chunk* chunk(const std::string& file);

    const engine::Assets& assets;
    bool tried = false;
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<std::string, int> handles;
    std::vector<std::string> handleFiles;  // handle id - 1 -> file
    std::set<std::string> reported;
    std::map<int, std::uint64_t> serialOn;  // the playback each channel started last
    std::uint64_t lastSerial = 0;
};

}  // namespace platform
