/*
 * Turns node descriptions into dormant nodes in two passes: the first makes a root's whole tree
 * and queues the values of its components, the second reads those values into the components'
 * fields, one component at a time. SceneBuilder cuts both passes into steps, BuildScene runs these
 * steps to the end, and BuildTemplate does the work for a single template in one go. While a
 * component is being read, a file-wide pointer shows the roots under construction to
 * RootsBeingBuilt. The builder owns its roots until they are taken, so a throw on the way destroys
 * them.
 */
#include "engine/content/NodeBuilder.h"

#include "engine/content/Classes.h"
#include "engine/content/Templates.h"
#include "engine/scene/Tree.h"

namespace engine {
namespace {

const std::vector<Ref<Node>> NO_ROOTS;
// Points at the empty list whenever no component is being read, so RootsBeingBuilt can dereference
// it at any time.
const std::vector<Ref<Node>>* rootsBeingBuilt = &NO_ROOTS;

struct Anchors {
    Vec2 min, max;
};

// Y runs upwards, so "top-left" is (0, 1). Equal min and max pin the rect to a point, and a
// difference stretches it along that axis: "fill-x" runs from (0, 0.5) to (1, 0.5).
Anchors NamedAnchors(const Value& name) {
    constexpr float HALF = 0.5F;
    static const std::map<std::string, Anchors> named{
        {"center", {{HALF, HALF}, {HALF, HALF}}}, {"top", {{HALF, 1}, {HALF, 1}}},
        {"bottom", {{HALF, 0}, {HALF, 0}}},       {"left", {{0, HALF}, {0, HALF}}},
        {"right", {{1, HALF}, {1, HALF}}},        {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
        {"fill-x", {{0, HALF}, {1, HALF}}},       {"fill-y", {{HALF, 0}, {HALF, 1}}}};
    const auto found = named.find(name.AsString());
    if (found == named.end()) {
        name.Fail("expected an anchor such as center, top-left or fill");
    }
    return found->second;
}

struct RectDescription {
    Value anchor, margin;
    std::optional<Vec2> anchorMin, anchorMax, pivot, position;
    Vec2 size;
    FIELDS(anchor, margin, anchorMin, anchorMax, pivot, position, size)
};

void ApplyMargin(const Value& margin, RectTransform& rect) {
    if (!margin.IsNumber() && margin.Size() != 4) {
        margin.Fail("expected one number or [left, top, right, bottom]");
    }
    const auto side = [&](int index) { return (margin.IsNumber() ? margin : margin[index]).AsFloat(); };
    // 1 on an axis whose anchors differ and 0 on the other, so the margin moves only stretched
    // edges. With "fill-top" and a margin of 10 this is (1, 0): the left edge moves in by 10, the
    // right edge by 10, and the height stays.
    const Vec2 stretched = glm::sign(rect.AnchorMax() - rect.AnchorMin());
    rect.SetOffsets(rect.OffsetMin() + stretched * Vec2(side(0), side(3)),
                    rect.OffsetMax() - stretched * Vec2(side(2), side(1)));
}

void ApplyRect(const Value& value, RectTransform& rect) {
    const auto given = FieldReader().Read<RectDescription>(value);
    const Anchors anchors = NamedAnchors(given.anchor.IsNull() ? "center" : given.anchor);
    rect.SetAnchors(given.anchorMin.value_or(anchors.min), given.anchorMax.value_or(anchors.max));
    // The default pivot follows the named anchor, not an explicit anchorMin or anchorMax. With
    // only those two given, the name falls back to "center" and the pivot to (0.5, 0.5).
    rect.SetPivot(given.pivot.value_or((anchors.min + anchors.max) / 2.0F));
    rect.SetAnchoredPosition(given.position.value_or(rect.AnchoredPosition()));
    rect.SetSizeDelta(given.size);
    // The margin is added to the offsets as they stand, so it has to come after the anchors,
    // position and size.
    if (!given.margin.IsNull()) {
        ApplyMargin(given.margin, rect);
    }
}

// One number scales all three axes, and a list of two leaves depth alone: 2 gives (2, 2, 2), and
// [2, 3] gives (2, 3, 1).
Vec3 ReadScale(const Value& value) {
    if (value.IsNumber()) {
        return Vec3(value.AsFloat());
    }
    const Vec3 scale = FieldReader().Read<Vec3>(value);
    return {scale.x, scale.y, value.Size() == 2 ? 1 : scale.z};
}

}  // namespace

/// Makes every node and component first, and reads the fields afterwards, so that references may point forward.
class SceneBuilder::Builder {
public:
    Builder() = default;
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    ~Builder() { Tree::Destroy(roots); }

    /// Takes the components' values out of the description.
    Ref<Node> AddNode(Value& description, const Ref<Node>& parent = {}) {
        const Ref<Node> node = Tree::CreateDormant(description["name"].AsString(), parent);
        if (!parent) {
            // Recorded before any property or component can throw, so that the destructor finds
            // the half-made tree.
            roots.push_back(node);
        }
        for (auto& [key, value] : description.Members()) {
            if (IsComponentKey(key)) {
                // What follows a '#' only keeps keys apart, so that a node can hold two components
                // of one class: "Label#2" asks for the class "Label".
                AddComponent(*node, key.substr(0, key.find('#')), std::move(value));
            } else {
                SetProperty(*node, key, value);
            }
        }
        // Applied after the loop, wherever it stands in the description. A rect that gives no
        // position keeps the anchored position that the node has by then.
        if (description.Has("rect")) {
            ApplyRect(description["rect"], node->Rect());
        }
        if (Value* children = description.Find("children")) {
            for (Value& child : children->Items()) {
                // A node's own components are queued before its children's, so fields are later
                // read parent first.
                AddNode(child, node);
            }
        }
        return node;
    }

