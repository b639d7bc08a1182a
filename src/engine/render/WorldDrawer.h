#pragma once

#include <compare>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class DrawList;
class Renderer;

/// Marks a component that draws the renderers below its node itself, so that no camera does.
class DrawsItsChildren {
public:
    virtual ~DrawsItsChildren() = default;
};

/// Turns the scene into a draw list: the world through each camera, then the screen-space renderers.
class WorldDrawer {
public:
    void Draw(DrawList& list, int width, int height);
    /// The world's renderers below a node, from back to front.
    static std::vector<Renderer*> SortedBelow(const Node& node);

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
    static void Flatten(const std::vector<Item>& items, std::vector<Renderer*>& renderers);
    static void DrawItems(const std::vector<Item>& items, const Affine& view, DrawList& list);

    std::vector<Item> world;
    std::vector<Item> overlay;
};

}  // namespace engine
