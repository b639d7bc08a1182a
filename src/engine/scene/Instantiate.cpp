/*
 * Copies a node with all below it, then links, places and wakes the copy. The copy stays dormant
 * until the final Refresh, so its callbacks find every field set and the node already under its
 * parent.
 */
#include "engine/content/Classes.h"
#include "engine/scene/Tree.h"

namespace engine {
namespace {

/// Makes a dormant copy of a subtree.
class Copier {
public:
    Ref<Node> Copy(const Node& original) {
        const Ref<Node> copy = CopyNode(original, {});
        // A second pass, because a field may refer to something copied later: a component on the
        // root that points to a child is copied before that child has a twin.
        for (const Field& field : copiedFields) {
            field.type->relink(field.address, twins);
        }
        return copy;
    }

private:
    Ref<Node> CopyNode(const Node& original, const Ref<Node>& parent) {
        const Ref<Node> copy = Tree::CreateDormant(original.Name(), parent);
        Tree::CopyState(original, *copy);
        twins[&original] = copy.Get();
        for (Component* component : original.Components()) {
            CopyComponent(*component, *copy);
        }
        for (const Ref<Node>& child : original.Children()) {
            CopyNode(*child, copy);
        }
        return copy;
    }

    void CopyComponent(Component& original, Node& node) {
        const ContentClass<Component>* type = Classes::FindComponent(typeid(original));
        // Looked up by the component's actual class, not the static type. One that is not
        // registered cannot be created or have its fields listed, so the whole copy fails.
        if (!type) {
            throw std::logic_error(original.Describe() + " cannot be copied without its COMPONENT line");
        }
        Component* copy = type->create();
        Tree::Attach(node, *copy, original.IsEnabled());
        twins[&original] = copy;
        // The two lists are matched by position, which relies on a class listing its fields in the
        // same order for each object.
        const Fields sources = type->fields(original);
        auto source = sources.begin();
        for (const Field& field : type->fields(*copy)) {
            field.type->copy(field.address, (source++)->address);
            copiedFields.push_back(field);
        }
    }

    Twins twins;
    Fields copiedFields;
};

Ref<Node> Spawn(const Node& original, std::optional<Vec3> position, const Ref<Node>& parent) {
    const Ref<Node> copy = Copier().Copy(original);
    Tree::Link(*copy, parent);
    if (position) {
        // Follows the link, because a world position is converted through the parent.
        copy->SetPosition(*position);
    }
    Tree::Refresh(*copy);
    return copy;
}

}  // namespace

Ref<Node> Instantiate(const Ref<Node>& original, const Ref<Node>& parent) {
    return Spawn(*original, std::nullopt, parent);
}

Ref<Node> Instantiate(const Ref<Node>& original, Vec3 position, const Ref<Node>& parent) {
    return Spawn(*original, position, parent);
}

}  // namespace engine
