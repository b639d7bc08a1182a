/*
 * Copies a canvas of bubbles onto a monster's hip, shows one bubble in it and keeps that bubble
 * clear of interface controls. Show picks the child by name; each late frame then puts the canvas
 * back at `hanging` and raises it by what Lift measures. MakeCanvas and Show use no members, so
 * they also serve a canvas that is held elsewhere.
 */
#include "lobby/monster/BubblesHandler.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "lobby/monster/ALobbyMonster.h"

namespace zibbo {

COMPONENT(BubblesHandler)

namespace {
/// Between a lifted bubble and the control below it, in screen units.
constexpr float AIR = 6;

void PickVariant(const Node& bubble) {
    const Ref<Node> chosen = Random::Pick(bubble.Children());
    for (const Ref<Node>& variant : bubble.Children()) {
        variant->SetActive(variant == chosen);
    }
}
}  // namespace

void BubblesHandler::OnCreate() {
    textBubblesCanvas = MakeCanvas(textBubblesTemplate, *node);
    hanging = textBubblesCanvas->LocalPosition();
}

void BubblesHandler::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!textBubblesCanvas || !camera) {
        return;
    }
    // Starting from the resting place keeps the lifts from adding up frame after frame, and lets
    // the canvas sink back once nothing overlaps.
    textBubblesCanvas->SetLocalPosition(hanging);
    if (const float lift = Lift(); lift > 0) {
        const Vec3 place = textBubblesCanvas->Position();
        const Vec2 raised = camera->ScreenToWorld(camera->WorldToScreen(Vec2(place)) + Vec2(0, lift));
        textBubblesCanvas->SetPosition(Vec3(raised, place.z));
    }
}

float BubblesHandler::Lift() const {
    float lift = 0;
    for (const Ref<Image>& bubble : textBubblesCanvas->GetAllInChildren<Image>()) {
        const Rect area = EventSystem::ScreenRect(*bubble->node);
        for (const Ref<Node>& control : clearOf) {
            const std::optional<Rect> seen = control ? EventSystem::VisibleRect(*control) : std::nullopt;
            if (bubble->IsEnabled() && seen && seen->Overlaps(area)) {
                // The largest lift wins, so that one move clears every control counted. With a
                // control's top at 100 and a bubble's bottom at 80, the lift is 26.
                lift = std::max(lift, seen->Max().y + AIR - area.Min().y);
            }
        }
    }
    return lift;
}

void BubblesHandler::ShowBubbles(const ALobbyMonster& movement, std::string_view name) const {
    Show(textBubblesCanvas, movement.toRight(), name);
}

Ref<Node> BubblesHandler::MakeCanvas(const Ref<Node>& original, const Node& monster) {
    const Ref<Node> canvas = Instantiate(original, monster.Find("root/hip"));
    canvas->Get<Canvas>()->SetEnabled(true);
    return canvas;
}

void BubblesHandler::Show(const Ref<Node>& canvas, bool mirrored, std::string_view name) {
    if (!canvas) {
        return;
    }
    Vec3 scale = canvas->LocalScale();
    // Taking the absolute value first makes the sign depend on `mirrored` alone, so repeated calls
    // do not flip the canvas back. The negative scale cancels the monster's half turn, which would
    // show the bubble reversed.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    canvas->SetLocalScale(scale);
    for (const Ref<Node>& bubble : canvas->Children()) {
        bubble->SetActive(bubble->Name() == name);
        if (bubble->IsActiveSelf() && bubble->ChildCount() > 1) {
            PickVariant(*bubble);
        }
    }
}

}  // namespace zibbo
