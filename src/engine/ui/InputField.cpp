/*
 * Edits one line of text in whichever field the shared `focused` reference names, so at most one
 * field has the keyboard. Typing, deleting and direct calls all pass through SetText, which
 * filters the text, refreshes the label and raises onValueChanged. While focused, OnFrame feeds in
 * the keys; Return, deselection and disabling all end in Unfocus, which removes the caret and
 * raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

Ref<InputField> focused;

bool IsControlCode(char32_t letter) {
    // Covers line breaks, tabs and delete, so pasted or assigned text stays on one line.
    return letter < U' ' || (letter >= U'\x7f' && letter < U'\xa0');
}

}  // namespace

COMPONENT(InputField)

InputField::InputField() {
    pressedScale = 1;
}

Ref<InputField> InputField::Focused() {
    return focused;
}

void InputField::SetText(std::string_view value) {
    // Decoded first, so that the limit counts letters rather than bytes and the cut cannot split a
    // UTF-8 sequence.
    std::u32string letters = Utf8::Decode(value);
    std::erase_if(letters, IsControlCode);
    if (characterLimit > 0 && std::ssize(letters) > characterLimit) {
        letters.resize(characterLimit);
    }
    // Compared after filtering, so a letter typed beyond the limit changes nothing and raises no
    // signal.
    if (std::string accepted = Utf8::Encode(letters); accepted != text) {
        text = std::move(accepted);
        Show();
        onValueChanged(text);
    }
}

void InputField::Type(std::string_view letters) {
    SetText(text + std::string(letters));
}

void InputField::Backspace() {
    if (std::u32string letters = Utf8::Decode(text); !letters.empty()) {
        letters.pop_back();
        SetText(Utf8::Encode(letters));
    }
}

void InputField::Focus() {
    if (focused != this && IsInteractable()) {
        // The old field ends its edit, with its signal, before this one takes over.
        if (focused) {
            focused->Unfocus();
        }
        focused = this;
    }
}

void InputField::Unfocus() {
    if (focused == this) {
        // Cleared before the signal, so listeners see no focus from this field and a second
        // Unfocus, say from OnDisable after OnDeselect, does nothing.
        focused = nullptr;
        Destroy(std::exchange(caret, nullptr));
        onEndEdit(text);
    }
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    Focus();
}

void InputField::OnDeselect() {
    Unfocus();
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnFrame() {
    if (focused != this) {
        return;
    }
    // Typed text goes in before Return is looked at, so letters from the same frame are part of
    // what onEndEdit reports.
    if (!Input::TypedText().empty()) {
        Type(Input::TypedText());
    }
    if (Input::WasKeyPressed("Backspace")) {
        Backspace();
    }
    if (Input::WasKeyPressed("Return") || !IsInteractable()) {
        Unfocus();
    }
    // Asked again because the steps above may have ended the focus; ShowCaret would then create a
    // caret that no Unfocus removes.
    if (focused == this && label) {
        ShowCaret();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::Show() {
    if (label) {
        // Typed tags must appear as plain letters, not as formatting.
        label->richText = false;
        label->SetText(text);
    }
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
}

void InputField::ShowCaret() {
    constexpr float WIDTH = 3;
    constexpr double BLINK_SECONDS = 1;
    if (!caret) {
        caret = Node::Create("Caret", label->node);
        caret->Rect().SetSizeDelta({WIDTH, label->size});
        caret->Add<Image>()->raycastTarget = false;
    }
    // Lit for the first half of each second: at 7.3 it shows, at 7.8 it is clear.
    const bool lit = std::fmod(Time::Real(), BLINK_SECONDS) < BLINK_SECONDS / 2;
    caret->Get<Image>()->color = lit ? label->color : Color::Clear();
    caret->SetLocalPosition(CaretPoint(WIDTH));
}

Vec2 InputField::CaretPoint(float width) const {
    // Before the hint, not in the middle of it.
    const Ref<Text> hint = text.empty() && placeholder && placeholder->IsActive() ? placeholder->Get<Text>() : nullptr;
    if (!hint) {
        return label->EndPoint() + Vec2(width, 0);
    }
    // The hint has a node of its own, so its start goes through world space to reach the label's
    // space.
    const Vec3 start = hint->node->LocalToWorld(Vec3(hint->StartPoint() - Vec2(width, 0), 0));
    return Vec2(label->node->WorldToLocal(start));
}

}  // namespace engine
