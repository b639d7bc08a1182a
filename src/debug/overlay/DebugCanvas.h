#pragma once

#include <map>

#include "core/SingletonScene.h"
#include "debug/overlay/TabSystem.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// A developer's panel that a button hides and shows, and the maker of the plain buttons that tools put on it.
class DebugCanvas : public SingletonScene<DebugCanvas> {
public:
    /// The names count only the first time that a parent is asked for.
    static TabSystem& CreateOrGetTabSystem(const Ref<Node>& parent, std::vector<std::string> tabNames);
    /// The parent's layout decides its size.
    static Ref<Button> CreateButton(const Ref<Node>& transformParent, const std::string& tabName,
                                    std::function<void()> onClick);

    void CloseCanvas(bool isActive) { mainPanel->SetActive(isActive); }

protected:
    void OnAwake() override {}
    void OnStart() override;

private:
    Ref<Button> closeButton;
    Ref<Node> mainPanel;
    FIELDS(closeButton, mainPanel)

    std::map<const Node*, TabSystem> tabSystems;
};

}  // namespace zibbo
