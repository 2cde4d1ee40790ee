// All sound of the game: two music loops, four tracked effects and three kinds of short sounds. Every function
// reads its switch ("music.txt" or "sounds.txt", on while it holds 0) at each call, so a switch changed on the
// main menu holds from the very next sound. Music and the tracked effects each keep one playback, so that a new
// one stops the last.
#pragma once

#include "store.h"

#include "engine/audio.h"

#include <optional>
#include <string>

namespace shell {

class LivesTimer;

// The chain sound for a chain of `links` pieces so far: 1 to 12 for 0 to 11 links, 12 for any other count.
std::string chainSoundFile(int links);

class Sound {
public:
    Sound(const Store& store, engine::Audio& audio) : store(store), audio(audio) {}

    // At start-up: nothing plays yet.
    void clearChannels();
    // The service's first loading, by the first main menu, installs the lives timer's suspend and resume handler.
    void loadService(LivesTimer& lives);
    // The six sounds that the menu loads at every build; a file already loaded keeps its handle.
    void loadHandles();

    void clickfn();
    void playclickfn();
    void dragsoundfn(int links);
    void blastfn();
    void boosterfn();
    void levelwinsoundfn();
    void levellosesoundfn();
    void homemusicfn();
    void gamemusicfn();

    // The main menu's switches, when they turn music or effects off.
    void stopMusic();
    void stopEffect();
    bool musicPlaying() const { return currentmusic.has_value(); }

private:
    bool switchedOn(const char* key) const;
    void playEffect(const std::optional<engine::SoundHandle>& sound);
    void playMusic(const std::optional<engine::SoundHandle>& sound);

    const Store& store;
    engine::Audio& audio;
    bool serviceLoaded = false;

    std::optional<engine::Playback> currentaudio;
    std::optional<engine::Playback> currentmusic;

    std::optional<engine::SoundHandle> homemusic;
    std::optional<engine::SoundHandle> game1;
    std::optional<engine::SoundHandle> levelwin1;
    std::optional<engine::SoundHandle> levellose1;
    std::optional<engine::SoundHandle> blast1;
    std::optional<engine::SoundHandle> booster;
};

}  // namespace shell
