// The end of an attempt's moves: the end test, the win and out-of-moves screens, the continue, and what the
// level does while an overlay opens and closes over it.
#include "board/level_attempt.h"

#include "shell/ads.h"
#include "shell/lives_timer.h"
#include "shell/number.h"
#include "shell/sound.h"

#include <algorithm>
#include <limits>

namespace board {

using namespace std::chrono_literals;

namespace {
constexpr int continueMoves = 5;
constexpr std::int64_t continueCoinCost = 150;
}  // namespace

void LevelAttempt::endTest() {
    // Under an overlay the test waits for its closing, which may bring banked moves to play on with.
    if (overlayOpen) {
        endTestWaiting = true;
        return;
    }
    endTestWaiting = false;
    // Moves may have been added since the last one was spent, by the moves button or by a closing
    // overlay; play then simply goes on.
    if (playState.movesLeft != 0) return;
    // The popup is taken away directly, because closeQuit would unlock the board again. The moves
    // button has to be turned on here, since resumePlay does not do it after a continue.
    if (quitPopup) {
        quitPopup->remove();
        quitPopup.reset();
        movesbtn->setEnabled(true);
    }
    // Play is over: nothing that a finger pressed before this moment may act under the end screen.
    honey->recallDrop();
    // Comes after recallDrop: with the drag already gone, a last event sent to the drop can no
    // longer place a piece.
    services.engine.touches().cancel();
    homeButton->setEnabled(false);
    honey->removeIconListener();
    keysIgnored = true;
    // Both conditions must hold: a score equal to the goal is enough, but not while a tile is
    // still uncounted.
    if (playState.score >= level.goal && tiles.allCounted()) {
        levelWon();
    } else {
        outOfMoves();
    }
}

void LevelAttempt::levelWon() {
    services.sound.levelwinsoundfn();
    replayAllowed = true;
    playState.touchEnabled = false;
    // The win is stored before the screen is made, because the screen shows the rating that this
    // returns.
    const int rating = storeWin(services.store, level, playState.score);
    winScreen = std::make_unique<WinScreen>(
        popups, level, layout, services.display.canvas, playState.score, rating,
        WinScreen::Actions{[this] { endScreenHome(); }, [this] { replayPressed(); },
                           [this] {
                               services.sound.clickfn();
                               if (!level.unlockKey) services.sound.homemusicfn();
                               services.engine.scenes().gotoScene(level.nextScene, {engine::Effect::SlideRight, 300ms});
                           }});
}

void LevelAttempt::outOfMoves() {
    services.sound.levellosesoundfn();
    const auto lives = [this] { return shell::countOf(services.store.top1().getFile("lives.txt")); };
    // The file is read again after livesfn, so the second test sees what that call left. If it
    // takes the only life, the count is 0 and this pass does not allow a replay.
    if (lives() >= 1) {
        services.lives.livesfn();
        if (lives() >= 1) replayAllowed = true;
    }
    playState.touchEnabled = false;
    popupState = PopupState::OutOfMoves;
    std::optional<TileTally> tally;
    // Without tiles the tally stays empty, which tells the screen that there is no tile count to
    // show.
    if (tiles.count() > 0) tally = TileTally{tiles.broken(), tiles.count()};
    loseScreen = std::make_unique<OutOfMovesScreen>(
        popups, layout, services.display.canvas, playState.score, meter->step(), tally,
        OutOfMovesScreen::Actions{[this] { endScreenHome(); }, [this] { replayPressed(); }, [this] { buyMoves(); }});
    services.ads.showFullScreenAd();
}

void LevelAttempt::buyMoves() {
    const shell::Store& store = services.store;
    const auto count = [&store](const char* key) { return shell::countOf(store.top1().getFile(key)); };
    // Banked moves go before coins unless the level takes coins only. A bank of 7 becomes 2 and no
    // coins are spent.
    if (level.continueVariant == ContinueVariant::StoredMovesFirst && count("moves.txt") >= continueMoves) {
        store.updateFile("moves.txt", count("moves.txt") - continueMoves);
    } else if (count("coin.txt") >= continueCoinCost) {
        // The coins buy five moves into the bank, which the continue then takes straight out again.
        store.updateFile("moves.txt", count("moves.txt") + continueMoves);
        // Each count reads the store afresh, so every line builds on the write before it. With 200
        // coins and 3 banked moves, the bank goes to 8 and back to 3, and 50 coins remain.
        store.updateFile("coin.txt", count("coin.txt") - continueCoinCost);
        store.updateFile("moves.txt", count("moves.txt") - continueMoves);
    } else {
        // Too little of either: nothing is spent and the out-of-moves screen stays up.
        return;
    }
    playState.movesLeft += continueMoves;
    playState.showMoves();
    resumePlay();
}

// A continue gives back ordinary play, with its back key, home button and honey drops.
void LevelAttempt::resumePlay() {
    loseScreen->remove();
    loseScreen.reset();
    playState.touchEnabled = true;
    // overlayOpened and closeQuit choose what to lock or unlock by this state, so it must say
    // Playing again before either can run.
    popupState = PopupState::Playing;
    keysIgnored = false;
    homeButton->setEnabled(true);
    honey->makeIcon(true);
}

void LevelAttempt::endScreenHome() {
    services.sound.clickfn();
    services.ads.showFullScreenAd();
    services.sound.homemusicfn();
    leaveForMap({engine::Effect::SlideRight, 300ms});
}

void LevelAttempt::replayPressed() {
    services.sound.clickfn();
    if (replayAllowed) {
        // Nothing of this attempt is used after the call, as a replay may retire it.
        replay();
    } else {
        leaveForMap({});
    }
}

void LevelAttempt::overlayOpened() {
    // From here the back key is ignored and an end test is put off, whatever the popup state.
    overlayOpen = true;
    switch (popupState) {
    case PopupState::InfoShown:
        info->setEnabled(false);
        break;
    case PopupState::Playing:
        movesbtn->setEnabled(false);
        playState.touchEnabled = false;
        homeButton->setEnabled(false);
        honey->removeIconListener();
        dropShownChain();
        break;
    case PopupState::OutOfMoves:
        loseScreen->setEnabled(false);
        break;
    case PopupState::None:
        break;
    }
}

void LevelAttempt::overlayClosed() {
    // Cleared first, or the end test at the bottom would only put itself off again.
    overlayOpen = false;
    const shell::Store& store = services.store;
    switch (popupState) {
    case PopupState::InfoShown:
        info->setEnabled(true);
        info->showBurst(shell::countOf(store.top1().getFile("pwr.txt")));
        break;
    case PopupState::Playing: {
        const std::int64_t banked = shell::countOf(store.top1().getFile("moves.txt"));
        // Unlike the moves button, this takes the whole bank: 20 banked and 3 left make 23, and
        // the bank is emptied. Fewer than five stay banked.
        if (banked >= continueMoves) {
            // Capped at the room left in an int, so a huge bank cannot overflow the counter.
            playState.movesLeft +=
                static_cast<int>(std::min<std::int64_t>(banked, std::numeric_limits<int>::max() - playState.movesLeft));
            playState.showMoves();
            store.updateFile("moves.txt", 0);
        }
        movesbtn->setEnabled(true);
        playState.touchEnabled = true;
        homeButton->setEnabled(true);
        honey->makeIcon(true);
        break;
    }
    case PopupState::OutOfMoves:
        loseScreen->setEnabled(true);
        break;
    case PopupState::None:
        break;
    }
    // Runs last, so the banked moves count: a test that was waiting at 0 moves finds 10 after a
    // bank of 10 and lets play go on.
    if (endTestWaiting) endTest();
}

}  // namespace board
