#pragma once

#include "core/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace zibbo {

/// Asks for the monster's name, and lets only one through that is free and can be a folder's.
class UiMonsterCreatorPopUpDone : public Component {
public:
    /// The child closed it with its own button.
    Signal<> onDismissed;

    void Open();
    void Close();
    void Confirm();
    bool ValidadteName(const std::string& name);
    void ClearNaming();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnTipingName(const std::string& text);

    Ref<Button> btnClose;
    Ref<Button> btnConfirm;
    Ref<InputField> nameFiled;
    Ref<Node> errorMessageSameName;
    Ref<Node> errorMessageEmptyName;
    FIELDS(btnClose, btnConfirm, nameFiled, errorMessageSameName, errorMessageEmptyName)

    std::string editMonsterName;
};

}  // namespace zibbo
