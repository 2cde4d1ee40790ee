// Makes the scenes outside a level known to the scene manager by name, in the layout of the display.
#pragma once

#include "shell/services.h"

namespace screens {

void defineScreens(shell::Services& services);

}  // namespace screens
