/*
 * Chooses the layout by screen height: 1135 pixels still gives Standard.
 */
#include "display.h"

namespace shell {

Display Display::forScreenHeight(int pixels) {
    if (pixels >= tallScreenHeight) return {Layout::Tall, {640, 1136}};
    return {Layout::Standard, {640, 960}};
}

}  // namespace shell
