/*
 * Finds a landscape by linear search, so the first of two names that match wins, and returns a
 * copy of its record.
 */
#include "minigames/platform/runner/ground/PlatformVariation.h"

namespace zibbo {

ASSET(PlatformVariation)

PlatformVariationItem PlatformVariation::GetByName(std::string_view name) const {
    const auto found = std::ranges::find_if(items, std::bind_front(HasName, name));
    return found == items.end() ? PlatformVariationItem() : *found;
}

bool PlatformVariation::HasName(std::string_view name, const PlatformVariationItem& item) {
    // Unsigned parameters keep std::toupper defined for bytes above 127.
    return std::ranges::equal(name, item.name,
                              [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

}  // namespace zibbo
