/*
 * Looks a text up by its key each time it is asked for; a null value loads as the empty key, which
 * skips the check in Read.
 */
#include "engine/locale/LocalizedString.h"

#include "engine/locale/Localization.h"

namespace engine {

std::string LocalizedString::Get(const TextArguments& arguments) const {
    return key.empty() ? "" : Localization::Get(key, arguments);
}

void LocalizedString::Read(const Value& value, FieldReader& /*reader*/) {
    key = value.IsNull() ? "" : value.AsString();
    if (!key.empty() && !Localization::Has(key)) {
        value.Fail("there is no text '" + key + "'");
    }
}

Value LocalizedString::Write() const {
    return key;
}

}  // namespace engine
