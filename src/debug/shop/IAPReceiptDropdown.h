#pragma once

#include "core/Game.h"
#include "engine/ui/Dropdown.h"

namespace zibbo::test {

/// Remembers a dropdown's choice from one run to the next.
class IAPReceiptDropdown : public Component {
public:
    void OnDropdownValueCahnge(int newValue);

protected:
    void OnStart() override;

private:
    Ref<Dropdown> dropdown;
    FIELDS(dropdown)
};

}  // namespace zibbo::test
