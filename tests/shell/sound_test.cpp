/*
 * Drives the sound code against a recording fake and a real store in a temporary folder, and
 * checks which files start, stop or keep playing. The fixture writes 0, the value for on, to both
 * settings and loads the handles before a test body runs. A test then changes a setting through
 * the store, and the next sound call already obeys it.
 */
#include "support/documents.h"
#include "support/fake_audio.h"

#include "shell/sound.h"
#include "shell/store.h"

#include <gtest/gtest.h>

namespace {

// Members are built top to bottom and destroyed in reverse, so the folder is there before the
// store gets its path and outlasts the sound.
struct Sounds : testing::Test {
    testing_support::Documents documents;
    shell::Store store{documents.path()};
    testing_support::FakeAudio audio;
    shell::Sound sound{store, audio};

    void SetUp() override {
        store.updateFile("music.txt", 0);
        store.updateFile("sounds.txt", 0);
        sound.clearChannels();
        sound.loadHandles();
    }
};

TEST(ChainSound, EachLinkOfTheChainHasItsOwnSoundUpToTwelve) {
    // The names checked up to file 6 have two spaces before the dash, the later ones a single
    // space. Both 20 and -1 fall back to file 12.
    EXPECT_EQ(shell::chainSoundFile(0), "sounds/bear collect  - 1.mp3");
    EXPECT_EQ(shell::chainSoundFile(5), "sounds/bear collect  - 6.mp3");
    EXPECT_EQ(shell::chainSoundFile(6), "sounds/bear collect - 7.mp3");
    EXPECT_EQ(shell::chainSoundFile(11), "sounds/bear collect - 12.mp3");
    EXPECT_EQ(shell::chainSoundFile(20), "sounds/bear collect - 12.mp3");
    EXPECT_EQ(shell::chainSoundFile(-1), "sounds/bear collect - 12.mp3");
}

TEST_F(Sounds, AnEffectSwitchedOffNeitherPlaysNorStopsAnything) {
    for (const char* off : {"1", "", "on"}) {
        SCOPED_TRACE(off);
        sound.blastfn();
        ASSERT_TRUE(audio.isPlaying("sounds/bear delete.mp3"));
        store.updateFile("sounds.txt", off);
        // Counted after the blast, so an equal count below means that none of the five calls
        // started a channel.
        const auto started = audio.started.size();
        sound.boosterfn();
        sound.levelwinsoundfn();
        sound.levellosesoundfn();
        sound.dragsoundfn(3);
        sound.clickfn();
        sound.playclickfn();
        EXPECT_EQ(audio.started.size(), started);
        EXPECT_TRUE(audio.shortSounds.empty());
        EXPECT_TRUE(audio.isPlaying("sounds/bear delete.mp3"));
        store.updateFile("sounds.txt", 0);
        sound.stopEffect();
    }
}

TEST_F(Sounds, MusicSwitchedOffNeitherStartsNorStopsALoop) {
    sound.homemusicfn();
    store.updateFile("music.txt", 1);
    sound.gamemusicfn();
    sound.homemusicfn();
    EXPECT_EQ(audio.playing(), std::vector<std::string>{"sounds/mainmenumusic.mp3"});
    // The list of playing files would look the same after a restart of the menu loop; only the
    // count of starts tells the two apart.
    EXPECT_EQ(audio.started.size(), 1U);
}

TEST_F(Sounds, OneLoopAndOneTrackedEffectPlayAtATime) {
    sound.homemusicfn();
    sound.gamemusicfn();
    sound.blastfn();
    sound.levelwinsoundfn();
    EXPECT_EQ(audio.playing(), (std::vector<std::string>{"sounds/gameboardmusic.mp3", "sounds/win.mp3"}));
    // A chain sound stops the tracked effect and plays on the short-sound player instead.
    sound.dragsoundfn(0);
    EXPECT_EQ(audio.playing(), std::vector<std::string>{"sounds/gameboardmusic.mp3"});
    EXPECT_EQ(audio.shortSounds, std::vector<std::string>{"sounds/bear collect  - 1.mp3"});
    sound.clickfn();
    sound.playclickfn();
    EXPECT_EQ(audio.shortSounds.back(), "sounds/play.mp3");
    EXPECT_EQ(audio.shortSounds[1], "sounds/click11.mp3");
}

TEST_F(Sounds, AFinishedEffectsChannelTakenByTheMusicIsNotStoppedByTheNextEffect) {
    sound.blastfn();
    audio.finish(1);
    sound.homemusicfn();  // takes channel 1, where the finished effect was
    // The old effect was playback 1 on channel 1 and the music is playback 2 there, so stopping by
    // channel alone would silence the music.
    sound.boosterfn();
    EXPECT_TRUE(audio.isPlaying("sounds/mainmenumusic.mp3"));
    EXPECT_TRUE(audio.isPlaying("sounds/booster.mp3"));
}

TEST_F(Sounds, LoadingAgainAtEveryMenuKeepsTheSameSounds) {
    sound.homemusicfn();
    sound.loadHandles();
    sound.homemusicfn();
    EXPECT_EQ(audio.playing(), std::vector<std::string>{"sounds/mainmenumusic.mp3"});
}

}  // namespace
