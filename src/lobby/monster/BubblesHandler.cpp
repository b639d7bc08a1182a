#include "lobby/monster/BubblesHandler.h"

#include "engine/ui/Canvas.h"
#include "lobby/monster/ALobbyMonster.h"

namespace zibbo {

COMPONENT(BubblesHandler)

namespace {
void PickVariant(const Node& bubble) {
    const Ref<Node> chosen = Random::Pick(bubble.Children());
    for (const Ref<Node>& variant : bubble.Children()) {
        variant->SetActive(variant == chosen);
    }
}
}  // namespace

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
