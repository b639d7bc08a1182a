#pragma once

#include "monster/creator/screen/UiSelectionList.h"

namespace zibbo {

struct MonsterVoices {
    std::string name;               ///< "SL_Monster_Voice_" and the voice's number.
    std::vector<std::string> list;  ///< The sounds to try it with.
    Shared<Sprite> portrait;        ///< Tells the voices apart for a child who cannot read.
    FIELDS(name, list, portrait)

    const auto& Name() const { return name; }
    const auto& List() const { return list; }
};

/// The voices on offer. A tap chooses one, and lets it speak.
class UiVoiceSelectionList : public UiSelectionList {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();
    void OnClickPart(const std::string& category, bool isSamePart) const;

    Shared<Sprite> microphoneIcon;
    /// Shown while the list is open.
    Ref<Node> audioLoader;
    std::vector<MonsterVoices> voices;
    FIELDS_WITH(UiSelectionList, microphoneIcon, audioLoader, voices)

    /// Read when the list opens, since an edited monster is not loaded yet when the list is created.
    std::string currentSelectionVoices;
};

}  // namespace zibbo
