/*
 * Wakes, moves and destroys subtrees. Changes of state take two passes: the flags of the whole
 * subtree are settled while the affected components are gathered, and only then are those
 * components reconciled, so that their callbacks meet a consistent tree. Destruction likewise
 * marks everything as dying, retires the components, and then removes the nodes from the bottom
 * up. Delayed destruction waits in a list until the next sweep after its time.
 */
#include "engine/scene/Tree.h"

#include "engine/base/Time.h"

namespace engine {
namespace {

struct Sentence {
    Ref<Object> target;
    double due;
};

std::vector<Sentence> sentences;

}  // namespace

std::vector<Ref<Node>>& Tree::Roots() {
    static std::vector<Ref<Node>> roots;
    return roots;
}

Ref<Node> Tree::CreateDormant(std::string name, const Ref<Node>& parent) {
    const Ref<Node> node = new Node(std::move(name));
    if (parent) {
        Link(*node, parent);
    }
    return node;
}

void Tree::Attach(Node& node, Component& component, bool enabled) {
    node.Attach(component);
    component.enabled = enabled;
}

// Writes the fields directly, without MarkMoved or Refresh, so the target must not have been
// placed or woken yet.
void Tree::CopyState(const Node& from, Node& to) {
    to.tag = from.tag;
    to.activeSelf = from.activeSelf;
    to.position = from.position;
    to.rotation = from.rotation;
    to.scale = from.scale;
    to.rect.anchorMin = from.rect.anchorMin;
    to.rect.anchorMax = from.rect.anchorMax;
    to.rect.pivot = from.rect.pivot;
    to.rect.sizeDelta = from.rect.sizeDelta;
}

void Tree::Enter(const std::vector<Ref<Node>>& roots) {
    std::vector<Component*> changed;
    for (const Ref<Node>& root : roots) {
        Link(*root, {});
        Propagate(*root, true, changed);
    }
    Reconcile(changed);
}

void Tree::Unlink(Node& node) {
    // A dormant root has no parent and is not in the scene, so no list holds it.
    if (node.parent || node.inScene) {
        std::erase(node.parent ? node.parent->children : Roots(), Ref<Node>(node));
    }
    node.inScene = false;
    OrderChanged();
}

void Tree::Link(Node& node, const Ref<Node>& parent) {
    // Must come before the parent is overwritten, because the old parent tells which list the node
    // has to leave.
    Unlink(node);
    node.parent = parent;
    // True for roots alone; a node with a parent takes its activity from that parent.
    node.inScene = !parent;
    (parent ? parent->children : Roots()).emplace_back(node);
    node.MarkMoved();
}

void Tree::Refresh(Node& node) {
    std::vector<Component*> changed;
    Propagate(node, node.parent ? node.parent->active : node.inScene, changed);
    Reconcile(changed);
}

void Tree::Propagate(Node& node, bool parentActive, std::vector<Component*>& changed) {
    const bool active = parentActive && node.activeSelf;
    // The flags below follow from this one, so if it stays the same, so do they. Switching a node
    // off under an inactive parent thus ends here.
    if (active == node.active) {
        return;
    }
    node.active = active;
    changed.insert(changed.end(), node.components.begin(), node.components.end());
    for (const Ref<Node>& child : node.children) {
        Propagate(*child, active, changed);
    }
}

void Tree::Reconcile(const std::vector<Component*>& changed) {
    for (Component* component : changed) {
        component->Reconcile();
    }
}

void Tree::Doom(Node& node, std::vector<Node*>& nodes, std::vector<Component*>& components) {
    // A node reached twice, as when both it and its parent are to be destroyed, is listed once.
    if (std::exchange(node.dying, true)) {
        return;
    }
    nodes.push_back(&node);
    for (Component* component : node.components) {
        if (!std::exchange(component->dying, true)) {
            components.push_back(component);
        }
    }
    for (const Ref<Node>& child : node.children) {
        Doom(*child, nodes, components);
    }
}

void Tree::Retire(const std::vector<Component*>& components) {
    Reconcile(components);
    for (Component* component : components) {
        if (component->created) {
            component->Guarded([component] { component->OnDestroy(); });
        }
    }
    // A loop of its own, so that during every OnDestroy above the other components are still
    // attached to their nodes.
    for (Component* component : components) {
        component->StopAllRoutines();
        if (component->node) {
            std::erase(component->node->components, component);
        }
        component->MarkDestroyed();
    }
}

void Tree::Destroy(const std::vector<Ref<Node>>& roots) {
    std::vector<Node*> nodes;
    std::vector<Component*> components;
    for (const Ref<Node>& root : roots) {
        Doom(*root, nodes, components);
    }
    Retire(components);
    // Doom lists parents before their children, so going backwards removes the children first: A
    // with children B and C is listed A, B, C and removed C, B, A. The loops below walk copies
    // because destruction erases from the node's own lists.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        // What the last callbacks put there goes too.
        Destroy(std::vector((*node)->children));
        for (Component* latecomer : std::vector((*node)->components)) {
            Destroy(*latecomer);
        }
        Unlink(**node);
        (*node)->MarkDestroyed();
    }
}

void Tree::Destroy(Component& component) {
    if (!std::exchange(component.dying, true)) {
        Retire({&component});
    }
}

void Tree::DestroyLater(const Ref<Object>& target, float seconds) {
    sentences.push_back({target, Time::Now() + seconds});
}

void Tree::DestroyWhatIsDue() {
    // The list is taken out first, so that what callbacks add during the loop goes into a fresh
    // one and waits for the next sweep. Entries not yet due are put back, unless their target is
    // already gone.
    for (Sentence& sentence : std::exchange(sentences, {})) {
        if (sentence.due <= Time::Now()) {
            DestroyImmediate(sentence.target);
        } else if (sentence.target) {
            sentences.push_back(std::move(sentence));
        }
    }
}

const std::vector<Component*>& Tree::Live() {
    static std::vector<Component*> live;
    // The flag is cleared before the walk, and the list is rebuilt only after something has called
    // OrderChanged.
    if (std::exchange(orderStale, false)) {
        live.clear();
        for (const Ref<Node>& root : Roots()) {
            AppendLive(*root, live);
        }
    }
    return live;
}

void Tree::AppendLive(const Node& node, std::vector<Component*>& live) {
    // Nothing below an inactive node can be active, so the whole branch is skipped.
    if (!node.active) {
        return;
    }
    for (Component* component : node.components) {
        if (component->live) {
            live.push_back(component);
        }
    }
    for (const Ref<Node>& child : node.children) {
        AppendLive(*child, live);
    }
}

}  // namespace engine
