#pragma once

#include "core/Game.h"
#include "engine/render/SpriteLibrary.h"

/// The workings of the templates `monster/legacy/parts-menu` and `painting-menu`, whose controls go by their places.
namespace zibbo::CreatorMenus {

void SetFocusButton(const Ref<Node>& btn, bool isActive);
void FocusOnly(const Ref<Node>& buttons, const std::string& name);
/// Focuses the button and answers with its category; when that is the `current` one, focuses none and answers nothing.
std::string ToggleCategory(const Ref<Node>& btn, const std::string& current);

/// Moves the strip's first button out of it, hidden, to be copied.
Ref<Node> TakeLabelTemplate(const Ref<Node>& partsLabel);
void ShowLabels(const Ref<Node>& partsLabel, const Ref<Node>& optionAndRandom, bool shown);
/// One button for each label of the category, which swaps that piece in. `pictures` and `widths` go by label.
void FillLabels(const Ref<Node>& strip, const Ref<Node>& labelTemplate, const SpriteLibraryAsset& library,
                const std::string& category, const std::map<std::string, Shared<Sprite>>& pictures,
                const std::map<std::string, float>& widths);

/// A visibility button keeps its state in its name: "Head-True" or "Head-False".
std::string CategoryOf(const Ref<Node>& btn);
bool IsVisible(const Ref<Node>& btn);
void ShowVisibility(const Ref<Node>& btn, bool visible);

void ShowSize(const Ref<Node>& brushSizePanel, bool shown);
void TintBrush(const Ref<Node>& painterButton, Color color);
void MarkTool(const Ref<Node>& painterButton, bool isBrushOn, const Ref<Node>& eraserButton, bool isEraseOn);

}  // namespace zibbo::CreatorMenus
