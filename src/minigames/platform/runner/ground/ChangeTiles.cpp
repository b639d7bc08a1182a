/*
 * On a press of Space, scans the tilemap row by row from cell (0, 0), skips empty cells and other
 * kinds of tile, and advances one switchable tile at most.
 */
#include "minigames/platform/runner/ground/ChangeTiles.h"

#include "core/themes/SwitchableTile.h"
#include "engine/input/Input.h"

namespace zibbo {

COMPONENT(ChangeTiles)

void ChangeTiles::OnFrame() {
    if (!Input::WasKeyPressed("Space")) {
        return;
    }
    for (int y = 0; y < tilemap->Rows(); ++y) {
        for (int x = 0; x < tilemap->Columns(); ++x) {
            if (const auto tile = std::dynamic_pointer_cast<SwitchableTile>(tilemap->GetTile(x, y))) {
                tile->GetNextSprite();
                return;
            }
        }
    }
}

}  // namespace zibbo
