// One attempt at a level, from the build under the information popup to an end screen: it makes the board and
// its parts, wires them to each other and to the popups, and owns every timer and tween of the attempt, so
// that a replay or leaving the level ends them all at once.
#pragma once

#include "board/board.h"
#include "board/chain.h"
#include "board/clearing.h"
#include "board/honey.h"
#include "board/level_def.h"
#include "board/level_info_popup.h"
#include "board/obstacle_tiles.h"
#include "board/out_of_moves_screen.h"
#include "board/play_state.h"
#include "board/quit_popup.h"
#include "board/score_meter.h"
#include "board/win_screen.h"

#include "shell/services.h"

#include "engine/button.h"
#include "engine/lifetime.h"

#include <functional>
#include <memory>
#include <optional>

namespace board {

enum class PopupState { None, InfoShown, Playing, OutOfMoves };

class LevelAttempt {
public:
    LevelAttempt(shell::Services& services, engine::Group& view, const LevelDef& level, const LayoutDef& layout,
                 int meterStartStep, std::function<void()> replay);
    LevelAttempt(const LevelAttempt&) = delete;
    LevelAttempt& operator=(const LevelAttempt&) = delete;

    void build();
    // Ends every timer and tween of the attempt and takes its screen away.
    void retire();
    // Cancels every timer and tween of the attempt, leaving its screen as it stands.
    void stopScheduled() { life.renew(); }

    void overlayOpened();
    void overlayClosed();
    // The back or menu key: the quit confirmation, unless it or an end screen is up or an overlay is open.
    void backKey();

private:
    // The build, the information popup and the quit confirmation.
    void makeHud();
    void levelInfo();
    void play();
    void closeInfo();
    void openQuit();
    void closeQuit();
    void quit();
    void dropShownChain();
    void showOverlay(const std::string& name);
    void takeBankedMoves();

    // The end of the moves, the end screens and the continue.
    void endTest();
    void levelWon();
    void outOfMoves();
    void buyMoves();
    void resumePlay();
    void leaveForMap(engine::Transition transition);
    void endScreenHome();
    void replayPressed();

    shell::Services& services;
    const LevelDef& level;
    const LayoutDef& layout;
    int meterStartStep;
    std::function<void()> replay;
    engine::Lifetime life;

    engine::Group& root;
    engine::Group& view;        // the level screen itself
    engine::Group& highlights;  // above the level screen: the chain's highlighted pieces
    engine::Group& breaks;      // above the chain: the tiles breaking
    engine::Group& popups;      // above everything play adds: popups and end screens

    PlayState playState;
    PopupState popupState = PopupState::None;
    bool replayAllowed = false;
    bool keysIgnored = false;  // levelpopbool: the quit popup or an end screen is up
    bool overlayOpen = false;
    bool endTestWaiting = false;

    ObstacleTiles tiles;
    std::unique_ptr<Board> board;
    std::unique_ptr<Chain> chain;
    std::unique_ptr<Clearing> clearing;
    std::unique_ptr<HoneyPowerUp> honey;
    std::unique_ptr<ScoreMeter> meter;
    std::unique_ptr<LevelInfoPopup> info;
    std::unique_ptr<QuitPopup> quitPopup;
    std::unique_ptr<WinScreen> winScreen;
    std::unique_ptr<OutOfMovesScreen> loseScreen;
    engine::Button* movesbtn = nullptr;
    engine::Button* homeButton = nullptr;
};

}  // namespace board
