// What runs once at every launch, before the first scene: the globals that outlive every scene, the player's
// six lives on the very first launch, the lives timer, and the splash of the layout the screen calls for.
#pragma once

#include "services.h"

namespace shell {

// Names the font of every text in `services.textfont`, which the host then draws them in.
void startUp(Services& services);

}  // namespace shell
