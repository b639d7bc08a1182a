/*
 * Parses a field's text into a target component, one of its actions and an optional argument, and
 * calls that action on demand.
 */
#include "engine/content/SceneCall.h"

namespace engine {

void SceneCall::operator()() const {
    if (target) {
        action->call(*target, argument);
    }
}

void SceneCall::Read(const Value& value, FieldReader& reader) {
    *this = {};
    if (value.IsNull()) {
        return;
    }
    std::string text = value.AsString();
    // The argument is cut off first, so that a dot inside it, as in "Door.Open(1.5)", is not taken
    // for the one before the method.
    if (const std::size_t open = text.find('('); open != std::string::npos && text.ends_with(')')) {
        argument = Value::Scalar(text.substr(open + 1, text.size() - open - 2));
        argument.TakePlaceOf(value);
        text.resize(open);
    }
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) {
        value.Fail("expected Node.Method");
    }
    const std::string method = text.substr(dot + 1);
    const auto pick = [&](Node& node) -> Object* {
        for (Component* component : node.Components()) {
            // Each try overwrites `action`, so on success it belongs to the component returned.
            action = Classes::FindAction(method, *component);
            if (action) {
                return component;
            }
        }
        return nullptr;
    };
    target = static_cast<Component*>(
        reader.Resolve(value, dot == 0 ? "." : text.substr(0, dot), "component with the action " + method, pick));
}

Value SceneCall::Write() const {
    return target ? Value(target->node->Path() + "." + action->name) : Value();
}

}  // namespace engine
