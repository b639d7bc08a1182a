/*
 * Passes `Value` to the node's `LocalizedText` on creation, so the node needs that component.
 */
#include "core/widgets/FillLocalizeString.h"

#include "engine/locale/LocalizedText.h"

namespace zibbo {

COMPONENT(FillLocalizeString)

void FillLocalizeString::OnCreate() {
    node->Get<LocalizedText>()->SetArguments({{"value", Value}});
}

}  // namespace zibbo
