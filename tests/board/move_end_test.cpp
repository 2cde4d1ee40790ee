// How a level's last move ends it: once, on time, and never under something that would then pour moves into
// a finished level.
#include "support/level_player.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(MoveEnd, QuickLastMovesEndTheLevelOnce) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YYY"));
    player.topRowMoves(15, 3);  // each move follows the one before within 200 ms
    player.wait(2s);
    EXPECT_EQ(player.stored("lives.txt"), "5");
    EXPECT_EQ(player.ads.fullscreen.fullscreenShows, 1) << "one out-of-moves screen, one advertisement";
}

TEST(MoveEnd, ALastMoveWithABlastEndsASecondAfterTheChain) {
    auto player = LevelPlayer::inLevel(1, {{"pwr.txt", "1"}}, topRow("YYY"));
    player.topRowMoves(14, 3);
    player.wait(1s);
    player.dropHoneyOn({2, 1});
    player.link({{1, 1}, {2, 1}, {3, 1}});
    player.wait(900ms);
    EXPECT_FALSE(player.shows("info/winscreen.png"));
    player.wait(100ms);
    EXPECT_TRUE(player.shows("info/winscreen.png"));
}

TEST(MoveEnd, TheEndTestClosesAQuitPopup) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YYY"));
    player.topRowMoves(15, 3);
    player.back();
    EXPECT_TRUE(player.shows("homepage/BG.png"));
    player.wait(1s);
    EXPECT_FALSE(player.shows("homepage/BG.png"));
    EXPECT_TRUE(player.shows("images/bears.png"));
    player.back();
    EXPECT_FALSE(player.shows("homepage/BG.png")) << "no quit popup over an end screen";
}

TEST(MoveEnd, UnderAnOverlayTheEndTestWaitsForTheBank) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YYY"));
    player.topRowMoves(15, 3);
    player.tap(player.movesButton());  // fewer than 5 banked: the extra-moves overlay
    ASSERT_EQ(player.overlay(), "getapp");
    player.wait(2s);
    EXPECT_FALSE(player.shows("images/bears.png"));
    player.store("moves.txt", "7");  // as bought in the overlay
    player.engine().scenes().hideOverlay();
    player.wait(1s);
    EXPECT_FALSE(player.shows("images/bears.png"));
    EXPECT_EQ(player.moves(), 7);
    EXPECT_EQ(player.stored("moves.txt"), "0");
    EXPECT_EQ(player.stored("lives.txt"), "6");
}

TEST(MoveEnd, OpeningTheQuitPopupDropsAShownChain) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YYY"));
    player.press(player.at({1, 1}));
    player.moveTo(player.at({2, 1}));
    player.moveTo(player.at({3, 1}));
    player.back();
    EXPECT_FALSE(player.shows("images/Bear1on.png"));
    player.tap(player.quitClose());
    player.wait(1s);
    EXPECT_EQ(player.moves(), 15);
    EXPECT_EQ(player.score(), 0);
}

TEST(MoveEnd, BankedMovesJoinThePlay) {
    auto player = LevelPlayer::inLevel(1, {{"moves.txt", "12"}});
    player.tap(player.movesButton());
    EXPECT_EQ(player.moves(), 20);
    EXPECT_EQ(player.stored("moves.txt"), "7");
}

TEST(MoveEnd, AReplayThatALossAllowedIsNotTakenBackByALaterLoss) {
    // Level 3 wants 13000: twenty moves of 600 fall short of it.
    auto player = LevelPlayer::inLevel(3, {{"lives.txt", "2"}, {"coin.txt", "150"}}, topRow("YYY"));
    player.topRowMoves(15, 3);
    player.wait(1s);
    ASSERT_EQ(player.stored("lives.txt"), "1");
    player.tap({320, 730});  // the continue, for coins
    player.topRowMoves(5, 3);
    player.wait(1s);
    ASSERT_TRUE(player.shows("images/bears.png"));
    EXPECT_EQ(player.stored("lives.txt"), "0");
    player.tap({390, 860});
    player.wait(100ms);
    EXPECT_EQ(player.scene(), "level3") << "the first loss allowed a replay, and no loss takes it back";
    EXPECT_EQ(player.moves(), 15);
}

TEST(MoveEnd, QuittingWhileTheLastMoveSettlesCostsOneLifeAndNoEndScreen) {
    auto player = LevelPlayer::inLevel(1, {}, topRow("YYY"));
    player.topRowMoves(15, 3);  // the end test is due 550 ms after the last chain
    player.wait(200ms);         // so that it falls due while the level slides away to the map
    player.back();
    player.tap(player.quitSure());
    player.wait(2s);
    EXPECT_EQ(player.scene(), "gameselect");
    EXPECT_EQ(player.stored("lives.txt"), "5");
    EXPECT_EQ(player.ads.fullscreen.fullscreenShows, 0);
}

TEST(MoveEnd, AfterTheEndTestClosedTheQuitPopupAContinueGivesTheBankButtonBack) {
    auto player = LevelPlayer::inLevel(3, {{"coin.txt", "150"}}, topRow("YYY"));
    player.topRowMoves(15, 3);
    player.back();
    player.wait(1s);
    ASSERT_TRUE(player.shows("images/bears.png"));
    player.tap({320, 730});  // the continue, for coins
    ASSERT_EQ(player.moves(), 5);
    player.store("moves.txt", "12");
    player.tap(player.movesButton());
    EXPECT_EQ(player.moves(), 10);
    EXPECT_EQ(player.stored("moves.txt"), "7");
}

// Once the end test ends play, nothing that a finger pressed before it may act under the end screen.
TEST(MoveEnd, AFingerHeldOnTheBankAcrossTheEndTestBuysNothing) {
    struct Case {
        std::size_t length;  // chains of three lose level 1, chains of four win it
        std::string endScreen;
    };
    for (const Case& c : {Case{3, "images/bears.png"}, Case{4, "info/winscreen.png"}}) {
        auto player = LevelPlayer::inLevel(1, {{"moves.txt", "5"}}, topRow(std::string(c.length, 'Y')));
        player.topRowMoves(15, static_cast<int>(c.length));
        player.press(player.movesButton());
        player.wait(1800ms);
        ASSERT_TRUE(player.shows(c.endScreen));
        player.release(player.movesButton());
        player.wait(1s);
        EXPECT_EQ(player.stored("moves.txt"), "5") << c.endScreen;
        EXPECT_EQ(player.moves(), 0) << c.endScreen;
    }
}

TEST(MoveEnd, AHoneyDropInFlightWhenPlayEndsGoesBackToTheIcon) {
    auto player = LevelPlayer::inLevel(1, {{"pwr.txt", "1"}}, topRow("YYY"));
    player.topRowMoves(15, 3);
    player.tap(player.powerIcon());  // the drop lies on the icon
    player.press(player.powerIcon());
    player.moveTo(player.at({3, 4}));
    player.wait(1800ms);
    ASSERT_TRUE(player.shows("images/bears.png"));
    player.release(player.at({3, 4}));
    player.wait(1s);
    EXPECT_FALSE(player.shows("honeydrop.png"));
    EXPECT_FALSE(player.shows("images/honey.png")) << "the board is not made anew under the end screen";
    EXPECT_TRUE(player.shows("powerups/power.png"));
    EXPECT_EQ(player.stored("pwr.txt"), "1");
}
