#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

/// An asset or a record with several owners.
template <class T>
using Shared = std::shared_ptr<T>;

class Object;

/// Watches an object without keeping it.
class Watch {
public:
    Watch() = default;
    explicit Watch(const Object* object);
    Watch(const Watch& other) : Watch(other.anchor) {}
    Watch(Watch&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~Watch() {
        if (anchor) {
            Release();
        }
    }

    /// Null once the object is destroyed.
    Object* Get() const { return anchor ? anchor->object : nullptr; }
    /// Rises with the order of creation, and outlasts the object; 0 for none.
    std::uint64_t Id() const { return anchor ? anchor->id : 0; }

private:
    friend class Object;

    struct Anchor {
        Object* object;
        std::uint64_t id;
        int watchers = 0;
    };

    explicit Watch(Anchor* shared) : anchor(shared) {
        if (anchor) {
            ++anchor->watchers;
        }
    }
    void Release();

    Anchor* anchor = nullptr;
};

/// Base of nodes and components. Being destroyed and being freed are apart: the memory stays until the end of the
/// frame, and for as long as a Pin holds it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed. A task checks this after a wait, since it goes on without its component.
    bool IsAlive() const { return self.Get() != nullptr; }
    /// How error lines name it.
    virtual std::string Describe() const = 0;

    /// Frees the destroyed objects that nothing pins.
    static void FreeDestroyed();

protected:
    /// Empties every Ref to it.
    void MarkDestroyed();

private:
    friend class Watch;
    friend class Pin;

    Watch self;
    mutable int pins = 0;
};

/// Keeps an object's memory, though not its life.
class Pin {
public:
    Pin() = default;
    explicit Pin(const Object* pinned);
    Pin(Pin&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Pin& operator=(Pin other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~Pin();

    const Object* Get() const { return object; }

private:
    const Object* object = nullptr;
};

/// The class's name without its namespace.
std::string ClassName(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A handle to a node, a component or an interface of one. It reads as empty once its target is destroyed, and using an
/// empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), watch(target) {}
    Ref(T& target) : Ref(&target) {}
    /// For an interface that `owner` implements.
    Ref(T* target, const Object* owner) : pointer(target), watch(target ? owner : nullptr) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : pointer(other.Get()), watch(other.watch) {}

    /// Null when empty.
    T* Get() const { return watch.Get() ? pointer : nullptr; }
    explicit operator bool() const { return watch.Get() != nullptr; }
    T* operator->() const {
        if (!watch.Get()) {
            ThrowEmptyRef(typeid(T*));
        }
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// Empty when the target is not an `Other`.
    template <class Other>
    Ref<Other> As() const {
        return {dynamic_cast<Other*>(watch.Get()), watch.Get()};
    }
    Object* GetObject() const { return watch.Get(); }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return GetObject() == other.GetObject();
    }
    bool operator==(const T* other) const { return Get() == other; }
    /// By age, so that maps keyed by Ref run in the same order every time.
    bool operator<(const Ref& other) const { return watch.Id() < other.watch.Id(); }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    Watch watch;
};

}  // namespace engine
