/*
 * Looks the current player's id up in the asset's list; an empty id never counts as a developer.
 */
#include "services/login/Developers.h"

#include "backend/Backend.h"

namespace zibbo {

ASSET(Developers)

bool Developers::IsSignedIn() {
    const std::string player = backend::Backend().authentication.PlayerId();
    return !player.empty() && std::ranges::count(Assets::Get<Developers>("core/developers")->playerIds, player) > 0;
}

}  // namespace zibbo
