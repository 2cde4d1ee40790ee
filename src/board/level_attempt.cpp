/*
 * Puts the level screen together and takes it through the information popup, play and the quit
 * popup. The build creates the parts, joins them through callbacks and ends with the information
 * popup over a locked board, which play then unlocks. Opening the quit popup locks the controls
 * and closing it gives them back, depending on popupState. The parts are null until build has run,
 * so it must come before any play.
 */
#include "board/level_attempt.h"

#include "board/screen_parts.h"

#include "shell/ads.h"
#include "shell/lives_timer.h"
#include "shell/number.h"
#include "shell/sound.h"

#include "engine/image.h"

namespace board {

using namespace std::chrono_literals;

// The groups are added from back to front, each later one drawn above those before it. The level
// and layout are held by reference and must outlive the attempt.
LevelAttempt::LevelAttempt(shell::Services& services, engine::Group& sceneView, const LevelDef& level,
                           const LayoutDef& layout, int meterStartStep, std::function<void()> replay)
    : services(services),
      level(level),
      layout(layout),
      meterStartStep(meterStartStep),
      replay(std::move(replay)),
      root(sceneView.add<engine::Group>()),
      view(root.add<engine::Group>()),
      highlights(root.add<engine::Group>()),
      breaks(root.add<engine::Group>()),
      popups(root.add<engine::Group>()),
      tiles(level.obstacleCells, breaks,
            services.assets.imageSize("info/broke1.png").value_or(engine::Size{110, 110})) {}

void LevelAttempt::retire() {
    // The timers and tweens end first, so none of them can act on a node that the next line takes
    // away.
    life.renew();
    root.removeSelf();
}

void LevelAttempt::build() {
    shell::Sound& sound = services.sound;
    const shell::Store& store = services.store;
    engine::Engine& engine = services.engine;
    sound.gamemusicfn();
    keysIgnored = false;
    playState.score = 0;
    playState.movesLeft = level.startMoves;

    picture(view, level.levelBackground, {640, layout.canvasHeight}, layout.centre());
    // The order matters: the chain takes the board, and the clearing takes both.
    board = std::make_unique<Board>(view, highlights, engine, services.random, layout, life);
    chain = std::make_unique<Chain>(*board, playState, sound, services.random, services.device);
    clearing = std::make_unique<Clearing>(*board, *chain, playState, tiles, engine, life, sound);
    honey = std::make_unique<HoneyPowerUp>(*board, engine, life, store, sound);
    meter = std::make_unique<ScoreMeter>(view, engine, life, level, layout, playState, tiles, meterStartStep);
    meter->makeScoreBar();

    // Centred on x 320 and 1200 wide, it reaches from -280 to 920, well past the 640 of the
    // background, so a finger that slides off the picture is still heard.
    auto& rect = view.add<engine::Rectangle>(layout.touchRectSize, engine::Color{0, 0, 0, 0.1F});
    rect.moveTo(layout.touchRectCentre);
    rect.setTouchListener([this](const engine::TouchEvent& event) {
        chain->touch(event);
        return false;
    });

    // The one-time gift sets the stock, whatever it held, before the icon is made from it.
    if (level.giftPowerUps && !shell::wholeNumber(store.top1().getFile("powerup.txt"))) {
        // This entry marks the gift as given: once it holds a whole number, later builds leave the
        // stock alone.
        store.updateFile("powerup.txt", 1);
        store.updateFile("pwr.txt", 3);
    }
    honey->makeIcon(false);
    movesbtn = &button(view, "getpower/buymoremoves.png", "getpower/buymoremoves_on.png", {250, 60}, {320, layout.barY},
                       [this] { takeBankedMoves(); });

    board->makeCellTiles();
    board->fill();
    board->makeGlows();
    board->rebuildHighlights();
    tiles.build(*board);
    makeHud();
    meter->makePots();

    // Wired only now that every part and both buttons exist, since overButton uses movesbtn and
    // homeButton without a null check.
    chain->onClear = [this] { clearing->clear(); };
    chain->locked = [this] { return clearing->passPending(); };
    chain->overButton = [this](engine::Vec2 at) {
        return (movesbtn->enabled() && movesbtn->box().contains(at)) ||
               (homeButton->enabled() && homeButton->box().contains(at));
    };
    clearing->onBlast = [this](Cell cell) { honey->blast(cell); };
    clearing->onRefresh = [this] { meter->update(); };
    clearing->onEndTest = [this] { endTest(); };
    clearing->iconToFront = [this] { honey->iconToFront(); };
    honey->onLockedTouch = [this] { showOverlay("getapp"); };
    honey->boardBusy = [this] { return clearing->passPending(); };

    levelInfo();
}

void LevelAttempt::makeHud() {
    playState.movesText = &embossedText(view, blankPadded(playState.movesLeft), 36, white, {320, 40});
    meter->makeGoalText(emboss);
    playState.scoreText = &embossedText(view, blankPadded(playState.score), 26, white, {500, layout.hudTextY});
    homeButton = &button(view, layout.homeButtonImage, layout.homeButtonPressed, layout.homeButtonSize,
                         layout.homeButtonCentre, [this] {
                             services.sound.clickfn();
                             openQuit();
                         });
    // Stays off under the information popup; play turns it on.
    homeButton->setEnabled(false);
}

void LevelAttempt::levelInfo() {
    playState.touchEnabled = false;
    popupState = PopupState::InfoShown;
    const engine::Size playSize =
        services.assets.imageSize("info/iphone4_playbutton.png").value_or(engine::Size{300, 110});
    info = std::make_unique<LevelInfoPopup>(
        popups, services.store, level, layout, services.display.canvas, playSize,
        LevelInfoPopup::Actions{[this] { play(); }, [this] { closeInfo(); }, [this] { showOverlay("powerinapp"); }});
}

void LevelAttempt::play() {
    services.sound.clickfn();
    playState.touchEnabled = true;
    homeButton->setEnabled(true);
    // The icon from the build had no listener. Remaking it also reads the stock again, so
    // power-ups gained while the popup was up unlock it.
    honey->makeIcon(true);
    info->remove();
    info.reset();
    keysIgnored = false;
    popupState = PopupState::Playing;
}

void LevelAttempt::closeInfo() {
    services.sound.clickfn();
    services.sound.homemusicfn();
    leaveForMap({});
}

void LevelAttempt::showOverlay(const std::string& name) {
    services.sound.clickfn();
    services.engine.scenes().showOverlay(services.display.overlay(name));
}

// A chain shown when something opens over the board would float over it; it goes without using a move.
void LevelAttempt::dropShownChain() {
    // While a blast's second pass is pending the marks must stay as they are, so the chain is left
    // alone then.
    if (chain && chain->length() > 0 && !clearing->passPending()) chain->reset();
}

void LevelAttempt::backKey() {
    if (overlayOpen || keysIgnored) return;
    openQuit();
}

void LevelAttempt::openQuit() {
    // Set first, so that another back key cannot open a second popup. Timers keep running
    // underneath, and a move that settles meanwhile can still bring the end test, which closes
    // this popup itself.
    keysIgnored = true;
    movesbtn->setEnabled(false);
    playState.touchEnabled = false;
    homeButton->setEnabled(false);
    honey->removeIconListener();
    dropShownChain();
    quitPopup = std::make_unique<QuitPopup>(
        popups, layout, services.display.canvas, [this] { quit(); }, [this] { closeQuit(); });
}

void LevelAttempt::quit() {
    services.sound.clickfn();
    // Giving up here goes through livesfn, as running out of moves does; closing the information
    // popup does not.
    services.lives.livesfn();
    services.sound.homemusicfn();
    leaveForMap({engine::Effect::SlideLeft, 300ms});
}

void LevelAttempt::closeQuit() {
    services.sound.clickfn();
    keysIgnored = false;
    // The moves button comes back in either state, as openQuit turned it off in either state; the
    // rest waits for the check below.
    movesbtn->setEnabled(true);
    quitPopup->remove();
    quitPopup.reset();
    // Over the information popup the board stays locked until Play.
    if (popupState != PopupState::Playing) return;
    playState.touchEnabled = true;
    homeButton->setEnabled(true);
    honey->makeIcon(true);
}

void LevelAttempt::takeBankedMoves() {
    const shell::Store& store = services.store;
    const std::int64_t banked = shell::countOf(store.top1().getFile("moves.txt"));
    // Moves leave the bank in fives: with 12 banked and 3 left, play goes on with 8 and the bank
    // keeps 7. Below five nothing is taken, and the overlay opens instead.
    if (banked >= 5) {
        playState.movesLeft += 5;
        playState.showMoves();
        store.updateFile("moves.txt", banked - 5);
    } else {
        showOverlay("getapp");
    }
}

void LevelAttempt::leaveForMap(engine::Transition transition) {
    services.engine.scenes().gotoScene(services.display.scene("gameselect"), transition);
}

}  // namespace board
