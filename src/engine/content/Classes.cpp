/*
 * Keeps the tables through which content names component classes, asset classes and actions. The
 * Register overloads fill them, usually from the static variables that the registration macros
 * define, and the finders search them by name or type. Each table is a function-local static, so
 * it exists by the first Register, whatever order the source files initialise in.
 */
#include "engine/content/Classes.h"

#include <list>
#include <typeindex>
#include <unordered_map>

namespace engine::Classes {
namespace {

template <class Base>
class Registry {
public:
    static Registry& Get() {
        static Registry registry;
        return registry;
    }

    bool Add(ContentClass<Base> entry) {
        for (std::size_t at = 0; (at = entry.name.find("::")) != std::string::npos;) {
            entry.name.replace(at, 2, ".");
        }
        const ContentClass<Base>& added = byType.emplace(*entry.type, entry).first->second;
        // The key views the name stored in byType, whose elements keep their address when the
        // table grows. A view of `entry.name` would dangle on return.
        byName.emplace(added.name, &added);
        return true;
    }

    const ContentClass<Base>* Find(std::string_view name) const {
        // A clash throws at lookup and not in Add, which runs during static initialisation, where
        // nothing could catch it.
        if (byName.count(name) > 1) {
            throw ContentError("two classes are registered as '" + std::string(name) + "'");
        }
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    }

    const ContentClass<Base>* Find(const std::type_info& type) const {
        const auto found = byType.find(type);
        return found == byType.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::type_index, ContentClass<Base>> byType;
    std::multimap<std::string_view, const ContentClass<Base>*> byName;
};

// A list keeps its elements in place, so pointers from FindAction stay valid as more are added.
std::list<Action>& Actions() {
    static std::list<Action> actions;
    return actions;
}

}  // namespace

bool Register(ContentClass<Component> entry) {
    return Registry<Component>::Get().Add(std::move(entry));
}
bool Register(ContentClass<Asset> entry) {
    return Registry<Asset>::Get().Add(std::move(entry));
}

bool Register(Action action) {
    Actions().push_back(std::move(action));
    return true;
}

const ContentClass<Component>* FindComponent(std::string_view name) {
    return Registry<Component>::Get().Find(name);
}
const ContentClass<Component>* FindComponent(const std::type_info& type) {
    return Registry<Component>::Get().Find(type);
}
const ContentClass<Asset>* FindAsset(std::string_view name) {
    return Registry<Asset>::Get().Find(name);
}
const ContentClass<Asset>* FindAsset(const std::type_info& type) {
    return Registry<Asset>::Get().Find(type);
}

const Action* FindAction(std::string_view name, Component& component) {
    // Several classes may register one action name. The first entry whose class the component is
    // or derives from wins.
    const auto found = std::ranges::find_if(
        Actions(), [&](const Action& action) { return action.name == name && action.fits(component); });
    return found == Actions().end() ? nullptr : &*found;
}

}  // namespace engine::Classes
