#pragma once

#include "core/Game.h"

namespace zibbo {

/// A strip of tabs over a scrolling list, built inside a panel. Its owner fills the list when a tab is selected.
class TabSystem {
public:
    TabSystem(const Ref<Node>& parentPanel, std::vector<std::string> names);
    /// Its buttons point back at it.
    TabSystem(const TabSystem&) = delete;
    TabSystem& operator=(const TabSystem&) = delete;

    void ShowTab(int index) { ShowTabContent(index); }
    Ref<Node> ContentPanel() const { return contentPanel; }
    int CountTabs() const { return static_cast<int>(tabNames.size()); }

    std::function<void(int)> OnTabSelected;

private:
    void ShowTabContent(int index);

    std::vector<std::string> tabNames;
    Ref<Node> tabsPanel;
    Ref<Node> scrollView;
    Ref<Node> contentPanel;
};

}  // namespace zibbo
