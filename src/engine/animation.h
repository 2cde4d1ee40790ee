// A frame animation: a list of pictures shown one after another. It shows its first frame until played. Its
// speed is in frames per display frame, so 0.3 shows 9 pictures a second at 30 frames a second.
#pragma once

#include "node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Animation : public Node {
public:
    enum class AtEnd { Stay, Remove };

    Animation(std::vector<std::string> frames, Size size) : files(std::move(frames)), frameSize(size) {}

    double speed = 1;

    // Frames are counted from 1. `times` of 0 plays on and on.
    void play() { play(1, frameCount(), 0); }
    void play(int first, int last, int times, AtEnd atEnd = AtEnd::Stay, std::function<void()> done = {});
    void pause() { running = false; }
    void showFrame(int frame);

    int frame() const { return current; }
    int frameCount() const { return static_cast<int>(files.size()); }
    bool playing() const { return running; }
    const std::string& file() const { return files[static_cast<std::size_t>(current - 1)]; }

    void displayFrame() override;
    bool animating() const override { return running; }

    Size size() const override { return frameSize; }
    void draw(const Placement& at, Frame& frame) const override;

private:
    std::vector<std::string> files;
    Size frameSize;
    int current = 1;
    int first = 1;
    int last = 1;
    int timesLeft = 0;  // 0 = on and on
    double progress = 0;
    bool running = false;
    AtEnd atEnd = AtEnd::Stay;
    std::function<void()> done;
};

}  // namespace engine
