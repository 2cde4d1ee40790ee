/*
 * Turns the current score into a frame of the pot being filled, and plays the pot and the score
 * bar up to it. Each update works on the first pot not yet full; filling pot 1 or 2 schedules
 * another update, so a large score runs through the pots one after another. The empty pots should
 * be made before the first update, so that the fills are added after them. The score and the tiles
 * are only read here, through references that must outlive the meter.
 */
#include "board/score_meter.h"

#include "board/rules.h"

#include <algorithm>
#include <string>
#include <vector>

namespace board {

using namespace std::chrono_literals;

namespace {
// Eleven pictures, 0.png to 30.png in threes: the first is the empty bar, so bar frame k + 1 goes
// with pot frame k.
std::vector<std::string> barFrames() {
    std::vector<std::string> frames;
    for (int n = 0; n <= 10; ++n) frames.push_back("images/" + std::to_string(3 * n) + ".png");
    return frames;
}

std::vector<std::string> fillFrames() {
    std::vector<std::string> frames;
    for (int k = 1; k <= 10; ++k) frames.push_back("images/fill_" + std::to_string(k) + ".png");
    return frames;
}
}  // namespace

ScoreMeter::ScoreMeter(engine::Group& view, engine::Engine& engine, const engine::Lifetime& attempt,
                       const LevelDef& level, const LayoutDef& layout, const PlayState& play,
                       const ObstacleTiles& tiles, int startStep)
    : view(view),
      engine(engine),
      attempt(attempt),
      level(level),
      layout(layout),
      play(play),
      tiles(tiles),
      meterStep(startStep) {}

void ScoreMeter::makeScoreBar() {
    scoreBar = &view.add<engine::Animation>(barFrames(), engine::Size{248, 61});
    scoreBar->speed = 0.3;
    scoreBar->moveTo({134, 45});
}

void ScoreMeter::makeGoalText(const engine::Emboss& emboss) {
    goalText = &view.add<engine::Text>(std::to_string(level.goal), 26, engine::Color{1, 1, 1, 1}, emboss);
    goalText->moveTo({130, layout.hudTextY});
}

void ScoreMeter::makePots() {
    for (std::size_t p = 0; p < 3; ++p) {
        view.add<engine::Image>("images/emptyPot.png", engine::Size{60, 60})
            .moveTo({meterPotX[p], layout.meterPotY[p]});
    }
}

void ScoreMeter::update() {
    // The pots fill strictly in order, so the first one not full is the current one; with all
    // three full nothing is left to do.
    const auto current = std::find(potFull.begin(), potFull.end(), false);
    if (current == potFull.end()) return;
    const auto index = static_cast<std::size_t>(current - potFull.begin());
    const int pot = static_cast<int>(index) + 1;

    // Every update makes a new animation for the pot, so the last one must go first or they would
    // pile up.
    if (fills[index]) fills[index]->removeSelf();
    auto& fill = view.add<engine::Animation>(fillFrames(), engine::Size{60, 60});
    fill.speed = 0.4;
    fill.moveTo({meterPotX[index], layout.meterPotY[index]});
    fills[index] = &fill;

    const std::int64_t goal = level.goal;
    std::int64_t base = 0;
    // With goal 1000 the first pot climbs by 100, so a score of 350 reaches frame 3. If the second
    // pot's step is 50, it starts from 1000 and the goal text becomes 1500.
    std::int64_t step = goal / 10;
    if (pot > 1) {
        base = goal;
        step = level.potSteps[index - 1];
        if (goalText) goalText->text = blankPadded(goal + 10 * step);
    }
    // The first pot's frames may also need tile layers broken; the tiles say so for each frame.
    std::optional<int> k;
    // Counting down finds the highest frame reached. The gates are stored in that same order,
    // index 0 for frame 10 and index 9 for frame 1; a frame whose gate is not met yields to a
    // lower one, whatever the score.
    for (int frame = 10; frame >= 1; --frame) {
        const bool scored = play.score >= base + frame * step;
        const bool gated = pot == 1 && !tiles.hitsReach(level.firstPotHitGates[static_cast<std::size_t>(10 - frame)]);
        if (scored && !gated) {
            k = frame;
            break;
        }
    }
    // Below the first frame, meterFrame and meterStep keep their values, so after pot 1 fills the
    // step stays 10 until pot 2 reaches a frame.
    if (!k) return;
    if (*k == 10) {
        fill.play(meterFrame, 10, 1);
        if (scoreBar) scoreBar->play(meterFrame + 1, 11, 1);
        *current = true;
        // The next pot plays from its own first frame, so this is reset only after both animations
        // have started from the old value.
        meterFrame = 1;
        meterStep = 10 * pot;
        if (pot < 3) engine.timers().after(attempt, 500ms, [this] { update(); });
    } else if (*k >= 2) {
        fill.play(meterFrame, *k, 1);
        if (scoreBar) scoreBar->play(meterFrame + 1, *k + 1, 1);
        meterFrame = *k;
        // Frame 4 of pot 2 gives step 14.
        meterStep = 10 * (pot - 1) + *k;
    } else {
        meterFrame = 1;
        meterStep = 10 * (pot - 1) + 1;
        fill.play(1, 1, 1);
        if (scoreBar) scoreBar->play(1, 2, 1);
    }
}

}  // namespace board
