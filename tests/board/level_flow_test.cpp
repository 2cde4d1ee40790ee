// A level from Play to its end, in both layouts: won, lost, continued, replayed and quit.
#include "support/level_player.h"

#include <gtest/gtest.h>

using namespace testing_support;

// Runs each test below once per layout; the parameter is true for the tall one. The layouts place
// the buttons and texts of the popups and end screens differently and use some other pictures and
// scene names, so the tests choose these by tall(), while scores, moves and lives must come out
// the same in both.
class LevelFlow : public ::testing::TestWithParam<bool> {
protected:
    bool tall() const { return GetParam(); }
    std::string map() const { return tall() ? "gameselecti" : "gameselect"; }
    // Level 1 in play, with six equal pieces in the top row, so that chains of three and of six
    // can both be linked there.
    LevelPlayer start(std::map<std::string, std::string> stored = {}) {
        return LevelPlayer(LevelPlayer::Start{1, std::move(stored), topRow("YYYYYY"), tall()});
    }
};

INSTANTIATE_TEST_SUITE_P(Layouts, LevelFlow, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tall" : "Standard"; });

// The goal of 10000 is passed one move early, at 3000 + 12 * 600 = 10200, yet the win screen comes
// only after the fifteenth move.
TEST_P(LevelFlow, AWinStoresItsResultsAndLeadsOn) {
    auto player = start();
    // 2 moves of six and 13 of three: 3000 + 7800 = 10800, rated 3 (goal + 500).
    player.topRowMoves(2, 6);
    player.topRowMoves(12, 3);
    player.random.script({4, 4, 4});
    player.link({{1, 1}, {2, 1}, {3, 1}});
    // The two waits close in on the end test: after 480 ms no end screen may show, and 70 ms later
    // it must.
    player.wait(480ms);
    EXPECT_FALSE(player.shows(tall() ? "info/winscreen5.png" : "info/winscreen.png")) << "550 ms after the chain";
    player.wait(70ms);
    EXPECT_TRUE(player.shows(tall() ? "info/winscreen5.png" : "info/winscreen.png"));
    EXPECT_EQ(player.stored("score1.txt"), "10800");
    EXPECT_EQ(player.stored("level2.txt"), "1");
    EXPECT_EQ(player.stored("win1.txt"), "3");
    EXPECT_EQ(player.stored("lives.txt"), "6");
    EXPECT_TRUE(player.showsText("10800"));
    EXPECT_TRUE(player.shows("images/fill_6.png"));
    player.back();
    EXPECT_FALSE(player.device.exited) << "the back key is consumed under an end screen";
    player.tap({440, tall() ? 970.0 : 840.0});
    player.wait(400ms);
    EXPECT_EQ(player.scene(), tall() ? "level2i" : "level2");
}

// Fifteen moves of 600 give 9000. The 150 coins then buy five more, and 9000 + 5 * 600 = 12000
// passes the goal of 10000.
TEST_P(LevelFlow, ALossSpendsOneLifeAndTheContinuePlaysOn) {
    auto player = start({{"coin.txt", "150"}, {"moves.txt", "2"}});
    player.topRowMoves(15, 3);  // 9000, below the goal
    player.wait(600ms);
    EXPECT_TRUE(player.shows("images/bears.png"));
    EXPECT_EQ(player.stored("lives.txt"), "5");
    EXPECT_TRUE(player.shows("images/fill_9.png")) << "the meter's first pot at step 9";
    // Level 1 pays its continue with coins only, and the bank ends as it was.
    player.tap({320, tall() ? 840.0 : 730.0});
    EXPECT_FALSE(player.shows("images/bears.png"));
    EXPECT_EQ(player.stored("coin.txt"), "0");
    EXPECT_EQ(player.stored("moves.txt"), "2");
    // These are the five moves bought: the two in the bank neither join them nor are spent.
    EXPECT_EQ(player.moves(), 5);
    // Play is ordinary again: the back key opens the quit confirmation.
    player.back();
    EXPECT_TRUE(player.shows("homepage/BG.png"));
    player.tap(player.quitClose());
    player.topRowMoves(5, 3);  // 12000: won
    player.wait(600ms);
    EXPECT_TRUE(player.shows(tall() ? "info/winscreen5.png" : "info/winscreen.png"));
    // The loss took its life when its screen came up; neither the continue nor the win after it
    // changes the count.
    EXPECT_EQ(player.stored("lives.txt"), "5");
}

TEST_P(LevelFlow, AReplayAfterALossBuildsTheLevelAnew) {
    auto player = start();
    player.topRowMoves(15, 3);
    player.wait(600ms);
    // Read after the loss, whose own end screen can already have shown an advertisement, so that
    // the difference counts the replay's alone.
    const int adsBefore = player.ads.fullscreen.fullscreenShows;
    player.tap({390, tall() ? 990.0 : 860.0});
    EXPECT_TRUE(player.shows(tall() ? "info/iphone_5_BG.png" : "info/iphone_4_BG.png"));
    EXPECT_EQ(player.ads.fullscreen.fullscreenShows - adsBefore, tall() ? 1 : 0) << "only the tall level 1 shows one";
    player.tap(player.playButton());
    EXPECT_EQ(player.score(), 0);
    EXPECT_EQ(player.moves(), 15);
    EXPECT_EQ(player.stored("lives.txt"), "5");
    EXPECT_EQ(player.goalText(), "10000");
}

TEST_P(LevelFlow, QuittingSpendsALifeAndSlidesToTheMap) {
    auto player = start();
    player.tap(player.homeButton());
    EXPECT_TRUE(player.shows("homepage/BG.png"));
    player.tap(player.quitSure());
    player.wait(400ms);
    EXPECT_EQ(player.scene(), map());
    EXPECT_EQ(player.stored("lives.txt"), "5");
}

// The final false leaves the level at its popup, before Play is tapped. Closing it there returns
// to the map with all six lives, whereas quitting from play costs one.
TEST_P(LevelFlow, TheInformationPopupShowsTheLevelsRecords) {
    auto player = LevelPlayer(LevelPlayer::Start{1, {{"score1.txt", "12345"}, {"win1.txt", "4"}}, {}, tall(), false});
    EXPECT_EQ(player.textAt({375, tall() ? 96.0 : 50.0}), "1");
    EXPECT_EQ(player.textAt({370, tall() ? 353.0 : 260.0}), "10000");
    EXPECT_EQ(player.textAt({370, tall() ? 473.0 : 380.0}), "12345");
    EXPECT_EQ(player.picture("images/emptyPot.png")->centre.x, 424) << "rating 4: two full pots and an empty one";
    player.tap(player.at({1, 1}));
    EXPECT_FALSE(player.shows("images/Bear1on.png")) << "the board waits for Play";
    player.tap({550, tall() ? 80.0 : 70.0});
    EXPECT_EQ(player.scene(), map());
    EXPECT_EQ(player.stored("lives.txt"), "6");
}
