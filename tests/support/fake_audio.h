// Sound as a test hears it: what was loaded, what plays on which channel, and the short sounds in order.
#pragma once

#include "engine/audio.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class FakeAudio : public engine::Audio {
public:
    static constexpr int channels = 8;

    std::optional<engine::SoundHandle> load(const std::string& file) override;
    std::optional<engine::Playback> play(engine::SoundHandle sound, int loops) override;
    void stop(engine::Playback playback) override;
    void playShort(const std::string& file) override { shortSounds.push_back(file); }

    // A sound that was not looping ends, as it would after its length; its channel becomes free.
    void finish(int channel);
    // The files playing now on channels, in channel order.
    std::vector<std::string> playing() const;
    bool isPlaying(const std::string& file) const;

    std::vector<std::string> loads;        // every call of load, in order
    std::vector<std::string> started;      // every file started on a channel, in order
    std::vector<std::string> shortSounds;  // every short sound, in order

private:
    struct Channel {
        std::string file;
        std::uint64_t serial = 0;
    };
    std::map<std::string, int> handles;
    std::map<int, std::string> files;
    std::map<int, Channel> busy;
    std::uint64_t lastSerial = 0;
};

}  // namespace testing_support
