#include "startup.h"

#include "lives_timer.h"
#include "sound.h"

namespace shell {

using namespace std::chrono_literals;

std::string fontNameFor(const std::string& platformName) {
    if (platformName == "iPhone OS" || platformName == "Mac OS X") return "Berlin Sans FB Demi";
    return "berlin-sans-fb-demi";
}

void startUp(Services& services) {
    services.device.hideStatusBar();
    services.sound.clearChannels();
    // The countdown keys exist from the first launch on, holding 0.
    services.store.top().getFile("minutes.txt");
    services.store.top().getFile("seconds.txt");
    services.textfont = fontNameFor(services.device.platformName());
    // Only a lives key that never existed means a first launch; an empty or odd one is left as it is.
    if (services.store.top2().getFile("lives.txt") == "-1") services.store.updateFile("lives.txt", 6);
    services.lives.timerfn();
    services.engine.scenes().gotoScene(services.display.scene("home"), {engine::Effect::Fade, 400ms});
}

}  // namespace shell
