/*
 * Edits a signal's listener list by replacement: each change here copies the living listeners,
 * alters the copy and swaps it in, while a raise in progress goes on reading the old list.
 * Listeners whose object is gone drop out on the way.
 */
#include "engine/async/Signal.h"

#include <algorithm>

namespace engine {

std::vector<SignalBase::Listener> SignalBase::Living() const {
    std::vector<Listener> living = listeners ? *listeners : std::vector<Listener>();
    std::erase_if(living, [](const Listener& listener) { return listener.IsGone(); });
    return living;
}

bool SignalBase::HasListeners() const {
    return listeners && !std::ranges::all_of(*listeners, &Listener::IsGone);
}

void SignalBase::Append(const void* owner, const Object* life, MethodId method, std::shared_ptr<void> call) {
    std::vector<Listener> next = Living();
    next.push_back({owner, Watch(life), method, std::move(call)});
    listeners = std::make_shared<std::vector<Listener>>(std::move(next));
}

void SignalBase::EraseLast(const void* owner, MethodId method) {
    std::vector<Listener> next = Living();
    const auto last = std::find_if(next.rbegin(), next.rend(), [&](const Listener& listener) {
        return listener.owner == owner && listener.method == method;
    });
    if (last != next.rend()) {
        // The base of a reverse iterator lies one past its element, so stepping on first makes it
        // point at the listener that was found.
        next.erase(std::next(last).base());
    }
    listeners = std::make_shared<std::vector<Listener>>(std::move(next));
}

void SignalBase::EraseAll(const void* owner) {
    std::vector<Listener> next = Living();
    // A null owner removes nothing, as it would otherwise match all listeners added without one.
    std::erase_if(next, [owner](const Listener& listener) { return owner && listener.owner == owner; });
    listeners = std::make_shared<std::vector<Listener>>(std::move(next));
}

}  // namespace engine
