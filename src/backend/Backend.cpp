/*
 * Keeps one process-wide pointer to the services, which Install replaces and Backend dereferences,
 * throwing when it is null.
 */
#include "backend/Backend.h"

namespace backend {
namespace {
Services* installed = nullptr;
}

Services& Backend() {
    if (installed == nullptr) {
        throw std::logic_error("No back end is installed");
    }
    return *installed;
}

void Install(Services* services) {
    installed = services;
}

}  // namespace backend
