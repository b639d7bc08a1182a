/*
 * Turns values into C++ fields and back, and finds the nodes that references name. ReadFields
 * matches the keys of a map to a class's field list and hands each value to the field's own read
 * function, which may come back here for nested records, basic types or references. Resolve
 * searches outward from the reader's origin, and WriteFields goes the other way, from field list
 * to map. The format decides how strict reading is and what shape the written values have.
 */
#include "engine/content/Fields.h"

#include <fmt/format.h>
#include <strings.h>

#include <deque>

#include "engine/content/NodeBuilder.h"

namespace engine {
namespace {

constexpr std::string_view TEMPLATE_PREFIX = "template:";

/// Content writes a list, of which the first `fewest` are needed; JSON writes a map.
void ReadNumbers(const Value& value, std::span<const char* const> names, std::size_t fewest, std::span<float> numbers) {
    // Only lists are checked for size. With `fewest` 2 and three names, [1, 2] passes and the
    // third number becomes 0; a member missing from a map becomes 0 too.
    if (!value.IsMap() && (value.Size() < fewest || value.Size() > names.size())) {
        value.Fail(fmt::format("expected [{}]", fmt::join(names, ", ")));
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        const Value& number = value.IsMap() ? value[names[index]] : value[static_cast<int>(index)];
        numbers[index] = number.IsNull() ? 0 : number.AsFloat();
    }
}

Value WriteNumbers(std::span<const char* const> names, std::initializer_list<float> numbers, Format format) {
    Value written;
    auto name = names.begin();
    for (const float number : numbers) {
        // Names are used up only for JSON. The loop follows the numbers, so a Vec2 writes x and y
        // and never reaches the third axis.
        format == Format::Content ? written.Push(number) : (void)written.Set(*name++, number);
    }
    return written;
}

constexpr std::array AXES{"x", "y", "z"};
constexpr std::array SIDES{"x", "y", "width", "height"};
constexpr std::array CHANNELS{"r", "g", "b", "a"};

/// Breadth first, so that the nearest wins. `searched` has been looked through already.
Object* Search(std::deque<Ref<Node>> queue, const Node* searched, const std::function<Object*(Node&)>& pick) {
    for (; !queue.empty(); queue.pop_front()) {
        // Skips the whole subtree, since its children are not queued either.
        if (queue.front() == searched) {
            continue;
        }
        if (Object* found = pick(*queue.front())) {
            return found;
        }
        queue.insert(queue.end(), queue.front()->Children().begin(), queue.front()->Children().end());
    }
    return nullptr;
}

Object* SearchOutward(const Ref<Node>& origin, const std::function<Object*(Node&)>& pick) {
    const Node* searched = nullptr;
    // Each scope is searched below before it is tried itself, then the search moves to its parent.
    // For an origin B with a sibling C under A, the order is: below B, B, C and what is below it,
    // then A.
    for (Ref<Node> scope = origin; scope; searched = scope.Get(), scope = scope->Parent()) {
        if (Object* below = Search({scope->Children().begin(), scope->Children().end()}, searched, pick)) {
            return below;
        }
        if (Object* itself = pick(*scope)) {
            return itself;
        }
    }
    // The topmost scope may itself be one of these roots, so it is passed as searched. Without an
    // origin nothing is found, not even here.
    return origin ? Search({RootsBeingBuilt().begin(), RootsBeingBuilt().end()}, searched, pick) : nullptr;
}

}  // namespace

void FieldReader::ReadFields(const Value& map, const Fields& fields) {
    for (const auto& [key, value] : map.Members()) {
        auto field = std::ranges::find(fields, key, &Field::name);
        // An exact match is preferred; only general JSON falls back to comparing without case. The
        // sizes are compared first because the names are views with no terminator of their own.
        if (field == fields.end() && format == Format::GeneralJson) {
            field = std::ranges::find_if(fields, [&key](const Field& candidate) {
                return candidate.name.size() == key.size() &&
                       strncasecmp(candidate.name.data(), key.data(), key.size()) == 0;
            });
        }
        // A JSON null leaves the field as it was, like a key that is absent. In content a null
        // reaches the field's reader, which may reset the field.
        if (field != fields.end() && (format == Format::Content || !value.IsNull())) {
            field->type->read(field->address, value, *this);
        } else if (format == Format::Content) {
            std::vector<std::string_view> names;
            std::ranges::transform(fields, std::back_inserter(names), &Field::name);
            value.Fail(fmt::format("there is no field '{}'; expected one of: {}", key, fmt::join(names, ", ")));
        }
    }
}

Object* FieldReader::Resolve(const Value& place, std::string_view path, std::string_view wanted,
                             const std::function<Object*(Node&)>& pick) const {
    Object* found = nullptr;
    if (path.starts_with(TEMPLATE_PREFIX)) {
        // Only the template's root is offered to `pick`, not the nodes below it.
        At(place, [&] { found = pick(*Assets::Template(std::string(path.substr(TEMPLATE_PREFIX.size())))); });
    } else if (from && (path == "." || (path == ".." && from->Parent()))) {
        found = pick(path == "." ? *from : *from->Parent());
    } else {
        // A node that matches the path but gives `pick` nothing does not end the search. A ".." at
        // a root without a parent also ends up here.
        found = SearchOutward(from, [&](Node& node) { return node.MatchesPath(path) ? pick(node) : nullptr; });
    }
    if (!found) {
        place.Fail(fmt::format("expected a {} at '{}'", wanted, path));
    }
    return found;
}

void FieldReader::At(const Value& place, const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        // Such a message already names a place, which lies nearer to the fault, so it is passed on
        // unchanged instead of gaining a second place.
        if (std::string_view(error.what()).find(".yaml:") != std::string_view::npos) {
            throw;
        }
        place.Fail(error.what());
    }
}

