#include "sound.h"

#include "lives_timer.h"
#include "number.h"

namespace shell {

std::string chainSoundFile(int links) {
    const int sound = links >= 0 && links <= 11 ? links + 1 : 12;
    // The first six files carry two blanks before the dash, as the recordings were named.
    return "sounds/bear collect " + std::string(sound <= 6 ? " " : "") + "- " + std::to_string(sound) + ".mp3";
}

void Sound::clearChannels() {
    currentaudio.reset();
    currentmusic.reset();
}

void Sound::loadService(LivesTimer& lives) {
    if (serviceLoaded) return;
    serviceLoaded = true;
    lives.listenForSuspendResume();
}

void Sound::loadHandles() {
    homemusic = audio.load("sounds/mainmenumusic.mp3");
    game1 = audio.load("sounds/gameboardmusic.mp3");
    levelwin1 = audio.load("sounds/win.mp3");
    levellose1 = audio.load("sounds/lose.mp3");
    blast1 = audio.load("sounds/bear delete.mp3");
    booster = audio.load("sounds/booster.mp3");
}

// On only while the switch reads as the number 0: an empty or odd value counts as off.
bool Sound::switchedOn(const char* key) const { return wholeNumber(store.top1().getFile(key)) == 0; }

void Sound::clickfn() {
    if (switchedOn("sounds.txt")) audio.playShort("sounds/click11.mp3");
}

void Sound::playclickfn() {
    if (switchedOn("sounds.txt")) audio.playShort("sounds/play.mp3");
}

void Sound::dragsoundfn(int links) {
    if (!switchedOn("sounds.txt")) return;
    stopEffect();
    audio.playShort(chainSoundFile(links));
}

// A finished effect's playback is kept: stopping it later stops only that start, never what took its channel.
void Sound::playEffect(const std::optional<engine::SoundHandle>& sound) {
    if (!switchedOn("sounds.txt")) return;
    if (currentaudio) audio.stop(*currentaudio);
    currentaudio = sound ? audio.play(*sound, 0) : std::nullopt;
}

void Sound::playMusic(const std::optional<engine::SoundHandle>& sound) {
    if (!switchedOn("music.txt")) return;
    if (currentmusic) audio.stop(*currentmusic);
    currentmusic = sound ? audio.play(*sound, engine::Audio::forever) : std::nullopt;
}

void Sound::blastfn() { playEffect(blast1); }
void Sound::boosterfn() { playEffect(booster); }
void Sound::levelwinsoundfn() { playEffect(levelwin1); }
void Sound::levellosesoundfn() { playEffect(levellose1); }
void Sound::homemusicfn() { playMusic(homemusic); }
void Sound::gamemusicfn() { playMusic(game1); }

void Sound::stopMusic() {
    if (currentmusic) audio.stop(*currentmusic);
    currentmusic.reset();
}

void Sound::stopEffect() {
    if (currentaudio) audio.stop(*currentaudio);
    currentaudio.reset();
}

}  // namespace shell