    /// The fields of the next component. Until then, references look among these roots last.
    void ReadNext() {
        const Waiting& entry = unread.at(read);
        // If reading a field builds a template, that template's builder passes through here as
        // well. The earlier pointer is therefore kept and put back, after a throw too.
        const std::vector<Ref<Node>>* outerRoots = std::exchange(rootsBeingBuilt, &roots);
        try {
            FieldReader(Format::Content, entry.node).ReadFields(entry.values, entry.fields);
        } catch (...) {
            rootsBeingBuilt = outerRoots;
            throw;
        }
        rootsBeingBuilt = outerRoots;
        ++read;
    }
    std::size_t Unread() const { return unread.size() - read; }
    std::size_t Components() const { return unread.size(); }

    // Reads the fields that are left before it gives up the roots. The destructor then has nothing
    // to destroy, and the nodes belong to the caller.
    std::vector<Ref<Node>> Finish() {
        while (Unread() > 0) {
            ReadNext();
        }
        unread.clear();
        return std::exchange(roots, {});
    }

    std::vector<Ref<Node>> roots;

private:
    struct Waiting {
        Ref<Node> node;
        Value values;
        Fields fields;
    };

    static void SetProperty(Node& node, const std::string& key, const Value& value) {
        if (key == "active") {
            node.SetActive(value.AsBool());
        } else if (key == "tag") {
            node.SetTag(value.AsString());
        } else if (key == "position") {
            // Added to the position that the new node already has, rather than replacing it.
            node.SetLocalPosition(FieldReader().Read<Vec3>(value) + node.LocalPosition());
        } else if (key == "rotation") {
            // A single number turns the node about z: 90 gives (0, 0, 90).
            node.SetLocalEulerAngles(value.IsList() ? FieldReader().Read<Vec3>(value) : Vec3(0, 0, value.AsFloat()));
        } else if (key == "scale") {
            // AddNode deals with these three itself. Any other unknown key fails, which also
            // catches a misspelt template parameter, since expansion leaves that on the node as if
            // it were a property.
            node.SetLocalScale(ReadScale(value));
        } else if (key != "name" && key != "rect" && key != "children") {
            value.Fail("'" + key + "' is not a property of a node, nor a parameter of its template");
        }
    }

    void AddComponent(Node& node, const std::string& className, Value values) {
        const ContentClass<Component>* type = Classes::FindComponent(className);
        if (!type) {
            values.Fail("there is no component '" + className + "'");
        }
        // This belongs to attaching the component and not to its fields, so it is taken out before
        // the remaining values are queued.
        const bool enabled = !values.Has("enabled") || values["enabled"].AsBool();
        values.Erase("enabled");
        Component* component = type->create();
        Tree::Attach(node, *component, enabled);
        unread.push_back(Waiting{node, std::move(values), type->fields(*component)});
    }

    std::vector<Waiting> unread;
    std::size_t read = 0;
};

std::vector<Ref<Node>> BuildScene(Value nodes) {
    SceneBuilder builder(std::move(nodes));
    while (!builder.IsDone()) {
        builder.Step();
    }
    return builder.Take();
}

SceneBuilder::SceneBuilder(Value nodes) : descriptions(std::move(nodes)), builder(std::make_unique<Builder>()) {
    // Anything but a list fails here, before a step.
    descriptions.Items();
}
SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::Step() {
    if (rootsAdded < descriptions.Size()) {
        // One file is read per step, and the same root is tried again on the next step until it
        // needs no more files.
        if (ReadATemplateFileFor(descriptions.Items()[rootsAdded])) {
            return;
        }
        // Moving the description out leaves its slot in the list, so the size, which IsDone and
        // Progress rely on, stays the same.
        Value expanded = ExpandTemplates(std::move(descriptions.Items()[rootsAdded]));
        ++rootsAdded;
        builder->AddNode(expanded);
    } else if (builder->Unread() > 0) {
        builder->ReadNext();
    }
}

bool SceneBuilder::IsDone() const {
    return rootsAdded == descriptions.Size() && builder->Unread() == 0;
}

float SceneBuilder::Progress() const {
    // Making the nodes and reading their fields take about as long as each other.
    const auto share = [](std::size_t done, std::size_t all) {
        return all == 0 ? 1.0F : static_cast<float>(done) / static_cast<float>(all);
    };
    const float made = share(rootsAdded, descriptions.Size());
    // Reading counts as 0 until the last root is made, since each root may still add components
    // and the share would fall back. With all roots made and 5 of 20 components read, the result
    // is (1 + 0.25) / 2 = 0.625.
    const float read = made < 1 ? 0 : share(builder->Components() - builder->Unread(), builder->Components());
    return (made + read) / 2;
}

std::vector<Ref<Node>> SceneBuilder::Take() {
    return builder->Finish();
}

void BuildTemplate(const std::string& key, Ref<Node>& root) {
    SceneBuilder::Builder builder;
    // A node with nothing but a `use` gets the template's own values and its parameters' defaults.
    Value description = ExpandTemplates(Value::Map({{"use", key}}));
    root = builder.AddNode(description);
    // The returned list can be dropped because `root` already refers to the node; emptying the
    // builder keeps its destructor from destroying it.
    builder.Finish();
}

const std::vector<Ref<Node>>& RootsBeingBuilt() {
    return *rootsBeingBuilt;
}

}  // namespace engine
