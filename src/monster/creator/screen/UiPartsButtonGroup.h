#pragma once

#include "core/Game.h"

namespace zibbo {

/// The row of category buttons, with "Voice" and "Done". Each button is named after its role; the chosen category's
/// widens to show its colour button.
class UiPartsButtonGroup : public Component {
public:
    /// Selects a category at once, and tells nobody.
    void ForceCategory(const std::string& category);
    /// The category stays the current one.
    void CloseGroups();
    void SetCurrent(const std::string& category, const Ref<Node>& button);
    void Resize(const Ref<Node>& button, Vec2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Marker { None, Selection, Coloring };

    Ref<Node> Row() const { return node->Child(1)->Child(0); }
    void OnClickPart(const Ref<Node>& button);
    void OnClickColoring();
    void Mark(Marker marker);

    float speedOpenButton = 500;
    FIELDS(speedOpenButton)

    std::string currentCategory;
    Ref<Node> currentBtnPartSelection;
    std::map<std::string, RoutineHandle> resizes;
};

}  // namespace zibbo