void FieldReader::ReadBasic(const Value& value, Vec2& field) {
    std::array<float, 2> numbers{};
    // Offering two names makes a third number an error: [1, 2, 3] fails for a Vec2.
    ReadNumbers(value, std::span(AXES).first(2), 2, numbers);
    field = {numbers[0], numbers[1]};
}

void FieldReader::ReadBasic(const Value& value, Vec3& field) {
    std::array<float, 3> numbers{};
    ReadNumbers(value, AXES, 2, numbers);
    field = {numbers[0], numbers[1], numbers[2]};
}

void FieldReader::ReadBasic(const Value& value, Rect& field) {
    std::array<float, 4> numbers{};
    ReadNumbers(value, SIDES, 4, numbers);
    field = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void FieldReader::ReadBasic(const Value& value, Color& field) {
    if (value.IsMap()) {
        std::array<float, 4> numbers{};
        // Absent channels become 0, alpha included, so a map without "a" gives a fully transparent
        // colour.
        ReadNumbers(value, CHANNELS, 4, numbers);
        field = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if (const std::optional<Color> color = Color::Parse(value.AsString())) {
        field = *color;
    } else {
        value.Fail(R"(expected "#rrggbb", "#rrggbbaa" or a name of the palette)");
    }
}

void FieldReader::ReadBasic(const Value& value, std::string& field) {
    field = value.AsString();
}
void FieldReader::ReadBasic(const Value& value, Value& field) {
    field = value;
}
void FieldReader::ReadBasic(const Value& value, bool& field) {
    field = value.AsBool();
}

Value FieldReader::Number(const Value& value) const {
    return format == Format::GeneralJson && value.IsText() ? Value::Scalar(value.AsString()) : value;
}

void detail::FieldLister::Append(std::string_view& names, void* address, const Field::Type& type) {
    // Walks the text of the macro's arguments. "speed, name" yields "speed" and leaves ", name";
    // the next call skips the separator and yields "name". The views point into a string literal,
    // so they outlast the lister.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    fields.push_back({name, address, &type});
}

Value detail::WriteBasic(Vec2 field, Format format) {
    return WriteNumbers(AXES, {field.x, field.y}, format);
}
Value detail::WriteBasic(Vec3 field, Format format) {
    return WriteNumbers(AXES, {field.x, field.y, field.z}, format);
}
Value detail::WriteBasic(const Rect& field, Format format) {
    return WriteNumbers(SIDES, {field.x, field.y, field.width, field.height}, format);
}
Value detail::WriteBasic(const Color& field, Format format) {
    return format == Format::Content ? Value(field.ToHex())
                                     : WriteNumbers(CHANNELS, {field.r, field.g, field.b, field.a}, format);
}

Value WriteFields(const Fields& fields, Format format) {
    Value map = Value::Map();
    for (const Field& field : fields) {
        // Plain JSON has no nulls, so the member is left out altogether.
        if (Value value = field.type->write(field.address, format); format != Format::PlainJson || !value.IsNull()) {
            map.Set(field.name, std::move(value));
        }
    }
    return map;
}

}  // namespace engine
