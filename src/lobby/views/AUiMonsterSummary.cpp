/*
 * Copies one monster's record into the widgets; `levelMonster` is set before level() supplies the
 * label's argument.
 */
#include "lobby/views/AUiMonsterSummary.h"

namespace zibbo {

void AUiMonsterSummary::Fill(const DataMonster& data) {
    nameText->SetText(data.name);
    levelMonster = data.level;
    progresLevel->SetValue(data.experience);
    levelLocalizeString->SetArgument("level", level());
    Enable();
}

}  // namespace zibbo
