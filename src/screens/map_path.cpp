/*
 * Lays out the path from the stored progress and moves it under the finger. Positions come from
 * the tables less the layout's offset; a drag then shifts the nodes themselves, measured from the
 * positions noted when the finger came down. Buttons, numbers and footprints are separate nodes,
 * so each move must shift all of them by the same travel as the picture. When a drag ends, they
 * are brought in front again and the owner is told.
 */
#include "map_path.h"

#include "engine/touch.h"

namespace screens {

namespace {
// Exactly 1 means unlocked; a missing file or another number does not.
bool unlocked(const shell::Store& store, int level) {
    return store.top1().number("level" + std::to_string(level) + ".txt") == 1;
}
}  // namespace

MapPath::MapPath(engine::Group& map, shell::Services& services, std::function<void(int)> levelselectfn,
                 std::function<void()> dragEnded)
    : map(map),
      services(services),
      layout(mapLayoutOf(services.display)),
      levelselectfn(std::move(levelselectfn)),
      dragEnded(std::move(dragEnded)),
      background(map.add<engine::Image>("bg1.png", engine::Size{640, 2400})) {
    background.moveTo({320, layout.backgroundY});
    background.setTouchListener([this](const engine::TouchEvent& event) { return maptouchfn(event); });
    // Before the numbers, which take their places from the finished buttons.
    makeButtons();

    for (int k = 1; k < mapLevels; ++k) {
        // Footprint k leads to level k + 1, so it is drawn once that level is unlocked: with
        // levels 1 to 3 open, footprints 1 and 2 appear.
        if (!unlocked(services.store, k + 1)) continue;
        const FootprintSpot& spot = footprintSpots[static_cast<std::size_t>(k - 1)];
        auto& footprint = map.add<engine::Image>(spot.image, engine::Size{40, 64});
        footprint.moveTo({spot.x, spot.mapY - layout.offset});
        footprints.push_back(&footprint);
    }

    const engine::Emboss emboss{{0.55F, 0.27F, 0, 1}, {0.55F, 0.27F, 0, 1}};
    for (std::size_t i = 0; i < mapLevels; ++i) {
        auto& number = map.add<engine::Text>(std::to_string(i + 1), 30, engine::Color{1, 1, 1, 1}, emboss);
        number.moveTo({levelbuttons[i]->x, levelbuttons[i]->y + 10});
        levelnumbers[i] = &number;
    }
}

// Works in two passes: every level first gets a locked button without a handler, then the unlocked
// ones are replaced by buttons that report their level. Thus no slot in `levelbuttons` is left
// null, which the drag and the numbers rely on.
void MapPath::makeButtons() {
    for (std::size_t i = 0; i < mapLevels; ++i) {
        auto& locked = map.add<engine::Button>("level_button.png", "level_button.png", engine::Size{72, 95});
        locked.moveTo({levelSpots[i].x, levelSpots[i].mapY - layout.offset});
        locked.id = std::to_string(i + 1);
        levelbuttons[i] = &locked;
    }
    // Level 1 is always open.
    services.store.updateFile("level1.txt", 1);
    for (int level = 1; level <= mapLevels; ++level) {
        if (!unlocked(services.store, level)) continue;
        const auto image = unlockedButtonImage(services.store.top1().getFile("win" + std::to_string(level) + ".txt"));
        // A rating outside the table's range keeps the locked button, which does not react.
        if (!image) continue;
        engine::Button*& slot = levelbuttons[static_cast<std::size_t>(level - 1)];
        auto& button =
            map.add<engine::Button>(*image, *image, engine::Size{72, 95}, [this, level] { levelselectfn(level); });
        // Place and id are copied while the old button still exists. The slot is a reference into
        // `levelbuttons`, so setting it makes later moves act on the new button.
        button.moveTo(slot->position());
        button.id = slot->id;
        slot->removeSelf();
        slot = &button;
    }
}

bool MapPath::maptouchfn(const engine::TouchEvent& event) {
    switch (event.phase) {
    case engine::TouchPhase::Began:
        // Focus keeps the drag's events coming to the picture, even when the finger passes over
        // other nodes.
        event.focus(&background);
        dragging = true;
        backgroundFrom = background.y;
        for (std::size_t i = 0; i < mapLevels; ++i) buttonsFrom[i] = levelbuttons[i]->y;
        footprintsFrom.clear();
        for (const engine::Image* footprint : footprints) footprintsFrom.push_back(footprint->y);
        return true;
    case engine::TouchPhase::Moved:
        // A move without a start seen here has no positions to count from, so it is ignored.
        if (dragging) moveBy(event.position.y - event.start.y);
        return true;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
        if (!dragging) return true;
        dragging = false;
        bringToFront();
        // Gives up the focus taken at the start; otherwise later touches would still go to the
        // picture.
        event.focus(nullptr);
        return true;
    }
    return true;
}

// A move that would take the picture to a bound or past it is dropped: the map stays where the last one put it.
void MapPath::moveBy(double travel) {
    // Travel is the whole distance since the start, not the step since the last event, so nothing
    // adds up. In the tall layout, from -60, a travel of 100 gives 40 and is applied; 1300 gives
    // 1240, past 1200, and is dropped. A travel of 0 gives -60, the bound itself, and is dropped
    // too.
    const double y = backgroundFrom + travel;
    if (y <= layout.backgroundY || y >= layout.upperBound) return;
    background.y = y;
    for (std::size_t i = 0; i < mapLevels; ++i) {
        levelbuttons[i]->y = buttonsFrom[i] + travel;
        // The same 10 as in the constructor; change both together.
        levelnumbers[i]->y = levelbuttons[i]->y + 10;
    }
    for (std::size_t i = 0; i < footprints.size(); ++i) footprints[i]->y = footprintsFrom[i] + travel;
}

void MapPath::bringToFront() {
    for (std::size_t i = 0; i < mapLevels; ++i) {
        levelbuttons[i]->toFront();
        levelnumbers[i]->toFront();
    }
    // After the buttons and numbers, so footprints end up over them; the pots follow through
    // `dragEnded` and lie over all three.
    for (engine::Image* footprint : footprints) footprint->toFront();
    if (dragEnded) dragEnded();
}

}  // namespace screens
