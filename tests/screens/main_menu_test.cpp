/*
 * Checks the main menu: the stock values it sets up, the settings panel with its switches, the
 * help pages, the quit question and the music. A test brings a simulated player to the menu with
 * toMenu, taps the places that menuPlaces gives for the layout, and reads the outcome from stored
 * keys, visible pictures and the fake audio and device. The switches are stored the other way
 * round from what one might expect: "0" is on and "1" is off. Music and help are reached only
 * after the settings button has opened the panel.
 */
#include "support/shell_steps.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Looks only at sounds from index from onwards, so a caller notes the list's size just before its
// tap and earlier clicks do not count. With no new sound the loop does not run and the answer is
// false.
bool sawClick(const Player& player, std::size_t from) {
    for (std::size_t i = from; i < player.audio.shortSounds.size(); ++i) {
        if (player.audio.shortSounds[i] == "sounds/click11.mp3") return true;
    }
    return false;
}

TEST(MainMenu, TheFirstMenuGivesTheStockItsDefaultsAndALaterOneKeepsThem) {
    // One key for each case: coins hold a number and are kept, moves hold text that is no number
    // and become "0", and pwr.txt is absent and is created as "0".
    Player player{{.stored = {{"coin.txt", "350"}, {"moves.txt", "x"}}}};
    toMenu(player);
    EXPECT_EQ(player.stored("coin.txt"), "350");
    EXPECT_EQ(player.stored("pwr.txt"), "0");
    EXPECT_EQ(player.stored("moves.txt"), "0");
    EXPECT_TRUE(player.audio.isPlaying("sounds/mainmenumusic.mp3"));
}

TEST(MainMenu, ThePanelShowsTheSwitchesAsStoredAndRepairsOnlyTheEffectsSwitch) {
    // The first two fields are the stored texts, the next two the pictures expected on the panel,
    // and the last the effects key after the panel has opened. The music key has no such field
    // because it must stay as it was.
    struct Case {
        const char* music;
        const char* sounds;
        const char* musicShown;
        const char* effectsShown;
        const char* soundsAfter;
    };
    for (const auto& [music, sounds, musicShown, effectsShown, soundsAfter] : {
             // In the last row both keys are empty. Both switches show as on, yet only the effects
             // key is rewritten to "0".
             Case{"0", "0", "homepage/musicbutton.png", "homepage/soundbutton.png", "0"},
             Case{"1", "1", "homepage/musicbutton_mute.png", "homepage/soundbutton_mute.png", "1"},
             Case{"", "", "homepage/musicbutton.png", "homepage/soundbutton.png", "0"},
         }) {
        SCOPED_TRACE(std::string(music) + "/" + sounds);
        Player player;
        toMenu(player);
        // Written once the menu is up, because a first launch sets both keys to "0" and would
        // replace them. Opening the panel must then read the store afresh.
        player.store("music.txt", music);
        player.store("sounds.txt", sounds);
        const auto places = menuPlaces(false);
        EXPECT_FALSE(player.shows("homepage/helpbutton.png"));
        player.tap(places.settings);
        EXPECT_TRUE(player.shows(musicShown));
        EXPECT_TRUE(player.shows(effectsShown));
        EXPECT_TRUE(player.shows("homepage/helpbutton.png"));
        EXPECT_TRUE(player.shows("homepage/settingsarrows.png"));
        EXPECT_EQ(player.stored("music.txt"), music);
        EXPECT_EQ(player.stored("sounds.txt"), soundsAfter);
        // The same button closes the panel, and the switches go with it.
        player.tap(places.settings);
        EXPECT_FALSE(player.shows("homepage/helpbutton.png"));
        EXPECT_FALSE(player.shows(musicShown));
    }
}

TEST(MainMenu, TurningTheEffectsOffClicksOnlyInTheStandardLayout) {
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall);
        Player player{{.tall = tall}};
        toMenu(player);
        const auto places = menuPlaces(tall);
        player.tap(places.settings);
        // Noted after the settings tap, so a sound made by opening the panel is not taken for the
        // switch's click.
        auto before = player.audio.shortSounds.size();
        player.tap(places.effects);
        // Switching off clicks in the standard layout and is silent in the tall one. Switching on
        // clicks in both, as checked below.
        EXPECT_EQ(sawClick(player, before), !tall);
        EXPECT_EQ(player.stored("sounds.txt"), "1");
        EXPECT_TRUE(player.shows("homepage/soundbutton_mute.png"));
        // Noted again, or the standard layout's first click would satisfy the next check.
        before = player.audio.shortSounds.size();
        player.tap(places.effects);
        EXPECT_TRUE(sawClick(player, before));
        EXPECT_EQ(player.stored("sounds.txt"), "0");
    }
}

