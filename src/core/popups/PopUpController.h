#pragma once

#include "core/SingletonPersistent.h"
#include "core/popups/PopUpItem.h"

namespace zibbo {

/// Switches between the panels that were loaded when it was created.
class PopUpController : public SingletonPersistent<PopUpController> {
public:
    /// Closes all panels and opens the named one, if there is one. `btn` is only named in the log.
    static void ChangePanel(const Component& btn, const std::string& name);
    /// Opens a panel and leaves the others as they are.
    void ChangePanel(const std::string& name) const;
    /// Of two panels with one name, the first stays.
    void Add(const Ref<PopUpItem>& item);
    void CloseAll() const;
    /// Adds every loaded panel, shown or not.
    void PrepareAll();

protected:
    void OnCreate() override;

private:
    Ref<PopUpItem> Find(const std::string& name) const;

    std::string initialPopUp;
    FIELDS(initialPopUp)

    std::map<std::string, Ref<PopUpItem>> popUps;
};

}  // namespace zibbo
