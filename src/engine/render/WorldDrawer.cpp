/*
 * Gathers the active renderers of the scene tree into two lists, sorts them and writes them to a
 * draw list: the world once for each camera, then the overlay above it all. The walk goes depth
 * first, and a sorting group becomes a single item holding its own sorted members, so that nothing
 * outside the group can come between them.
 */
#include "engine/render/WorldDrawer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

void WorldDrawer::Draw(DrawList& list, int width, int height) {
    world.clear();
    overlay.clear();
    for (const Ref<Node>& root : Scenes::Roots()) {
        Collect(*root, world);
    }
    Sort(world);
    Sort(overlay);

    list.Begin(width, height);
    // Scales to pixels and turns y over, as pixel rows count downwards. With a picture 200 high
    // and a screen of 100 units, y = 25 becomes 25 * -2 + 200 = 150.
    const Affine screenToPixels =
        Affine::Translation({0, height}) * Affine::Scaling(Vec2(width, -height) / Screen::Size());
    for (const Camera* camera : Camera::All()) {
        list.SetView(screenToPixels);
        list.AddQuad(nullptr, Rect::FromMinMax({0, 0}, Screen::Size()), camera->background);
        DrawItems(world, screenToPixels * camera->WorldToScreenMatrix(), list);
    }
    DrawItems(overlay, screenToPixels, list);
}

// The node's own renderers are not included, and screen-space ones below it land in the temporary
// drawer's overlay, which is dropped.
std::vector<Renderer*> WorldDrawer::SortedBelow(const Node& node) {
    WorldDrawer drawer;
    for (const Ref<Node>& child : node.Children()) {
        drawer.Collect(*child, drawer.world);
    }
    Sort(drawer.world);
    std::vector<Renderer*> renderers;
    Flatten(drawer.world, renderers);
    return renderers;
}

void WorldDrawer::Flatten(const std::vector<Item>& items, std::vector<Renderer*>& renderers) {
    for (const Item& item : items) {
        item.renderer ? renderers.push_back(item.renderer) : Flatten(item.members, renderers);
    }
}

void WorldDrawer::Collect(Node& node, std::vector<Item>& items) {
    // Leaves out the whole subtree, with the node's own renderers.
    if (!node.IsActive() || node.Get<DrawsItsChildren>()) return;
    const Ref<SortingGroup> group = node.Get<SortingGroup>();
    const bool isGrouped = group && group->IsEnabled();
    std::vector<Item> members;
    std::vector<Item>& destination = isGrouped ? members : items;

    for (Component* component : node.Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component);
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        if (renderer->IsScreenSpace()) {
            // A screen-space renderer leaves any group it is in and sorts by its order alone, then
            // by its place in the tree.
            overlay.push_back({{0, renderer->sortingOrder, 0}, renderer});
        } else {
            // The smaller z is drawn later, so in front: z = 5 gives -5, which sorts before the -1
            // of z = 1.
            destination.push_back(
                {{renderer->sortingLayer.Index(), renderer->sortingOrder, -node.Position().z}, renderer});
        }
    }
    for (const Ref<Node>& child : node.Children()) {
        Collect(*child, destination);
    }
    if (isGrouped) {
        Sort(members);
        items.push_back(
            {{group->sortingLayer.Index(), group->sortingOrder, -node.Position().z}, nullptr, std::move(members)});
    }
}

void WorldDrawer::Sort(std::vector<Item>& items) {
    // The sort is not stable, so the place in the tree settles ties and keeps equal items from
    // swapping between frames.
    for (int place = 0; Item & item : items) {
        item.key.placeInTree = place++;
    }
    std::ranges::sort(items, {}, &Item::key);
}

void WorldDrawer::DrawItems(const std::vector<Item>& items, const Affine& view, DrawList& list) {
    for (const Item& item : items) {
        Renderer* renderer = item.renderer;
        if (!renderer) {
            DrawItems(item.members, view, list);
            continue;
        }
        list.SetView(view);
        renderer->Guarded([&] {
            if (!renderer->IsCulledByBounds() || list.IsVisible(renderer->Bounds())) renderer->Draw(list);
        });
    }
}

}  // namespace engine
