// The score meter at the top of the board: three honey pots that fill in ten steps each, the first up to the
// goal and the other two beyond it, the score bar that shows the steps of the pot being filled, and the goal
// text that names the score the player is heading for.
#pragma once

#include "board/level_def.h"
#include "board/obstacle_tiles.h"
#include "board/play_state.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/text.h"

#include <array>

namespace board {

class ScoreMeter {
public:
    ScoreMeter(engine::Group& view, engine::Engine& engine, const engine::Lifetime& attempt, const LevelDef& level,
               const LayoutDef& layout, const PlayState& play, const ObstacleTiles& tiles, int startStep);

    void makeScoreBar();
    void makeGoalText(const engine::Emboss& emboss);
    void makePots();

    // Runs after every refresh, and by itself 500 ms after pot 1 or 2 has filled.
    void update();
    // 10 for each full pot plus the frame reached in the current one.
    int step() const { return meterStep; }

private:
    engine::Group& view;
    engine::Engine& engine;
    const engine::Lifetime& attempt;
    const LevelDef& level;
    const LayoutDef& layout;
    const PlayState& play;
    const ObstacleTiles& tiles;
    engine::Animation* scoreBar = nullptr;
    engine::Text* goalText = nullptr;
    std::array<engine::Animation*, 3> fills{};
    std::array<bool, 3> potFull{};
    int meterFrame = 1;
    int meterStep;
};

inline constexpr std::array<double, 3> meterPotX{430, 498, 566};

}  // namespace board
