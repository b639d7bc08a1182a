/*
 * Keeps one tab system per parent node, makes plain buttons from a prefab, and lets the close
 * button flip the main panel.
 */
#include "debug/overlay/DebugCanvas.h"

#include "engine/ui/Ui.h"

namespace zibbo {

COMPONENT(DebugCanvas)

TabSystem& DebugCanvas::CreateOrGetTabSystem(const Ref<Node>& parent, std::vector<std::string> tabNames) {
    // An existing parent's names are left unused, as try_emplace builds nothing for a key it has.
    // Map entries do not move, so the reference holds when other parents are added.
    return Instance->tabSystems.try_emplace(parent.Get(), parent, std::move(tabNames)).first->second;
}

Ref<Button> DebugCanvas::CreateButton(const Ref<Node>& transformParent, const std::string& tabName,
                                      std::function<void()> onClick) {
    const Ref<Button> button = Assets::Instantiate("debug/plain-button", transformParent)->Get<Button>();
    button->node->SetName(tabName);
    button->node->GetInChildren<Text>()->SetText(tabName);
    if (onClick) {
        button->onClick.Add(button, std::move(onClick));
    }
    return button;
}

void DebugCanvas::OnStart() {
    closeButton->onClick.Add(this, [this] { CloseCanvas(!mainPanel->IsActiveSelf()); });
}

}  // namespace zibbo
