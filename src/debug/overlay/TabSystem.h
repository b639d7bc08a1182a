#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"

namespace zibbo {

/// A strip of tabs over a scrolling list, built inside a panel. Its owner fills the list when a tab is selected.
class TabSystem {
public:
    TabSystem(const Ref<Node>& panel, std::vector<std::string> names);
    /// Its buttons point back at it.
    TabSystem(const TabSystem&) = delete;
    TabSystem& operator=(const TabSystem&) = delete;

    void ShowTab(int index) { ShowTabContent(index); }
    Ref<Node> ContentPanel() const { return contentPanel; }
    int CountTabs() const { return static_cast<int>(tabButtons.size()); }

    std::function<void(int)> OnTabSelected;

private:
    void ShowTabContent(int index);

    std::vector<std::string> tabNames;
    Ref<Node> parentPanel;
    Ref<Node> tabsPanel;
    Ref<Node> scrollView;
    Ref<Node> contentPanel;
    std::vector<Ref<Button>> tabButtons;
};

}  // namespace zibbo
