// What the host offers for sound: handles loaded once per file, channels that play a handle a number of times,
// and a one-shot player for short files that plays one file at a time, a new one replacing the last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct SoundHandle {
    int id = 0;
    friend bool operator==(const SoundHandle&, const SoundHandle&) = default;
};

// One start of a sound on a channel. Stopping it stops only that start: once the sound has ended and another
// has taken the channel, stopping the old playback leaves the new sound alone.
struct Playback {
    int channel = 0;
    std::uint64_t serial = 0;
    friend bool operator==(const Playback&, const Playback&) = default;
};

class Audio {
public:
    static constexpr int forever = -1;
    virtual ~Audio() = default;
    // Loading a file already loaded gives the same handle; an unreadable file gives none.
    virtual std::optional<SoundHandle> load(const std::string& file) = 0;
    // `loops` further repeats after the first play, or forever.
    virtual std::optional<Playback> play(SoundHandle sound, int loops) = 0;
    virtual void stop(Playback playback) = 0;
    virtual void playShort(const std::string& file) = 0;
};

}  // namespace engine
