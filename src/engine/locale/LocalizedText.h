#pragma once

#include "engine/locale/LocalizedString.h"

namespace engine {

/// Keeps the Text of its node filled from a table, in the selected locale, while it is enabled.
class LocalizedText : public Component {
public:
    const std::string& Key() const { return key.key; }
    void SetKey(std::string tableAndEntry);
    /// Switches to another entry of the same table, or else of whichever table has it.
    void SetEntry(std::string_view entry);

    /// `SetArgument("level", 3)`, or `SetArgument("level", [this] { return level; })` to be read at each Refresh.
    void SetArgument(std::string name, TextArguments::Argument value);
    void SetArguments(TextArguments values);

    /// The setters and a change of locale do this by themselves.
    void Refresh();
    std::string GetText() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalizedString key;
    std::map<std::string, std::string> arguments;  ///< Shown until the code gives its own.
    FIELDS(key, arguments)

    TextArguments given;
};

}  // namespace engine
