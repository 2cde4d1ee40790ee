// The level map between the main menu and the levels: the path with its 20 levels, which the player drags, the
// lives fixed at the top, the out-of-lives popup, and a home button (and on Android the back key) back to the
// menu. Every entry builds it anew from the stored values.
#pragma once

#include "lives_badge.h"
#include "map_path.h"
#include "out_of_lives_popup.h"

#include "shell/services.h"

#include "engine/keys.h"
#include "engine/scene.h"

#include <memory>
#include <optional>

namespace screens {

class LevelMap : public engine::Scene {
public:
    explicit LevelMap(shell::Services& services) : services(services) {}
    void create(engine::Group& view) override;
    void exit() override;

private:
    void levelselectfn(int level);
    void maphomefn();
    bool mapkeyfn(const engine::KeyEvent& event);

    shell::Services& services;
    engine::Lifetime visit;  // `tmrlifeupdate` and the key handler, until the map is left
    std::unique_ptr<MapPath> path;
    std::unique_ptr<LivesBadge> lives;
    std::unique_ptr<OutOfLivesPopup> popup;
    std::optional<engine::Keys::Id> mapkey;
};

}  // namespace screens
