/*
 * Ties the shared history button to the undo signals, OnUndo and _OnCanUndo.
 */
#include "monster/creator/painting/UiUndoButton.h"

#include "core/signals/UiSignalsMonsterCreator.h"

namespace zibbo {

COMPONENT(UiUndoButton)

UiUndoButton::UiUndoButton() : UiHistoryButton(UiSignalsMonsterCreator::OnUndo, UiSignalsMonsterCreator::_OnCanUndo) {}

}  // namespace zibbo
