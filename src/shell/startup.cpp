#include "startup.h"

#include "lives_timer.h"
#include "sound.h"

namespace shell {

using namespace std::chrono_literals;

namespace {
std::string fontNameFor(const std::string& platformName) {
    if (platformName == "iPhone OS" || platformName == "Mac OS X") return "Berlin Sans FB Demi";
    return "berlin-sans-fb-demi";
}
}  // namespace

void startUp(Services& services) {
    services.device.hideStatusBar();
    services.sound.clearChannels();
    // The countdown keys exist from the first launch on, holding 0.
    services.store.top().getFile("minutes.txt");
    services.store.top().getFile("seconds.txt");
    services.textfont = fontNameFor(services.device.platformName());
    // The first-run reader yields -1 for a lives key that never existed; an empty or odd one is left as it is.
    if (services.store.top2().number("lives.txt") == -1) services.store.updateFile("lives.txt", 6);
    services.lives.timerfn();
    services.engine.scenes().gotoScene(services.display.scene("home"), {engine::Effect::Fade, 400ms});
}

}  // namespace shell
