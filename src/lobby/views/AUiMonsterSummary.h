#pragma once

#include "engine/locale/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/views/UiLobbyView.h"
#include "monster/records/DataMonster.h"

namespace zibbo {

/// Base of the views that show one monster's name, level and experience.
class AUiMonsterSummary : public UiLobbyView {
public:
    int level() const { return levelMonster; }

protected:
    /// Also shows the view.
    void Fill(const DataMonster& data);

    Ref<Text> nameText;
    Ref<LocalizedText> levelLocalizeString;
    Ref<Slider> progresLevel;
    FIELDS(nameText, levelLocalizeString, progresLevel)

private:
    int levelMonster = 0;
};

}  // namespace zibbo
