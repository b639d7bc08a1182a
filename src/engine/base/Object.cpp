/*
 * Keeps an object's memory apart from its life through a small shared anchor, which holds the
 * object's address and id and goes with its last Watch. MarkDestroyed clears that address, so refs
 * read as empty, and leaves a Pin in the graveyard. FreeDestroyed drops those pins, and the last
 * Pin to go deletes the object.
 */
#include "engine/base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::uint64_t lastId = 0;
std::vector<Pin> graveyard;

}  // namespace

Watch::Watch(const Object* object) : Watch(object ? object->self.anchor : nullptr) {}

void Watch::Release() {
    if (--anchor->watchers == 0) {
        delete anchor;
    }
}

Object::Object() : self(new Watch::Anchor{this, ++lastId}) {}
Object::~Object() {
    self.anchor->object = nullptr;
}

void Object::MarkDestroyed() {
    self.anchor->object = nullptr;
    graveyard.emplace_back(this);
}

void Object::FreeDestroyed() {
    // A destructor may destroy more.
    while (!graveyard.empty()) {
        // The old list dies at the end of this statement, when the graveyard is already a new one,
        // so destructors can add to it.
        std::exchange(graveyard, {});
    }
}

Pin::Pin(const Object* pinned) : object(pinned) {
    ++object->pins;
}

Pin::~Pin() {
    if (object && --object->pins == 0 && !object->IsAlive()) {
        delete object;
    }
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = text ? text.get() : type.name();
    // Searching back from the first `<` skips namespaces inside template arguments:
    // `engine::Box<engine::Node>*` ends up as `Box<engine::Node>`.
    if (const std::size_t cut = name.rfind("::", name.find('<')); cut != std::string::npos) {
        name.erase(0, cut + 2);
    }
    if (name.ends_with('*')) {
        name.pop_back();
    }
    return name;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("used a " + ClassName(pointerType) + " that is missing or destroyed");
}

}  // namespace engine
