/*
 * Replaces each `use` in a node's description by the body of a template file, fills in the
 * parameters, and lays the description's own keys over the result. Expand and Override call each
 * other, because bodies and added children may hold further uses. Loaded files stay in a shared
 * cache until ForgetTemplateFiles. A second, read-only walk looks for files that are not in the
 * cache yet, so that a caller can load them one by one beforehand; expansion loads whatever that
 * walk did not find.
 */
#include "engine/content/Templates.h"

#include <deque>
#include <set>

#include "engine/content/Fields.h"

namespace engine {
namespace {

// Ends the recursion when a template uses itself, directly or by way of others.
constexpr int DEEPEST_NESTING = 64;

std::map<std::string, Value> files;
/// Those that reading ahead could not read; their expansion says why, and where they are used.
std::set<std::string, std::less<>> unreadable;

const Value& TemplateFile(const std::string& key) {
    if (!files.contains(key)) {
        // A load that throws stores nothing, so a later request tries the file again.
        files.emplace(key, Value::LoadYaml(Assets::FileOf("templates", key, ".yaml")));
    }
    return files.at(key);
}

std::optional<std::string> FirstUnreadInChanges(const Value& changes, int depth);

/// Along the same paths as `Expand`, the first file that it would read and that is not read yet. A template chosen by
/// a parameter is found only by expanding.
std::optional<std::string> FirstUnread(const Value& node, int depth) {
    // Gives up quietly when the nesting is too deep; Expand is the one that reports it.
    if (depth > DEEPEST_NESTING || !node.IsMap()) {
        return std::nullopt;
    }
    if (const Value* use = node.Find("use"); use && use->IsText()) {
        const std::string key = use->AsString();
        // A key with a parameter mark names no file yet. One that is known to be unreadable must
        // be skipped, or it would be returned on every call and the reading ahead would not end.
        if (!key.starts_with('$') && key.find("${") == std::string::npos && !unreadable.contains(key)) {
            if (!files.contains(key)) {
                return key;
            }
            if (std::optional<std::string> inner = FirstUnread(files.at(key), depth + 1)) {
                return inner;
            }
        }
    }
    return FirstUnreadInChanges(node, depth);
}

std::optional<std::string> FirstUnreadInChanges(const Value& changes, int depth) {
    if (const Value* children = changes.Find("children"); children && children->IsList()) {
        for (const Value& child : children->Items()) {
            if (std::optional<std::string> key = FirstUnread(child, depth + 1)) {
                return key;
            }
        }
    }
    // Entries under `with` are changes to existing nodes, so they are searched for added children
    // and deeper `with` maps, but not for a `use` of their own.
    if (const Value* with = changes.Find("with"); with && with->IsMap()) {
        for (const Value::Member& inner : with->Members()) {
            if (!inner.value.IsMap()) {
                continue;
            }
            if (std::optional<std::string> key = FirstUnreadInChanges(inner.value, depth)) {
                return key;
            }
        }
    }
    return std::nullopt;
}

/// "$name" takes the parameter's whole value, and "${name}" its text.
void Substitute(Value& value, const Value& parameters) {
    if (value.IsList()) {
        for (Value& item : value.Items()) {
            Substitute(item, parameters);
        }
    } else if (value.IsMap()) {
        for (Value::Member& member : value.Members()) {
            Substitute(member.value, parameters);
        }
    } else if (std::string text = value.AsString(); text.starts_with('$') && parameters.Has(text.substr(1))) {
        // Takes the value as it is, so a parameter can pass a whole list or map. A "$name" that
        // matches no parameter stays as written.
        value = parameters[text.substr(1)];
    } else if (text.find("${") != std::string::npos) {
        for (const auto& [name, parameter] : parameters.Members()) {
            const std::string mark = "${" + name + "}";
            for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos;) {
                text.replace(at, mark.size(), parameter.AsString());
                // Goes on behind the inserted text, so that a parameter whose text contains its
                // own mark is not replaced without end.
                at += parameter.AsString().size();
            }
        }
        Value replaced = Value::Scalar(text);
        replaced.TakePlaceOf(value);
        value = replaced;
    }
}

/// The nearest descendant with that name, then onward for each further name of the path.
Value* FindInside(Value& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (std::deque<Value*> queue{&node}; !queue.empty(); queue.pop_front()) {
        Value* children = queue.front()->Find("children");
        if (!children) {
            continue;
        }
        for (Value& child : children->Items()) {
            if (child["name"].AsString() == path.substr(0, slash)) {
                // A match from which the rest of the path leads nowhere does not end the search:
                // for "A/B" with two nodes A, of which only the farther holds a B, that B is
                // found.
                if (Value* found =
                        slash == std::string_view::npos ? &child : FindInside(child, path.substr(slash + 1))) {
                    return found;
                }
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

Value Expand(Value node, int depth);

/// Takes what it applies out of `changes`.
void Override(Value& node, Value& changes, int depth) {
    for (auto& [key, change] : changes.Members()) {
        if (key == "children") {
            // Children are added behind the template's own and do not replace them; `with` is the
            // way to change an existing one.
            Value& children = node.Has(key) ? *node.Find(key) : node.Set(key, Value::List());
            for (Value& child : change.Items()) {
                children.Push(Expand(std::move(child), depth + 1));
            }
        } else if (IsComponentKey(key) && change == Value("remove")) {
            node.Erase(key);
        } else if ((IsComponentKey(key) || key == "rect") && node.Has(key)) {
            // Merges field by field, so {a: 1, b: 2} changed by {b: 3} becomes {a: 1, b: 3}. Keys
            // other than components and the rect are replaced whole.
            for (auto& [field, value] : change.Members()) {
                node.Find(key)->Set(field, std::move(value));
            }
        } else if (key != "with") {
            node.Set(key, std::move(change));
        }
    }
    // Comes last, so that a path may also lead to a child added in the loop above.
    if (Value* with = changes.Find("with")) {
        for (auto& [path, innerChanges] : with->Members()) {
            Value* inner = FindInside(node, path);
            if (!inner) {
                innerChanges.Fail("there is no node '" + path + "' inside");
            }
            Override(*inner, innerChanges, depth);
        }
    }
}

Value Expand(Value node, int depth) {
    if (depth > DEEPEST_NESTING) {
        node.Fail("a template uses itself");
    }
    // Without a `use`, the node is laid over this empty map, which expands its children on the
    // way.
    Value expanded = Value::Map();
    if (const Value* use = node.Find("use")) {
        const std::string key = use->AsString();
        Value body;
        FieldReader::At(*use, [&] { body = TemplateFile(key); });
        Value parameters;
        if (Value* declared = body.Find("params")) {
            parameters = std::move(*declared);
            body.Erase("params");
        }
        // Only declared parameters are taken from the node. With params {size: 1}, a node {size:
        // 2, tag: T} passes 2 into the body, while its tag remains an override.
        for (auto& [name, parameter] : parameters.Members()) {
            if (Value* given = node.Find(name)) {
                parameter = std::move(*given);
                node.Erase(name);
            }
        }
        node.Erase("use");
        // Done before the body is expanded, so that a parameter can choose the template of a
        // nested `use`.
        Substitute(body, parameters);
        if (!body.Has("name")) {
            // The key "ui/Button" gives the name "Button". As it is set before the inner
            // expansion, it wins over the name of a template that this one uses.
            body.Set("name", std::filesystem::path(key).filename().string());
        }
        expanded = Expand(std::move(body), depth + 1);
    }
    // The node's own keys are applied last and so win over the template's.
    Override(expanded, node, depth);
    return expanded;
}

}  // namespace

Value ExpandTemplates(Value node) {
    return Expand(std::move(node), 0);
}
bool ReadATemplateFileFor(const Value& node) {
    const std::optional<std::string> key = FirstUnread(node, 0);
    if (key) {
        try {
            TemplateFile(*key);
        } catch (const ContentError&) {
            unreadable.insert(*key);
        }
    }
    // Also true after a failed load: the key is now marked, so the next call moves on to another
    // file.
    return key.has_value();
}

void ForgetTemplateFiles() {
    files.clear();
    // Gives files that failed before another try.
    unreadable.clear();
}

}  // namespace engine
