#pragma once

#include "engine/ui/Button.h"

namespace engine {

class Text;

/// A button that opens a list of options and shows the chosen one.
class Dropdown : public Button {
public:
    Signal<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    void AddOption(std::string option);
    int GetValue() const { return value; }
    /// Raises `onValueChanged` when that changes it.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent& pointer) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show();
    void Open();
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    Ref<Node> list;
    Ref<Node> item;
    FIELDS_WITH(Button, options, value, label, list, item)

    std::vector<Ref<Node>> rows;
};

}  // namespace engine
