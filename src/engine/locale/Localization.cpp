/*
 * Keeps the texts of all tables in one map, filled on first use, and looks them up in the selected
 * locale with English as the fallback. Initialize merely fills that map early; every lookup goes
 * through AllEntries and would fill it otherwise. Select changes the locale that later lookups use
 * and signals the change to listeners. At shutdown the map, the selection and the initialized flag
 * are reset together.
 */
#include "engine/locale/Localization.h"

#include <cstdlib>
#include <set>

namespace engine {
namespace {

constexpr int ENGLISH = 0;

/// One text in each locale; empty where it is missing.
struct Entry {
    std::array<std::string, Localization::LOCALES.size()> texts;
    std::string place;
};
using Entries = std::map<std::string, Entry, std::less<>>;

struct State {
    std::optional<Entries> entries;
    int selected = ENGLISH;
    bool initialized = false;
} state;

// Kept outside `state`, so the reset at shutdown leaves it alone.
std::optional<std::string> deviceLanguage;

const FrameHook forget(FramePhase::Shutdown, [] { state = {}; });

Entry ReadEntry(const Value& translations) {
    Entry entry{.place = translations.Where()};
    for (const auto& [code, text] : translations.Members()) {
        const auto* locale = std::ranges::find(Localization::LOCALES, code, &Locale::code);
        if (locale == Localization::LOCALES.end()) {
            // In a YAML flow map such as {en: Yes, sir} the comma ends the text and "sir" becomes
            // a key of its own, hence the hint about quotes.
            translations.Fail("expected a locale, not '" + code + "' (a text with a comma needs quotes)");
        }
        entry.texts[locale - Localization::LOCALES.begin()] = text.AsString();
    }
    return entry;
}

const Entries& AllEntries() {
    if (!state.entries) {
        // Filled locally and stored only when complete, so a table that throws leaves nothing
        // behind and the next call starts again.
        Entries entries;
        for (const std::string& table : Assets::Keys("locales", ".yaml")) {
            const Value file = Value::LoadYaml(Assets::FileOf("locales", table, ".yaml"));
            for (const auto& [name, translations] : file.Members()) {
                entries[fmt::format("{}/{}", table, name)] = ReadEntry(translations);
            }
        }
        state.entries = std::move(entries);
    }
    return *state.entries;
}

std::string_view EntryName(std::string_view key) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole key is returned.
    return key.substr(key.rfind('/') + 1);
}

// Each name runs from its brace up to the closing one, so "{name} and {name}" gives the single
// item "{name". As a set, it ignores order and repetition, which translations may change.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> names;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        names.insert(text.substr(open, text.find('}', open) - open));
    }
    return names;
}

}  // namespace

Signal<> Localization::onLocaleChanged;

Task<> Localization::Initialize() {
    AllEntries();
    co_await NextFrame();
    state.initialized = true;
}

bool Localization::IsInitialized() {
    return state.initialized;
}

int Localization::Selected() {
    return state.selected;
}

void Localization::Select(int index) {
    const int locale = index >= 0 && index < std::ssize(LOCALES) ? index : ENGLISH;
    // The new locale is in place before the signal, so listeners that ask for texts get the new
    // language. Selecting the current locale again signals nothing.
    if (std::exchange(state.selected, locale) != locale) {
        onLocaleChanged();
    }
}

std::string Localization::DeviceLanguage() {
    if (deviceLanguage) {
        return *deviceLanguage;
    }
    // The first variable that is set and not empty decides. "de_DE.UTF-8" is cut to "de", while
    // "C.UTF-8" is cut to "C" and counts as English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            const std::string_view name = value;
            const std::string_view code = name.substr(0, name.find_first_of("_.@"));
            return std::string(code == "C" || code == "POSIX" ? LOCALES[ENGLISH].code : code);
        }
    }
    return std::string(LOCALES[ENGLISH].code);
}

void Localization::SetDeviceLanguage(std::string code) {
    deviceLanguage = std::move(code);
}

bool Localization::Has(std::string_view key) {
    return AllEntries().contains(key);
}

std::string Localization::Get(std::string_view key, const TextArguments& arguments) {
    const auto entry = AllEntries().find(key);
    if (entry == AllEntries().end()) {
        Log::Warning("There is no text '{}'", key);
        return std::string(EntryName(key));
    }
    const auto& texts = entry->second.texts;
    // An empty text counts as missing and falls back to English, which may itself be empty.
    return arguments.Format(texts[texts[state.selected].empty() ? ENGLISH : state.selected]);
}

std::string Localization::KeyOf(std::string_view entry, std::string_view table) {
    std::string preferred = fmt::format("{}/{}", table, entry);
    if (!Has(preferred)) {
        // The map is sorted by key, so the first table is the first by name. An `entry` that is
        // already a full key matches as well.
        for (const auto& [key, texts] : AllEntries()) {
            if (key == entry || EntryName(key) == entry) {
                return key;
            }
        }
    }
    // Also returned when no table has the entry; Get then warns about this key.
    return preferred;
}

std::vector<std::string> Localization::FindFaults() {
    std::vector<std::string> faults;
    for (const auto& [key, entry] : AllEntries()) {
        for (size_t locale = 0; locale < LOCALES.size(); ++locale) {
            const std::string_view code = LOCALES[locale].code;
            // An empty text is reported as missing only, and its placeholders are not compared.
            if (entry.texts[locale].empty()) {
                faults.push_back(fmt::format("{}: '{}' has no {} text", entry.place, key, code));
            } else if (Placeholders(entry.texts[locale]) != Placeholders(entry.texts[ENGLISH])) {
                faults.push_back(fmt::format("{}: '{}' has other placeholders in {}", entry.place, key, code));
            }
        }
    }
    return faults;
}

}  // namespace engine
