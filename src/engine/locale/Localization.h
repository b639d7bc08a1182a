#pragma once

#include "engine/Engine.h"
#include "engine/locale/TextArguments.h"

namespace engine {

struct Locale {
    std::string_view code;
    std::string_view name;  ///< In its own language.
};

/// The game's texts in every language. A key is "table/entry"; each file of assets/locales is a table.
class Localization {
public:
    static constexpr std::array<Locale, 5> LOCALES{
        {{"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"}, {"it", "Italiano"}, {"es", "Español"}}};

    static Signal<> onLocaleChanged;

    /// Reads the tables and ends on a later frame. Texts may be asked for before: they are then read on the spot.
    static Task<> Initialize();
    static bool IsInitialized();

    /// An index into LOCALES.
    static int Selected();
    /// An index outside the list selects the first locale.
    static void Select(int index);

    /// The two-letter code of the system's language, which need not be one of ours.
    static std::string DeviceLanguage();
    static void SetDeviceLanguage(std::string code);

    static bool Has(std::string_view key);
    /// The text in the selected locale, or else in English. An unknown key logs a warning and gives its entry's name.
    static std::string Get(std::string_view key, const TextArguments& arguments = {});
    /// The key of an entry: in `table` if it is there, or else in the first table that has it.
    static std::string KeyOf(std::string_view entry, std::string_view table = {});

    /// One line for each text that a locale lacks, or whose placeholders differ from the English ones.
    static std::vector<std::string> FindFaults();
};

}  // namespace engine
