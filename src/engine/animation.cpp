/*
 * Steps through a range of frames by adding speed to progress on each display frame and moving on
 * one picture for every whole unit gathered. Drawing uses the current frame whether or not the
 * animation is running.
 */
#include "animation.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A range outside the list is clamped, not refused: with 5 frames, 4 to 9 plays 4 to 5, and 4 to 2
// plays frame 4 alone.
void Animation::play(int from, int to, int times, AtEnd end, std::function<void()> onDone) {
    if (files.empty()) return;
    first = std::clamp(from, 1, frameCount());
    last = std::clamp(to, first, frameCount());
    timesLeft = std::max(times, 0);
    atEnd = end;
    done = std::move(onDone);
    current = first;
    progress = 0;
    running = true;
}

void Animation::showFrame(int frame) {
    if (files.empty()) return;
    current = std::clamp(frame, 1, frameCount());
    progress = 0;
}

void Animation::displayFrame() {
    if (!running || removed()) return;
    progress += speed;
    const int span = last - first + 1;
    // Speeds like 0.3 do not add up exactly in binary; a hair of slack keeps 30 frames at 0.3 to 9 steps.
    while (progress >= 1 - 1e-9) {
        progress -= 1;
        if (current < last) {
            ++current;
            continue;
        }
        // With timesLeft at 0 neither this test nor the one below matches, so the laps never run
        // out.
        if (timesLeft == 1) {
            running = false;
            if (atEnd == AtEnd::Remove) removeSelf();
            if (done) {
                // Moved out before the call, so a callback that plays this animation again can set
                // a new done.
                auto finished = std::move(done);
                finished();
            }
            return;
        }
        if (timesLeft > 1) --timesLeft;
        current = first;
        if (span == 1) progress = std::fmod(progress, 1.0);
    }
}

void Animation::draw(const Placement& at, Frame& frame) const {
    if (files.empty()) return;
    frame.push_back({.kind = Sprite::Kind::Image,
                     .source = file(),
                     .centre = at.offset,
                     .size = {frameSize.width * at.xScale, frameSize.height * at.yScale},
                     .color = {1, 1, 1, at.alpha},
                     .rotation = rotation});
}

}  // namespace engine
