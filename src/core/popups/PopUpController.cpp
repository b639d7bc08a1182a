/*
 * Keeps a map from node name to panel, filled at creation, and opens and closes panels through it.
 * Buttons use the static switch, which reaches the map through `Instance` and logs a name it
 * cannot serve; the member overload ignores such a name silently.
 */
#include "core/popups/PopUpController.h"

#include "core/D.h"

namespace zibbo {

COMPONENT(PopUpController)

void PopUpController::OnCreate() {
    SingletonPersistent::OnCreate();
    // Panels must be registered before they can be closed, and closed before the initial one
    // opens, or it would be hidden again. An unknown initial name leaves them all closed.
    PrepareAll();
    CloseAll();
    ChangePanel(initialPopUp);
}

void PopUpController::ChangePanel(const Component& btn, const std::string& name) {
    const std::string& caller = btn.node->Name();
    if (name.empty()) {
        D::Print(fmt::format("y## Nombre del Panle vacio invocado desde <color=#f1f14b>{}</color>.", caller));
    } else if (const Ref<PopUpItem> panel = Instance->Find(name)) {
        // Runs only once the target is found, so a wrong name leaves the current panel open.
        Instance->CloseAll();
        panel->Open();
    } else {
        D::Print(fmt::format(
            "y## Se Invocado desde <color=#f1f14b>{}</color> El panel (<color=#f1f14b>{}</color>) no esta registrado.",
            caller, name));
    }
}

void PopUpController::ChangePanel(const std::string& name) const {
    if (const Ref<PopUpItem> panel = Find(name)) {
        panel->Open();
    }
}

void PopUpController::Add(const Ref<PopUpItem>& item) {
    const std::string& name = item->node->Name();
    if (Find(name)) {
        D::Print(fmt::format("e## El panel ({}) ya exite ! No se ha añadido.", name));
    } else {
        // Assigns rather than inserts: when an earlier panel of this name is gone, its entry is
        // still in the map and is replaced here.
        popUps[name] = item;
    }
}

void PopUpController::CloseAll() const {
    for (const auto& [name, panel] : popUps) {
        // The controller outlives the scenes that its panels belong to.
        if (panel) {
            panel->Close();
        }
    }
}

void PopUpController::PrepareAll() {
    for (const Ref<PopUpItem>& item : Scenes::FindAll<PopUpItem>(true)) {
        Add(item);
    }
}

Ref<PopUpItem> PopUpController::Find(const std::string& name) const {
    const auto found = popUps.find(name);
    // Empty for an unknown name and also for a panel that no longer exists.
    return found == popUps.end() ? nullptr : found->second;
}

}  // namespace zibbo
