/*
 * Buys goods with coins in the two shop overlays and checks the stored counts, the balance shown
 * and whether the overlay stays open. Each test launches a player with a chosen save, goes to the
 * map, opens the overlay there and taps at fixed places that depend on the layout. Both shops sell
 * power-ups, and the first sells extra moves as well. They differ in how they close: the first
 * stays open after an exchange and clicks when closed, while the second closes itself after an
 * exchange and makes no sound at its button.
 */
#include "support/shell_steps.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace testing_support;

// The overlays are opened by a level; here they lie over the map, as they would over a level.
void openOver(Player& player, const std::string& overlay) {
    // The map has to be reached first, since the overlay needs a scene to lie over.
    toMap(player);
    player.engine().scenes().showOverlay(overlay);
    // A little longer than one frame at thirty a second, so the overlay has been through a frame
    // before it is read or tapped.
    player.wait(40ms);
}

// Points in stage coordinates, used both to tap buttons and to read the text shown there.
struct Places {
    Vec2 balance;
    Vec2 powerUps;  // the coin button beside "200"
    Vec2 moves;
    Vec2 close;
};
Places extraMoves(bool tall) {
    if (tall) return {{420, 910}, {490, 355}, {320, 540.8}, {540, 88}};
    return {{420, 790}, {490, 250}, {320, 426}, {540, 74}};
}

TEST(ExtraMovesOverlay, ExchangesCoinsWhileTheyLastAndStaysOpen) {
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall);
        Player player{{.tall = tall, .stored = {{"coin.txt", "350"}, {"pwr.txt", "2"}, {"moves.txt", "1"}}}};
        openOver(player, tall ? "getapp5" : "getapp");
        const Places places = extraMoves(tall);
        EXPECT_EQ(player.textAt(places.balance), "350");
        EXPECT_EQ(player.textAt({320, tall ? 355.0 : 250.0}), "200");
        // Three power-ups cost 200 coins: the stock goes from 2 to 5 and the balance from 350 to
        // 150. Five moves then cost the remaining 150.
        player.tap(places.powerUps);
        EXPECT_EQ(player.stored("pwr.txt"), "5");
        EXPECT_EQ(player.stored("coin.txt"), "150");
        EXPECT_EQ(player.textAt(places.balance), "150");
        player.tap(places.moves);
        EXPECT_EQ(player.stored("moves.txt"), "6");
        EXPECT_EQ(player.textAt(places.balance), "0");
        // With no coins left both goods are refused, and a refusal neither changes a count nor
        // closes the overlay.
        player.tap(places.moves);
        player.tap(places.powerUps);
        EXPECT_EQ(player.stored("coin.txt"), "0");
        EXPECT_EQ(player.stored("moves.txt"), "6");
        EXPECT_EQ(player.stored("pwr.txt"), "5");
        EXPECT_EQ(player.overlay(), tall ? "getapp5" : "getapp");
        // Taken just before closing, so that the click is the one sound counted.
        const auto sounds = player.audio.shortSounds.size();
        player.tap(places.close);
        EXPECT_EQ(player.overlay(), "");
        ASSERT_EQ(player.audio.shortSounds.size(), sounds + 1);
        EXPECT_EQ(player.audio.shortSounds.back(), "sounds/click11.mp3");
    }
}

TEST(ExtraMovesOverlay, BelowTheirPriceTheGoodsAreRefused) {
    Player player{{.stored = {{"coin.txt", "199"}}}};
    openOver(player, "getapp");
    player.tap(extraMoves(false).powerUps);
    EXPECT_EQ(player.stored("coin.txt"), "199");
    EXPECT_EQ(player.stored("pwr.txt"), "0");
    // The same 199 coins that fall one short of the power-ups still cover the moves at 150, which
    // leaves 49.
    player.tap(extraMoves(false).moves);
    EXPECT_EQ(player.stored("coin.txt"), "49");
    EXPECT_EQ(player.stored("moves.txt"), "5");
}

TEST(ExtraMovesOverlay, AStockTooLargeToGrowStaysAtTheLargestCount) {
    // Adding 3 or 5 to this value would overflow a signed 64-bit count, so the sum has to be
    // capped.
    const std::string largest = std::to_string(std::numeric_limits<std::int64_t>::max());
    Player player{{.stored = {{"coin.txt", "400"}, {"pwr.txt", largest}, {"moves.txt", largest}}}};
    openOver(player, "getapp");
    player.tap(extraMoves(false).powerUps);
    player.tap(extraMoves(false).moves);
    EXPECT_EQ(player.stored("pwr.txt"), largest);
    EXPECT_EQ(player.stored("moves.txt"), largest);
    // The coins are spent although neither stock can grow: 400 less 200 less 150.
    EXPECT_EQ(player.stored("coin.txt"), "50");
}

TEST(PowerUpOverlay, ClosesItselfAfterAnExchangeAndSilentlyByItsButton) {
    struct Case {
        bool tall;
        const char* coins;
        const char* coinsAfter;
        const char* powerUpsAfter;
        bool closed;
    };
    // The cases take the exact price, more than twice the price, one coin too few and none at all.
    // From 450 coins a single exchange is made, leaving 250.
    for (const auto& [tall, coins, coinsAfter, powerUpsAfter, closed] :
         {Case{false, "200", "0", "3", true}, Case{true, "450", "250", "3", true},
          Case{false, "199", "199", "0", false}, Case{true, "0", "0", "0", false}}) {
        SCOPED_TRACE(coins);
        Player player{{.tall = tall, .stored = {{"coin.txt", coins}}}};
        const std::string name = tall ? "powerinapp5" : "powerinapp";
        openOver(player, name);
        EXPECT_TRUE(
            player.shows(tall ? "inappimage/iphone_5_buypowerups_BG.png" : "inappimage/iphone_4_buypowerups_BG.png"));
        player.tap({450, tall ? 500.0 : 450.0});
        EXPECT_EQ(player.stored("coin.txt"), coinsAfter);
        EXPECT_EQ(player.stored("pwr.txt"), powerUpsAfter);
        EXPECT_EQ(player.overlay(), closed ? "" : name);
        // After an exchange the overlay is gone, so its close button can be tried in the refused
        // cases alone.
        if (closed) continue;
        const auto sounds = player.audio.shortSounds.size();
        player.tap(tall ? Vec2{550, 80} : Vec2{540, 74});
        EXPECT_EQ(player.overlay(), "");
        EXPECT_EQ(player.audio.shortSounds.size(), sounds);
    }
}

}  // namespace
