// What one level sets on top of the board engine, in one layout. The level table fills one per level and
// layout; what follows from the number (keys, next scene, target text) is computed by the table, not typed.
#pragma once

#include "board/cell.h"

#include "engine/geometry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace board {

enum class ContinueVariant { CoinsOnly, StoredMovesFirst };

struct LevelDef {
    int number = 1;
    int goal = 10000;
    int startMoves = 15;
    std::string targetText;
    std::string levelBackground;
    std::string nextScene;
    std::string scoreKey;
    std::string winKey;
    std::optional<std::string> unlockKey;  // none after the last level
    bool adAtStart = false;
    bool adOnReplay = false;
    ContinueVariant continueVariant = ContinueVariant::StoredMovesFirst;
    bool giftPowerUps = false;
    std::array<int, 2> potSteps{100, 500};
    std::array<int, 6> ratingOffsets{200, 500, 1000, 1500, 3000, 5000};
    std::array<int, 3> winPotY{350, 330, 350};
    int levelNumberOffsetX = 55;
    // The obstacle tiles of the later levels; a level without tiles leaves these empty.
    std::vector<Cell> obstacleCells;                        // in index order: tile 1 first
    std::array<std::optional<int>, 10> firstPotHitGates{};  // layers broken, for frames 10 down to 1

    int obstacleCount() const { return static_cast<int>(obstacleCells.size()); }
};

// The two burst buttons of the information popup, which a level with tiles makes smaller to fit its banner.
struct InfoBursts {
    engine::Size unlockedSize;
    double unlockedY;
    engine::Size lockedSize;
    double lockedY;
};

// The tile banner of the information popup and the level's tile count written on it.
struct InfoTileBanner {
    engine::Vec2 banner;
    engine::Vec2 count;
};

// Where the two layouts of the level screen differ. There are exactly two: standardLayout() and tallLayout().
// The names of scenes and overlays take their layout's suffix from the display (shell::Display).
struct LayoutDef {
    double canvasHeight = 960;
    double rowOffsetY = 100;
    double spawnY = 205;
    engine::Size touchRectSize{1200, 1100};
    engine::Vec2 touchRectCentre{320, 480};
    double barY = 926;
    std::string powerIconUnlocked;
    std::string powerIconLocked = "powerups/powerup_locked.png";
    engine::Size powerIconSize{52, 52};
    engine::Vec2 powerIconCentre{605, 926};
    std::string homeButtonImage;
    std::string homeButtonPressed;
    engine::Size homeButtonSize{60, 60};
    engine::Vec2 homeButtonCentre{50, 926};
    double hudTextY = 95;
    std::array<double, 3> meterPotY{45, 35, 45};
    std::string infoBackground;
    std::array<double, 3> infoPotY{154, 144, 154};
    std::array<double, 3> infoButtonsY{610, 610, 830};  // powup, powup1, Play
    InfoBursts infoTileButtons{{120, 120}, 590, {140, 140}, 595};
    InfoTileBanner infoTileBanner{{320, 700}, {300, 695}};
    std::array<double, 3> infoTextsY{50, 260, 380};  // number, target, best score
    engine::Size infoCloseSize{100, 100};
    engine::Vec2 infoCloseCentre{550, 70};
    std::string winBackground;
    std::array<double, 2> winTextsY{82, 520};
    double winButtonsY = 840;
    std::string loseBackground;
    // score bar, score, second bar, its text, picture, home and replay, buy
    std::array<double, 7> loseLayoutY{355, 360, 420, 425, 570, 860, 730};
    // A level with tiles shows its tile bar, so the score bar and the score stand higher.
    std::array<double, 2> loseTileLevelScoreY{320, 325};
    std::array<double, 3> losePotY{220, 200, 220};
    // Over the out-of-moves screen an overlay leaves the tall layout's home button enabled.
    bool loseHomeLockedUnderOverlay = true;

    engine::Vec2 centre() const { return {320, canvasHeight / 2}; }
    double rowY(int row) const { return cellPitch * row + rowOffsetY; }
};

const LayoutDef& standardLayout();
const LayoutDef& tallLayout();

inline double columnX(int column) { return cellPitch * column - 48; }

}  // namespace board
