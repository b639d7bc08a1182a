/*
 * Loads the stored choice into the dropdown at the start and stores each later one.
 */
#include "debug/shop/IAPReceiptDropdown.h"

#include "engine/storage/Settings.h"

namespace zibbo::test {

namespace {

constexpr const char* SETTING = "IAPReceipt_TEST";

}  // namespace

COMPONENT(IAPReceiptDropdown)

void IAPReceiptDropdown::OnStart() {
    // Set before the listener is added, so that restoring the choice does not write it back.
    dropdown->SetValue(Settings::GetInt(SETTING));
    dropdown->onValueChanged.Add(this, &IAPReceiptDropdown::OnDropdownValueCahnge);
}

void IAPReceiptDropdown::OnDropdownValueCahnge(int newValue) {
    Settings::SetInt(SETTING, newValue);
}

}  // namespace zibbo::test
