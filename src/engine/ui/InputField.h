#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

/// One line of typed text. A tap gives it the keyboard; Return or a press elsewhere takes it away.
class InputField : public Selectable {
public:
    InputField();

    Signal<std::string> onValueChanged;
    Signal<std::string> onEndEdit;
    int characterLimit = 0;  ///< In letters; 0 is none.

    /// The field that has the keyboard, if any.
    static Ref<InputField> Focused();

    const std::string& GetText() const { return text; }
    /// Raises `onValueChanged` when that changes it.
    void SetText(std::string_view value);
    /// Appends as the keyboard would.
    void Type(std::string_view letters);
    void Backspace();
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Show();
    void ShowCaret();
    /// Where the caret of that width stands, in the label's space.
    Vec2 CaretPoint(float width) const;

    std::string text;
    Ref<Text> label;
    Ref<Node> placeholder;
    FIELDS_WITH(Selectable, text, characterLimit, label, placeholder)

    Ref<Node> caret;
};

}  // namespace engine
