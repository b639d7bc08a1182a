/*
 * Ties the shared history button to the redo signals, OnRedo and _OnCanRedo.
 */
#include "monster/creator/painting/UiRedoButton.h"

#include "core/signals/UiSignalsMonsterCreator.h"

namespace zibbo {

COMPONENT(UiRedoButton)

UiRedoButton::UiRedoButton() : UiHistoryButton(UiSignalsMonsterCreator::OnRedo, UiSignalsMonsterCreator::_OnCanRedo) {}

}  // namespace zibbo
