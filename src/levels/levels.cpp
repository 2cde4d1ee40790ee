/*
 * Registers a scene factory for each row of the level table, fitted to the layout the display has
 * when this is called.
 */
#include "levels/levels.h"

#include "levels/level_table.h"

#include "board/level_scene.h"

namespace levels {

void defineLevels(shell::Services& services) {
    const shell::Layout layout = services.display.layout;
    const board::LayoutDef& layoutDef = layout == shell::Layout::Tall ? board::tallLayout() : board::standardLayout();
    for (const LevelRow& row : levelTable()) {
        board::LevelDef level = levelDef(row, layout);
        // The factory copies level, which is local to one turn of the loop, but refers to services
        // and layoutDef, so both must outlive it.
        services.engine.scenes().define(
            services.display.scene("level" + std::to_string(row.number)),
            [&services, level, &layoutDef] { return std::make_unique<board::LevelScene>(services, level, layoutDef); });
    }
}

}  // namespace levels
