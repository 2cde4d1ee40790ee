#include "board/obstacle_tiles.h"

#include "engine/animation.h"

#include <string>

namespace board {

namespace {
const std::vector<std::string> breakFrames{"info/broke1.png", "info/broke2.png", "info/broke3.png", "info/broke4.png"};
constexpr engine::Size tileSize{110, 110};
}  // namespace

ObstacleTiles::ObstacleTiles(const std::vector<Cell>& cells, engine::Group& breakLayer, engine::Size breakSize)
    : breakLayer(breakLayer), breakSize(breakSize), obstaclesLeft(static_cast<int>(cells.size())) {
    for (const Cell& cell : cells) tiles.push_back({cell});
}

// Each tile is centred on where its piece comes to rest; a higher index covers the margin it shares with a
// lower one. The pieces then come to the front, so that every piece, made now or later, lies over every tile.
void ObstacleTiles::build(Board& board) {
    if (tiles.empty()) return;
    engine::Group& view = board.viewGroup();
    for (ObstacleTile& tile : tiles) {
        tile.state = ObstacleState::Intact;
        tile.layer1 = &view.add<engine::Image>("grid_box2.png", tileSize);
        tile.layer1->moveTo(board.centreOf(tile.cell));
        tile.layer2 = &view.add<engine::Image>("grid_box3.png", tileSize);
        tile.layer2->moveTo(board.centreOf(tile.cell));
        tile.layer2->visible = false;
    }
    board.bringPiecesToFront();
}

// The state alone decides, so a tile loses at most one layer in a pass however its cell came to be marked.
int ObstacleTiles::hitMarked(Board& board) {
    int layers = 0;
    for (ObstacleTile& tile : tiles) {
        const Highlight* highlight = board.highlightAt(tile.cell);
        if (!highlight || !highlight->marked) continue;
        if (tile.state == ObstacleState::Intact) {
            tile.layer1->removeSelf();
            tile.layer1 = nullptr;
            tile.layer2->visible = true;
            tile.state = ObstacleState::Cracked;
        } else if (tile.state == ObstacleState::Cracked) {
            tile.layer2->removeSelf();
            tile.layer2 = nullptr;
            tile.state = ObstacleState::Broken;
            playBreak(board.centreOf(tile.cell));
            --obstaclesLeft;
        } else {
            continue;
        }
        ++obstacleHits;
        ++layers;
    }
    return layers;
}

void ObstacleTiles::countBroken() {
    for (ObstacleTile& tile : tiles) {
        if (tile.state != ObstacleState::Broken) continue;
        tile.state = ObstacleState::Counted;
        ++obstaclesBroken;
    }
}

// Every broken tile gets an animation of its own, which removes itself once played.
void ObstacleTiles::playBreak(engine::Vec2 centre) {
    auto& animation = breakLayer.add<engine::Animation>(breakFrames, breakSize);
    animation.speed = 0.2;
    animation.moveTo(centre);
    animation.play(1, animation.frameCount(), 1, engine::Animation::AtEnd::Remove);
}

}  // namespace board
