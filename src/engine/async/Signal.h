#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// Tells one method or function from another. All lambdas share the empty id.
struct MethodId {
    std::array<std::uintptr_t, 2> words{};

    template <class Callable>
    static MethodId Of(const Callable& callable) {
        MethodId id;
        if constexpr (std::is_member_function_pointer_v<Callable> || std::is_pointer_v<Callable>) {
            std::memcpy(id.words.data(), static_cast<const void*>(&callable), sizeof(callable));
        }
        return id;
    }
    bool operator==(const MethodId&) const = default;
};

/// The part of a signal that does not depend on its arguments.
class SignalBase {
public:
    /// Removes every listener of the owner, lambdas included.
    template <class Owner>
    void RemoveAll(Owner* owner) {
        EraseAll(Identity(owner));
    }
    template <class Owner>
    void RemoveAll(const Ref<Owner>& owner) {
        RemoveAll(owner.Get());
    }
    /// Removes the listener that was added last with this owner and method, if any.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        EraseLast(Identity(owner), MethodId::Of(method));
    }
    template <class Owner, class Method>
    void Remove(const Ref<Owner>& owner, Method method) {
        Remove(owner.Get(), method);
    }
    template <class Result, class... Parameters>
    void Remove(Result (*function)(Parameters...)) {
        EraseLast(nullptr, MethodId::Of(function));
    }
    void Clear() { listeners.reset(); }
    bool HasListeners() const;

protected:
    struct Listener {
        const void* owner;
        Watch life;
        MethodId method;
        std::shared_ptr<void> call;

        bool IsGone() const { return life.Id() != 0 && !life.Get(); }
    };
    using Listeners = std::shared_ptr<const std::vector<Listener>>;

    template <class Owner>
    static const void* Identity(Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) {
            return dynamic_cast<const void*>(owner);
        } else {
            return owner;
        }
    }
    void Append(const void* owner, const Object* life, MethodId method, std::shared_ptr<void> call);

    /// Replaced and never changed, so that a raise keeps the list as it stood.
    Listeners listeners;

private:
    std::vector<Listener> Living() const;
    void EraseLast(const void* owner, MethodId method);
    void EraseAll(const void* owner);
};

/// Calls its listeners at once, in the order they were added, over the list as it stood when the raise began. A
/// listener whose owner is a destroyed node or component is skipped; any other owner must remove itself. An exception
/// skips the later listeners and reaches the raiser.
template <class... Args>
class Signal : public SignalBase {
public:
    /// `listener` is a method of the owner or a lambda, and takes all of the arguments or none. It may return a Task.
    template <class Owner, class Callable>
    void Add(Owner* owner, Callable listener) {
        const Object* life = nullptr;
        if constexpr (std::is_polymorphic_v<Owner>) {
            life = dynamic_cast<const Object*>(owner);
        }
        Append(Identity(owner), life, MethodId::Of(listener), Wrap(owner, listener));
    }
    template <class Owner, class Callable>
    void Add(const Ref<Owner>& owner, Callable listener) {
        Add(&*owner, std::move(listener));
    }
    /// A listener with no owner stays until it is removed, or for as long as the signal.
    template <class Callable>
    void Add(Callable listener) {
        Append(nullptr, nullptr, MethodId::Of(listener), Wrap(this, listener));
    }

    void Raise(Args... args) const {
        if (const Listeners snapshot = listeners) {
            for (const Listener& listener : *snapshot) {
                if (!listener.IsGone()) {
                    (*static_cast<Call*>(listener.call.get()))(args...);
                }
            }
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    using Call = std::function<void(Args&...)>;

    template <class Owner, class Callable>
    static std::shared_ptr<void> Wrap(Owner* owner, Callable listener) {
        return std::make_shared<Call>([owner, listener]([[maybe_unused]] Args&... args) mutable {
            if constexpr (!std::is_member_function_pointer_v<Callable>) {
                (void)owner;
                if constexpr (std::is_invocable_v<Callable&, Args&...>) {
                    listener(args...);
                } else {
                    listener();
                }
            } else if constexpr (std::is_invocable_v<Callable, Owner*, Args&...>) {
                (owner->*listener)(args...);
            } else {
                (owner->*listener)();
            }
        });
    }
};

}  // namespace engine

/// One event of a hub: listen with `Hub::_OnPlay.Add(this, &Player::Play)`, raise with `Hub::OnPlay(id)`.
#define SIGNAL(name, ...)                                \
    static inline ::engine::Signal<__VA_ARGS__> _##name; \
    static constexpr const ::engine::Signal<__VA_ARGS__>& name = _##name;
