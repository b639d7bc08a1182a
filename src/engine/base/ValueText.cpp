// Values to and from JSON and YAML.

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/base/Value.h"

namespace engine {
namespace {

using JsonTree = nlohmann::ordered_json;

// Bounds the recursion of FromTree, which counts the root as 0, so a value 200 levels below it
// still passes.
constexpr int DEEPEST_NESTING = 200;

Value FromTree(const JsonTree& tree, int depth) {
    if (depth > DEEPEST_NESTING) {
        throw ContentError("the JSON is nested too deeply");
    }
    if (tree.is_structured()) {
        Value value = tree.is_array() ? Value::List() : Value::Map();
        for (const auto& entry : tree.items()) {
            if (tree.is_array()) {
                value.Push(FromTree(entry.value(), depth + 1));
            } else {
                value.Set(entry.key(), FromTree(entry.value(), depth + 1));
            }
        }
        return value;
    }
    if (tree.is_number()) {
        return tree.is_number_float() ? Value(tree.get<double>()) : Value(tree.get<std::int64_t>());
    }
    if (tree.is_string()) {
        return tree.get<std::string>();
    }
    return tree.is_boolean() ? Value(tree.get<bool>()) : Value();
}

// Goes by kind and not by spelling, so a YAML `007` comes out as 7.
JsonTree ToTree(const Value& value) {
    JsonTree tree;
    switch (value.GetKind()) {
        case Value::Kind::Null: break;
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Integer: return value.AsInt64();
        case Value::Kind::Real: return value.AsDouble();
        case Value::Kind::Text: return value.AsString();
        case Value::Kind::List:
            // Set before the loop, since an empty list would otherwise be written as null.
            tree = JsonTree::array();
            for (const Value& item : value.Items()) {
                tree.push_back(ToTree(item));
            }
            break;
        case Value::Kind::Map:
            tree = JsonTree::object();
            for (const auto& [key, member] : value.Members()) {
                tree[key] = ToTree(member);
            }
            break;
    }
    return tree;
}

}  // namespace

// Turns a YAML tree into Values and stamps each with its file and line, from which Fail builds its
// messages.
class YamlReader {
public:
    explicit YamlReader(const std::string& fileName) {
        static std::set<std::string> names;
        // Values keep a bare pointer to the name and may outlive the reader. The set is never
        // emptied and its entries never move, so the pointer stays good, and reading a file again
        // reuses its entry.
        file = &*names.insert(fileName).first;
    }

    Value Read(const YAML::Node& node) const {
        Value value;
        if (node.IsScalar()) {
            // yaml-cpp tags a quoted scalar `!`, so `"7"` stays a text while a plain 7 becomes an
            // integer.
            const bool quoted = node.Tag() == "!";
            value = quoted ? Value(node.Scalar()) : Value::Scalar(node.Scalar());
        } else if (node.IsSequence()) {
            value = Value::List();
            for (const YAML::Node& item : node) {
                value.Push(Read(item));
            }
        } else if (node.IsMap()) {
            value = Value::Map();
            for (const auto& entry : node) {
                // Keys are compared as written, so `1` and `01` are two keys, while `1` and `"1"`
                // clash.
                const Value key = Read(entry.first);
                if (value.Has(key.AsString())) {
                    key.Fail(fmt::format("'{}' is written twice", key.AsString()));
                }
                value.Set(key.AsString(), Read(entry.second)).TakePlaceOf(key);
            }
        }
        value.file = file;
        // yaml-cpp counts lines from 0.
        value.line = node.Mark().line + 1;
        return value;
    }

private:
    const std::string* file;
};

Value Value::ParseJson(std::string_view json) {
    try {
        return FromTree(JsonTree::parse(json), 0);
    } catch (const JsonTree::exception& error) {
        throw ContentError(error.what());
    }
}

std::string Value::ToJson(bool pretty) const {
    // Non-ASCII letters are kept as they are, and bytes that are not valid UTF-8 are replaced,
    // where dump would by default throw.
    return ToTree(*this).dump(pretty ? 4 : -1, ' ', false, JsonTree::error_handler_t::replace);
}

Value Value::ParseYaml(const std::string& yaml, const std::string& fileName) {
    try {
        return YamlReader(fileName).Read(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

Value Value::LoadYaml(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) {
        throw ContentError(file.string() + ": cannot be read");
    }
    std::ostringstream yaml;
    yaml << stream.rdbuf();
    return ParseYaml(yaml.str(), file.string());
}

}  // namespace engine
