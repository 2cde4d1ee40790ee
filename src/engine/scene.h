// A screen of the game. The scene manager makes a scene anew each time it is entered, hands it its own view to
// build in, and tells it when it is entered, left and destroyed, and when an overlay opens or closes over it.
#pragma once

#include "lifetime.h"
#include "node.h"

#include <string>

namespace engine {

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    virtual void create(Group& view) = 0;
    virtual void enter() {}    // the transition into it has finished
    virtual void exit() {}     // it is being left (the transition out begins) or its overlay is hidden
    virtual void destroy() {}  // it is about to be removed
    virtual void overlayBegan(const std::string& /*name*/) {}
    virtual void overlayEnded(const std::string& /*name*/) {}

    // Timers, tweens and listeners of the scene end with it.
    const Lifetime& lifetime() const { return life; }

private:
    Lifetime life;
};

}  // namespace engine
