#include "board/level_scene.h"

#include "shell/ads.h"

namespace board {

void LevelScene::create(engine::Group& sceneView) {
    view = &sceneView;
    services.ads.loadHookForPlatform();
    if (services.android()) {
        keyListener = services.engine.keys().listen(lifetime(), [this](const engine::KeyEvent& event) {
            if (event.phase != engine::KeyEvent::Phase::Up || (event.name != "back" && event.name != "menu"))
                return false;
            if (attempt) attempt->backKey();
            return true;
        });
    }
    // The first build of a scene starts the meter at step 1; a replay starts it at 0.
    startAttempt(1);
    if (level.adAtStart) services.ads.showFullScreenAd();
}

void LevelScene::startAttempt(int meterStartStep) {
    attempt = std::make_unique<LevelAttempt>(services, *view, level, layout, meterStartStep, [this] { replay(); });
    attempt->build();
}

void LevelScene::replay() {
    attempt->retire();
    retired.push_back(std::move(attempt));
    startAttempt(0);
    if (level.adOnReplay) services.ads.showFullScreenAd();
}

void LevelScene::exit() {
    if (keyListener) services.engine.keys().remove(*keyListener);
    keyListener.reset();
    // The slide to the map takes a while; nothing of the attempt may act in it, such as a pending end test.
    if (attempt) attempt->stopScheduled();
}

void LevelScene::destroy() {
    if (attempt) attempt->retire();
}

void LevelScene::overlayBegan(const std::string& /*name*/) {
    if (attempt) attempt->overlayOpened();
}

void LevelScene::overlayEnded(const std::string& /*name*/) {
    if (attempt) attempt->overlayClosed();
}

}  // namespace board
