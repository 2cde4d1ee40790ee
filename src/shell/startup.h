// What runs once at every launch, before the first scene: the globals that outlive every scene, the player's
// six lives on the very first launch, the lives timer, and the splash of the layout the screen calls for.
#pragma once

#include "services.h"

namespace shell {

void startUp(Services& services);

// "Berlin Sans FB Demi" on Apple's platforms, "berlin-sans-fb-demi" on every other.
std::string fontNameFor(const std::string& platformName);

}  // namespace shell
