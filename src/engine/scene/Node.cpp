/*
 * Holds the tree of nodes and their transforms. Position, turn and scale are stored relative to
 * the parent; Place combines them with the parent's placement into a cached world placement, and
 * MarkMoved flags a whole subtree as out of date. World setters convert their value to the
 * parent's space and then use the local setters. Changes of parent or activity end in
 * Tree::Refresh.
 */
#include "engine/scene/Node.h"

#include <glm/matrix.hpp>

#include "engine/scene/Tree.h"

namespace engine {
namespace {

// Turns about z first, then x, then y; AnglesOf relies on this order. glm takes the numbers column
// by column, so each three say where one axis goes. Angles of zero skip the trigonometry and stay
// exact.
glm::mat3 Turn(Vec3 degrees) {
    const Vec2 z = degrees.z == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees.z);
    const glm::mat3 aboutZ(z.x, z.y, 0, -z.y, z.x, 0, 0, 0, 1);
    if (degrees.x == 0 && degrees.y == 0) {
        return aboutZ;
    }
    const Vec2 x = Rotated({1, 0}, degrees.x);
    const Vec2 y = Rotated({1, 0}, degrees.y);
    return glm::mat3(y.x, 0, -y.y, 0, 1, 0, y.y, 0, y.x) * glm::mat3(1, 0, 0, 0, x.x, x.y, 0, -x.y, x.x) * aboutZ;
}

// Rounding noise at either end of the circle becomes a plain 0, so -0.00001 does not read as
// almost 360.
float Wrapped(float degrees) {
    constexpr float NOISE = 1e-4F;
    const float angle = Repeat(degrees, 360);
    return angle < NOISE || angle > 360 - NOISE ? 0 : angle;
}

// Undoes Turn. The clamp keeps asin from giving NaN when rounding takes the value just past 1. The
// angles may differ from those set, though the turn is the same: x = 120 alone comes back as x =
// 60, y = 180, z = 180.
Vec3 AnglesOf(const glm::mat3& turn) {
    return {Wrapped(Degrees(std::asin(Clamp(-turn[2].y, -1, 1)))), Wrapped(AngleOf({turn[2].z, turn[2].x})),
            Wrapped(AngleOf({turn[1].y, turn[0].y}))};
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    const Ref<Node> node = Tree::CreateDormant(std::move(name), {});
    node->SetParent(parent, false);
    return node;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

// Compares whole names from the end of the path: for a node at a/b/c, both "c" and "b/c" match,
// but "xc" does not, as what is left before the name must end in a slash.
bool Node::MatchesPath(std::string_view tail) const {
    if (!tail.ends_with(name)) {
        return false;
    }
    tail.remove_suffix(name.size());
    return tail.empty() || (tail.back() == '/' && parent && parent->MatchesPath(tail.substr(0, tail.size() - 1)));
}

Ref<Node> Node::Root() {
    return parent ? parent->Root() : this;
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    }
    return children[index];
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Ref<Node>& child : children) {
        if (child->name == path.substr(0, slash)) {
            // The first child of that name decides: if the rest of the path is not below it, later
            // siblings of the same name are not tried.
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return {};
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Node::SetParent(const Ref<Node>& newParent, bool keepWorldTransform) {
    // IsUnder counts the node itself, so this also refuses a node as its own parent. A cycle would
    // make the recursive walks up the tree endless.
    if (newParent && newParent->IsUnder(*this)) {
        throw std::logic_error(Path() + " cannot be its own descendant");
    }
    // Read before the link changes, as world values depend on the old parent.
    const Vec3 oldPosition = Position();
    const Vec3 oldScale = WorldScale();
    const glm::mat3 oldTurn = WorldRotation();
    Tree::Link(*this, newParent);
    persistent = persistent && !newParent;
    if (keepWorldTransform) {
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // Divides the new parent's scale out: a world scale of 6 under a parent of 2 becomes
            // 3. Where the parent's is 0 no value would do, so the local scale stays.
            scale[axis] = outer[axis] == 0 ? scale[axis] : oldScale[axis] / outer[axis];
        }
        SetWorldRotation(oldTurn);
        SetPosition(oldPosition);
    }
    Tree::Refresh(*this);
}

int Node::SiblingIndex() const {
    const std::vector<Ref<Node>>& siblings = parent ? parent->children : Tree::Roots();
    return static_cast<int>(std::ranges::find(siblings, this, &Ref<Node>::Get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Ref<Node>>& siblings = parent ? parent->children : Tree::Roots();
    // The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C. A
    // node not found in the list is not inserted.
    if (std::erase(siblings, Ref<Node>(this)) > 0) {
        siblings.emplace(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
        Tree::OrderChanged();
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::MakePersistent() {
    if (parent) {
        SetParent({});
    }
    persistent = true;
}

void Node::SetActive(bool value) {
    activeSelf = value;
    Tree::Refresh(*this);
}

void Node::Attach(Component& component) {
    component.node = this;
    components.push_back(&component);
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->WorldToLocal(value) : value);
}
Vec3 Node::LocalPosition() const {
    return position + Vec3(rect.AnchorPoint(), 0);
}
// The stored position is an offset from the anchor point: with the anchor at x = 10, a local x of
// 15 is stored as 5.
void Node::SetLocalPosition(Vec3 value) {
    Change(position, value - Vec3(rect.AnchorPoint(), 0));
}

Vec3 Node::EulerAngles() const {
    return AnglesOf(WorldRotation());
}
void Node::SetEulerAngles(Vec3 value) {
    SetWorldRotation(Turn(value));
}
void Node::SetLocalEulerAngles(Vec3 value) {
    Change(rotation, value);
}
void Node::SetAngle(float degrees) {
    SetEulerAngles(Vec3(Vec2(EulerAngles()), degrees));
}
glm::mat3 Node::WorldRotation() const {
    return parent ? parent->WorldRotation() * Turn(rotation) : Turn(rotation);
}

void Node::SetWorldRotation(const glm::mat3& turn) {
    // The transpose of a pure rotation is its inverse, which holds here because WorldRotation
    // leaves scale out.
    SetLocalEulerAngles(AnglesOf(parent ? glm::transpose(parent->WorldRotation()) * turn : turn));
}

void Node::SetLocalScale(Vec3 value) {
    Change(scale, value);
}
// Multiplies axis by axis and ignores turns, so below a turned parent with uneven scale it differs
// from the lengths of the world axes.
Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

Affine Node::WorldMatrix() const {
    const Placement& placed = World();
    return {placed.axes[0], placed.axes[1], placed.position};
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    const Placement& placed = World();
    // A flattened node, such as one with a z scale of 0, has no 3D inverse. It falls back to the
    // inverse in the plane, with z = 0.
    if (std::isnormal(glm::determinant(placed.axes))) {
        return glm::inverse(placed.axes) * (point - placed.position);
    }
    return {WorldMatrix().Inverse().Apply(Vec2(point)), 0};
}

void Node::Place() const {
    const glm::mat3 turn = Turn(rotation);
    // Scales the columns, so a point is scaled along the node's own axes before it is turned.
    world.axes = glm::mat3(turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z);
    world.position = LocalPosition();
    world.size = rect.sizeDelta;
    if (parent) {
        const Placement& outer = parent->World();
        world.axes = outer.axes * world.axes;
        world.position = outer.position + outer.axes * world.position;
        // The size stretches with the parent's between the anchors: a parent 100 wide, anchors at
        // 0.25 and 0.75 and a delta of 10 give 60. Scale is not part of it.
        world.size += outer.size * (rect.anchorMax - rect.anchorMin);
    }
    ++world.version;
    moved = false;
}

// Stopping at a marked node saves walking the same subtree again when it moves several times
// before it is placed.
void Node::MarkMoved() {
    // Below a node that is marked, all are.
    if (!std::exchange(moved, true)) {
        for (const Ref<Node>& child : children) {
            child->MarkMoved();
        }
    }
}

void Destroy(const Ref<Object>& target, float afterSeconds) {
    Tree::DestroyLater(target, afterSeconds);
}

// Takes a node with its subtree or a single component, without waiting for the frame's points of
// destruction. Any other object is left alone.
void DestroyImmediate(const Ref<Object>& target) {
    if (const Ref<Node> node = target.As<Node>()) {
        Tree::Destroy({node});
    } else if (const Ref<Component> component = target.As<Component>()) {
        Tree::Destroy(*component);
    }
}

}  // namespace engine
