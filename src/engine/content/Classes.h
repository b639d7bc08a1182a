#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// What content needs to know of a component or asset class.
template <class Base>
struct ContentClass {
    std::string name;
    const std::type_info* type;
    Base* (*create)();
    Fields (*fields)(Base& object);
};

/// A method that a scene may call by name.
struct Action {
    std::string name;
    bool (*fits)(Component& component);
    void (*call)(Component& component, const Value& argument);
};

/// The classes that content may name. The finders give null for an unknown one.
namespace Classes {

bool Register(ContentClass<Component> entry);
bool Register(ContentClass<Asset> entry);
bool Register(Action action);

const ContentClass<Component>* FindComponent(std::string_view name);
const ContentClass<Component>* FindComponent(const std::type_info& type);
const ContentClass<Asset>* FindAsset(std::string_view name);
const ContentClass<Asset>* FindAsset(const std::type_info& type);
const Action* FindAction(std::string_view name, Component& component);

template <class Base, class T>
bool RegisterClass(const char* name) {
    return Register(ContentClass<Base>{name, &typeid(T), []() -> Base* { return new T(); },
                                       [](Base& object) { return FieldsOf(static_cast<T&>(object)); }});
}

template <class T, class Method>
void Invoke(T& component, Method method, const Value& /*argument*/) {
    (component.*method)();
}
template <class T, class Result, class Class, class Parameter>
void Invoke(T& component, Result (Class::*method)(Parameter), const Value& argument) {
    (component.*method)(FieldReader().Read<std::remove_cvref_t<Parameter>>(argument));
}

template <class T, auto METHOD>
bool RegisterAction(const char* name) {
    return Register(Action{
        name, [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
        [](Component& component, const Value& argument) { Invoke(static_cast<T&>(component), METHOD, argument); }});
}

}  // namespace Classes
}  // namespace engine

#define ENGINE_JOIN(a, b) a##b
#define ENGINE_REGISTER(count, ...) [[maybe_unused]] static const bool ENGINE_JOIN(registered, count) = __VA_ARGS__;

/// In the class's source file: lets content name it. `Outer::Inner` is written "Outer.Inner" there.
#define COMPONENT(Class) COMPONENT_AS(Class, #Class)
#define COMPONENT_AS(Class, name) \
    ENGINE_REGISTER(__COUNTER__, ::engine::Classes::RegisterClass<::engine::Component, Class>(name))
#define ASSET(Class) ENGINE_REGISTER(__COUNTER__, ::engine::Classes::RegisterClass<::engine::Asset, Class>(#Class))
/// Lets a SceneCall name a public method with no parameter or one.
#define ACTION(Class, Method) \
    ENGINE_REGISTER(__COUNTER__, ::engine::Classes::RegisterAction<Class, &Class::Method>(#Method))
