/*
 * Looks the text up afresh and hands it to the Text of the same node when the key, an argument or
 * the locale changes. The locale signal is held just from OnEnable to OnDisable, so OnEnable
 * refreshes once to catch up.
 */
#include "engine/locale/LocalizedText.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

COMPONENT(LocalizedText)

void LocalizedText::SetKey(std::string tableAndEntry) {
    key.key = std::move(tableAndEntry);
    Refresh();
}

void LocalizedText::SetEntry(std::string_view entry) {
    // For "menu/play" this passes "menu" as the table; a key without a slash is passed whole.
    SetKey(Localization::KeyOf(entry, Key().substr(0, Key().rfind('/'))));
}

void LocalizedText::SetArgument(std::string name, TextArguments::Argument value) {
    given.Set(std::move(name), std::move(value));
    Refresh();
}

void LocalizedText::SetArguments(TextArguments values) {
    given = std::move(values);
    Refresh();
}

void LocalizedText::Refresh() {
    if (const Ref<Text> label = node->Get<Text>(); label && IsEnabled() && !Key().empty()) {
        label->SetText(GetText());
    }
}

std::string LocalizedText::GetText() const {
    // Starting from the code's arguments lets them win over the loaded ones.
    TextArguments all = given;
    for (const auto& [name, value] : arguments) {
        if (!all.Has(name)) {
            all.Set(name, value);
        }
    }
    return key.Get(all);
}

void LocalizedText::OnEnable() {
    Localization::onLocaleChanged.Add(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::onLocaleChanged.RemoveAll(this);
}

}  // namespace engine
