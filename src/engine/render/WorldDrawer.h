#pragma once

#include <compare>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class DrawList;
class Renderer;

/// Turns the scene into a draw list: the world through each camera, then the screen-space renderers.
class WorldDrawer {
public:
    void Draw(DrawList& list, int width, int height);

private:
    struct Key {
        int layer;
        int order;
        float nearness;
        int placeInTree = 0;

        auto operator<=>(const Key&) const = default;
    };
    /// A renderer, or a sorting group with its members.
    struct Item {
        Key key;
        Renderer* renderer;
        std::vector<Item> members;
    };

    void Collect(Node& node, std::vector<Item>& items);
    static void Sort(std::vector<Item>& items);
    static void DrawItems(const std::vector<Item>& items, const Affine& view, DrawList& list);

    std::vector<Item> world;
    std::vector<Item> overlay;
};

}  // namespace engine
