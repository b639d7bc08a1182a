#pragma once

#include <glm/mat3x3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

/// A place in the scene's tree, with a transform and components. Y is up; angles are degrees, counter-clockwise.
class Node final : public Object {
public:
    /// An empty, active node in the current scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    /// "Canvas/Panel/btnOk".
    std::string Path() const;
    /// Whether its path ends with these whole names.
    bool MatchesPath(std::string_view tail) const;
    std::string Describe() const override { return Path(); }

    // The tree.

    Ref<Node> Parent() const { return parent; }
    Ref<Node> Root();
    /// The live list: copy it before a loop that adds, moves or immediately destroys children.
    const std::vector<Ref<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<Node> Child(int index) const;
    /// By a path of names that starts with a child's; empty when there is none.
    Ref<Node> Find(std::string_view path) const;
    /// Also true for the node itself.
    bool IsUnder(const Node& ancestor) const;
    /// It becomes the last child, or a root of the current scene when the parent is empty.
    void SetParent(const Ref<Node>& newParent, bool keepWorldTransform = true);
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Makes it a root that survives scene changes.
    void MakePersistent();

    /// Whether it and all of its parents are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    // Components. `T` may be a base class or an interface.

    const std::vector<Component*>& Components() const { return components; }
    template <class T>
    Ref<T> Get() const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) {
                return {match, component};
            }
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }
    /// This node first, then depth first.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if (includeInactive || (*child)->activeSelf) {
                found = (*child)->GetInChildren<T>(includeInactive);
            }
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        AppendAllInChildren(found, includeInactive);
        return found;
    }
    /// This node first, then upward.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On an active node it is created and enabled before this returns; `setUp` runs before that.
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& setUp = {}) {
        const Ref<T> component = new T();
        Attach(*component);
        if (setUp) {
            setUp(*component);
        }
        static_cast<Component&>(*component).Reconcile();
        return component;
    }

    // The transform. Names without "Local" are in the world. The forms that take a Vec2 keep the z.

    Vec3 Position() const { return World().position; }
    void SetPosition(Vec3 value);
    void SetPosition(Vec2 value) { SetPosition(Vec3(value, Position().z)); }
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    void Move(Vec2 offset) { Move(Vec3(offset, 0)); }
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 value);
    void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3(value, position.z)); }

    /// Turns about z, then x, then y; (0, 180, 0) mirrors. The world's angles read from 0 up to 360.
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 value);
    Vec3 LocalEulerAngles() const { return rotation; }
    void SetLocalEulerAngles(Vec3 value);
    /// The turn about z alone.
    float Angle() const { return EulerAngles().z; }
    void SetAngle(float degrees);
    float LocalAngle() const { return rotation.z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({rotation.x, rotation.y, degrees}); }
    void Rotate(float degrees) { SetLocalAngle(rotation.z + degrees); }
    /// Its own axes in the world, of length 1.
    Vec3 Right() const { return WorldRotation()[0]; }
    Vec3 Up() const { return WorldRotation()[1]; }

    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(Vec2 value) { SetLocalScale(Vec3(value, scale.z)); }
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    /// From its own plane to the world's, as a camera sees it.
    Affine WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return World().position + World().axes * point; }
    Vec3 WorldToLocal(Vec3 point) const;
    /// Changes whenever its world transform or its rectangle may have.
    std::uint32_t TransformVersion() const { return World().version; }

    RectTransform& Rect() { return rect; }
    const RectTransform& Rect() const { return rect; }

private:
    friend class RectTransform;
    friend class Tree;

    struct Placement {
        glm::mat3 axes{1};
        Vec3 position;
        Vec2 size;
        std::uint32_t version = 0;
    };

    explicit Node(std::string nodeName);

    template <class T>
    void AppendAll(std::vector<Ref<T>>& found) const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) {
                found.emplace_back(match, component);
            }
        }
    }
    template <class T>
    void AppendAllInChildren(std::vector<Ref<T>>& found, bool includeInactive) const {
        AppendAll(found);
        for (const Ref<Node>& child : children) {
            if (includeInactive || child->activeSelf) {
                child->AppendAllInChildren(found, includeInactive);
            }
        }
    }

    void Attach(Component& component);
    const Placement& World() const {
        if (moved) {
            Place();
        }
        return world;
    }
    void Place() const;
    void MarkMoved();
    template <class T>
    void Change(T& property, const T& value) {
        if (property != value) {
            property = value;
            MarkMoved();
        }
    }
    glm::mat3 WorldRotation() const;
    void SetWorldRotation(const glm::mat3& turn);

    std::string name;
    std::string tag;
    Ref<Node> parent;
    std::vector<Ref<Node>> children;
    std::vector<Component*> components;

    /// Measured from the rectangle's anchors.
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    RectTransform rect{*this};
    mutable Placement world;
    mutable bool moved = true;

    bool activeSelf = true;
    bool active = false;
    bool inScene = false;
    bool persistent = false;
    bool dying = false;
};

/// Copies a template or a live node, with the references inside it remapped. Only fields are copied. The copy keeps the
/// original's name and local transform, and has been created and enabled, if it is active, when this returns.
Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent = {});
/// The same, at a place in the world.
Ref<Node> Instantiate(const Ref<Node>& original, Vec3 position, const Ref<Node>& parent = {});

/// Copies the component's whole node, and returns the component's twin.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Node>& parent = {}) {
    return Instantiate(original->node, parent)->template Get<T>();
}
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, const Ref<Node>& parent = {}) {
    return Instantiate(original->node, position, parent)->template Get<T>();
}

/// Destroys a node with all below it, or one component, at the end of the frame or after scaled seconds. An empty
/// target is ignored.
void Destroy(const Ref<Object>& target, float afterSeconds = 0);
void DestroyImmediate(const Ref<Object>& target);

}  // namespace engine
