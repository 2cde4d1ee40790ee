/*
 * Stands in for the audio device by keeping lists and maps. Loading gives a file its handle, and
 * playing puts that file on the lowest free of eight channels under a new serial number. An
 * unknown handle or a full set of channels gives no playback.
 */
#include "fake_audio.h"

namespace testing_support {

std::optional<engine::SoundHandle> FakeAudio::load(const std::string& file) {
    loads.push_back(file);
    // The first file gets handle 1, and loading a file again returns the handle it already has.
    const auto [at, added] = handles.try_emplace(file, static_cast<int>(handles.size()) + 1);
    files[at->second] = file;
    return engine::SoundHandle{at->second};
}

std::optional<engine::Playback> FakeAudio::play(engine::SoundHandle sound, int /*loops*/) {
    const auto file = files.find(sound.id);
    if (file == files.end()) return std::nullopt;
    for (int channel = 1; channel <= channels; ++channel) {
        if (busy.contains(channel)) continue;
        busy[channel] = {file->second, ++lastSerial};
        started.push_back(file->second);
        return engine::Playback{channel, lastSerial};
    }
    return std::nullopt;
}

void FakeAudio::stop(engine::Playback playback) {
    const auto found = busy.find(playback.channel);
    // A channel is reused after its sound ends, so a playback with an old serial must not stop the
    // newer sound there.
    if (found != busy.end() && found->second.serial == playback.serial) busy.erase(found);
}

void FakeAudio::finish(int channel) { busy.erase(channel); }

std::vector<std::string> FakeAudio::playing() const {
    std::vector<std::string> out;
    for (const auto& [channel, sound] : busy) out.push_back(sound.file);
    return out;
}

bool FakeAudio::isPlaying(const std::string& file) const {
    for (const auto& [channel, sound] : busy) {
        if (sound.file == file) return true;
    }
    return false;
}

}  // namespace testing_support
