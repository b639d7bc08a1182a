/*
 * Keeps a chosen index into a list of strings and, while the list is open, one row node per
 * option. `rows` doubles as the open flag: Open fills it, Close empties it, and clicks and OnFrame
 * read it. Choosing a row closes the list before SetValue raises the signal, so listeners find it
 * closed.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

COMPONENT(Dropdown)

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    options = std::move(newOptions);
    // An index past the new end falls back to 0, and this raises no onValueChanged.
    value = value < std::ssize(options) ? value : 0;
    Close();
    Show();
}

void Dropdown::AddOption(std::string option) {
    options.push_back(std::move(option));
    Show();
}

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2 and -4 becomes 0. With none, min gives -1 and max lifts it
    // to 0, for which Show writes an empty label.
    const int chosen = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(value, chosen) != chosen) {
        Show();
        onValueChanged(chosen);
    }
}

void Dropdown::OnPointerClick(const PointerEvent& pointer) {
    if (IsInteractable()) {
        rows.empty() ? Open() : Close();
        Button::OnPointerClick(pointer);
    }
}

void Dropdown::OnEnable() {
    Close();
    Show();
}

void Dropdown::OnFrame() {
    if (!rows.empty() && Input::WasPressed()) {
        const Ref<Node> touched = EventSystem::Raycast(Input::PointerPosition());
        // Presses on the dropdown itself are left to OnPointerClick; closing here first would make
        // that click open the list again.
        if (!touched || !(touched->IsUnder(*node) || touched->IsUnder(*list))) {
            Close();
        }
    }
}

void Dropdown::Show() {
    if (label) {
        label->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
    }
}

void Dropdown::Open() {
    list->SetActive(!options.empty());
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Node> row = rows.emplace_back(Instantiate(item, item->Parent()));
        row->SetName(fmt::format("Option{}", index));
        row->SetActive(true);
        row->GetInChildren<Text>()->SetText(options[index]);
        row->Get<Button>()->onClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
}

void Dropdown::Close() {
    for (const Ref<Node>& row : std::exchange(rows, {})) {
        Destroy(row);
    }
    if (list) {
        list->SetActive(false);
    }
}

}  // namespace engine
