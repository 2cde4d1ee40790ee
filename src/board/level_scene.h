// The scene on which every level is played, in both layouts: a thin owner of the running attempt, which a
// replay makes anew, and the one that hears the phone's keys and the overlays opening over it.
#pragma once

#include "board/level_attempt.h"
#include "board/level_def.h"

#include "shell/services.h"

#include "engine/keys.h"
#include "engine/scene.h"

#include <memory>
#include <optional>
#include <vector>

namespace board {

class LevelScene : public engine::Scene {
public:
    LevelScene(shell::Services& services, LevelDef level, const LayoutDef& layout)
        : services(services), level(std::move(level)), layout(layout) {}

    void create(engine::Group& view) override;
    void exit() override;
    void destroy() override;
    void overlayBegan(const std::string& name) override;
    void overlayEnded(const std::string& name) override;

private:
    void startAttempt(int meterStartStep);
    void replay();

    shell::Services& services;
    const LevelDef level;
    const LayoutDef& layout;
    engine::Group* view = nullptr;
    std::unique_ptr<LevelAttempt> attempt;
    // An attempt replaced from inside one of its own buttons lives on, ended, until the scene goes.
    std::vector<std::unique_ptr<LevelAttempt>> retired;
    std::optional<engine::Keys::Id> keyListener;
};

}  // namespace board