TEST(MainMenu, TheMusicSwitchStopsTheLoopAndStartsItAgain) {
    for (const bool tall : {false, true}) {
        Player player{{.tall = tall}};
        toMenu(player);
        const auto places = menuPlaces(tall);
        player.tap(places.settings);
        player.tap(places.music);
        EXPECT_EQ(player.stored("music.txt"), "1");
        // Nothing at all may be playing, not merely the menu's loop.
        EXPECT_TRUE(player.audio.playing().empty());
        EXPECT_TRUE(player.shows("homepage/musicbutton_mute.png"));
        player.tap(places.music);
        EXPECT_EQ(player.stored("music.txt"), "0");
        // Comparing the whole list also shows that the loop runs once and is not laid over an
        // earlier one.
        EXPECT_EQ(player.audio.playing(), std::vector<std::string>{"sounds/mainmenumusic.mp3"});
    }
}

TEST(MainMenu, TheHelpTurnsItsPagesAndHoldsTheScreenUntilClosed) {
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall);
        Player player{{.tall = tall}};
        toMenu(player);
        const auto places = menuPlaces(tall);
        player.tap(places.settings);
        player.tap(places.help);
        EXPECT_TRUE(player.shows("help/help1.png"));
        // The menu's bees are taken off the screen while the help is open.
        EXPECT_FALSE(player.shows("bees/1.png"));
        player.tap(places.forward);
        EXPECT_TRUE(player.shows("help/help2.png"));
        EXPECT_FALSE(player.shows("help/help1.png"));
        EXPECT_TRUE(player.shows("help/backwardbutton.png"));
        player.tap(places.backward);
        EXPECT_TRUE(player.shows("help/help1.png"));
        // Play, the settings button and the switches lie under the help: none of them reacts.
        player.tap(places.play);
        player.tap(places.settings);
        player.tap(places.music);
        // Leaves time for a scene change, so that a tap on Play that got through would show in the
        // next check.
        player.wait(200ms);
        EXPECT_EQ(player.scene(), tall ? "menu-scenei" : "menu-scene");
        EXPECT_EQ(player.stored("music.txt"), "0");
        player.tap(places.close);
        EXPECT_FALSE(player.shows("help/help1.png"));
        EXPECT_TRUE(player.shows("homepage/helpbutton.png"));  // the panel is still open
        // The same tap that did nothing under the help now starts the game, which shows that
        // closing gives the touches back.
        player.tap(places.play);
        EXPECT_TRUE(player.waitUntil([&] { return player.scene() == (tall ? "gameselecti" : "gameselect"); }));
        EXPECT_EQ(player.audio.shortSounds.back(), "sounds/play.mp3");
    }
}

TEST(MainMenu, TheBackKeyClosesTheHelpAndThenAsksWhetherToQuit) {
    Player player;
    toMenu(player);
    const auto places = menuPlaces(false);
    player.tap(places.settings);
    player.tap(places.help);
    // One press does one thing: it closes the help and raises no question yet.
    player.back();
    EXPECT_FALSE(player.shows("help/help1.png"));
    EXPECT_TRUE(player.device.alerts.empty());
    // The menu key, unlike the back key, asks nothing.
    player.menuKey();
    EXPECT_TRUE(player.device.alerts.empty());
    player.back();
    ASSERT_EQ(player.device.alerts.size(), 1U);
    const auto& alert = player.device.alerts.front();
    EXPECT_EQ(alert.title, "QUIT");
    EXPECT_EQ(alert.message, "Do you want to quit from this Game");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_FALSE(player.device.exited);
    // Answers count from 1 in the order of the buttons, so 2 is "No" and 1 is "Yes". The refusal
    // is tried first because the game would already have exited after a "Yes".
    alert.answer(2);
    EXPECT_FALSE(player.device.exited);
    alert.answer(1);
    EXPECT_TRUE(player.device.exited);
}

TEST(MainMenu, TheMusicGoesOnWithoutARestartBetweenTheMenuAndTheMap) {
    Player player;
    toMap(player);
    player.tap({590, 900});  // the map's home button
    toMenu(player);
    EXPECT_EQ(player.scene(), "menu-scene");
    // The audio keeps a list of what was started, so a single entry after menu, map and menu again
    // means that the loop was never begun a second time.
    EXPECT_EQ(player.audio.started, std::vector<std::string>{"sounds/mainmenumusic.mp3"});
}

}  // namespace
