#pragma once

#include "debug/overlay/TabSystem.h"

namespace zibbo::test {

/// Four tabs of buttons that start the services, send every analytics event, schedule reminders and show adverts.
class AnalitycsNotificationsAdsTEST : public Component {
protected:
    void OnStart() override { CreateTabs(); }

private:
    Task<> CreateTabs();
    void OnTabSelected(const TabSystem& tabs, int index);

    Ref<Node> parentTabPanel;
    int setOfButtons = 0;
    FIELDS(parentTabPanel, setOfButtons)
};

}  // namespace zibbo::test
