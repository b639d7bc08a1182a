/*
 * Builds a strip of tab buttons and a scrolling list inside a panel, and fits the list's height to
 * its rows whenever a tab is shown.
 */
#include "debug/overlay/TabSystem.h"

#include "debug/overlay/DebugCanvas.h"
#include "engine/ui/Layout.h"

namespace zibbo {

TabSystem::TabSystem(const Ref<Node>& panel, std::vector<std::string> names)
    : tabNames(std::move(names)),
      parentPanel(panel),
      tabsPanel(Assets::Instantiate("debug/tabs-panel", parentPanel)),
      scrollView(Assets::Instantiate("debug/tab-content", parentPanel)),
      contentPanel(scrollView->Find("ContentPanel")) {
    for (int index = 0; index < std::ssize(tabNames); ++index) {
        tabButtons.push_back(
            DebugCanvas::CreateButton(tabsPanel, tabNames[index], [this, index] { ShowTabContent(index); }));
    }
    ShowTabContent(0);
}

// The listener fills the list before its rows are counted: 6 children put the lower offset at
// -600. An index without a name throws at once, so the constructor needs at least one name.
void TabSystem::ShowTabContent(int index) {
    constexpr float ROW_HEIGHT = 100;
    Log::Info("Contenido de " + tabNames.at(index));
    if (OnTabSelected) {
        OnTabSelected(index);
    }
    contentPanel->Rect().SetOffsets({0, -ROW_HEIGHT * contentPanel->ChildCount()}, {0, 0});
    Layout::Rebuild(contentPanel);
}

}  // namespace zibbo
