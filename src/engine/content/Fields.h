#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/content/Assets.h"

/// Lists a class's fields once, for loading, copying, JSON and inspection. A field type of your own has the members
/// `void Read(const Value&, FieldReader&)` and `Value Write() const`.
#define FIELDS(...)                                            \
    friend struct ::engine::FieldAccess;                       \
    template <class FieldVisitor>                              \
    void VisitFields(FieldVisitor& fieldVisitor) {             \
        fieldVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

/// The base class's fields, then these.
#define FIELDS_WITH(Base, ...)                                 \
    friend struct ::engine::FieldAccess;                       \
    template <class FieldVisitor>                              \
    void VisitFields(FieldVisitor& fieldVisitor) {             \
        fieldVisitor.template VisitBase<Base>(*this);          \
        fieldVisitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

namespace engine {

/// Content is strict, and names enumerations. JSON ignores unknown members, and numbers enumerations. Its plain flavour
/// has neither nulls nor maps; its general one has both, and matches names in any case.
enum class Format { Content, PlainJson, GeneralJson };

/// From each node and component of an original to its twin in a copy.
using Twins = std::map<const Object*, Object*>;

// Declared early because Field::Type takes a reader, while the reader's own interface takes
// Fields.
class FieldReader;

/// One field of one object.
struct Field {
    // The operations on a field whose C++ type has been erased. One constant table exists for each
    // type, and fields of that type share it.
    struct Type {
        void (*read)(void* field, const Value& value, FieldReader& reader);
        Value (*write)(const void* field, Format format);
        // Plain assignment: a copied Ref still points into the original until `relink` runs, and a
        // copied shared_ptr shares its object with the original.
        void (*copy)(void* to, const void* from);
        void (*relink)(void* field, const Twins& twins);
    };

    std::string_view name;
    // Points into the object that was listed, so a Field must not be used after that object is
    // destroyed or moved.
    void* address;
    const Type* type;
};
using Fields = std::vector<Field>;

// The field macros befriend this struct, so it can reach a VisitFields that is private. The
// trailing return type makes Visit drop out for a class without one, which is what lets Record and
// VisitBase test for it.
struct FieldAccess {
    template <class T, class Visitor>
    static auto Visit(T& object, Visitor& visitor) -> decltype(object.VisitFields(visitor)) {
        object.VisitFields(visitor);
    }
};

template <class T>
Value ToValue(const T& field, Format format = Format::Content);
template <class T>
void Relink(T& field, const Twins& twins);

/// Fills fields from values, or throws ContentError.
class FieldReader {
public:
    /// References are looked up from `origin`.
    explicit FieldReader(Format readAs = Format::Content, Ref<Node> origin = {})
        : format(readAs), from(std::move(origin)) {}

    template <class T>
    void Read(const Value& value, T& field);
    // Starts from a value-initialised T, so whatever the value leaves out keeps the default of the
    // type and not an earlier content.
    template <class T>
    T Read(const Value& value) {
        T field{};
        Read(value, field);
        return field;
    }
    void ReadFields(const Value& map, const Fields& fields);

    /// The nearest node that `path` names and in which `pick` finds something; returns that.
    Object* Resolve(const Value& place, std::string_view path, std::string_view wanted,
                    const std::function<Object*(Node&)>& pick) const;
    /// Runs `load`, and puts the value's place before the message of its failure.
    static void At(const Value& place, const std::function<void()>& load);

private:
    // `Read` picks these by testing whether the call compiles. They take non-const references, so
    // an int or a float cannot convert its way into the bool overload.
    static void ReadBasic(const Value& value, Vec2& field);
    static void ReadBasic(const Value& value, Vec3& field);
    static void ReadBasic(const Value& value, Rect& field);
    static void ReadBasic(const Value& value, Color& field);
    static void ReadBasic(const Value& value, std::string& field);
    static void ReadBasic(const Value& value, Value& field);
    static void ReadBasic(const Value& value, bool& field);
    /// JSON from a server may hold a number as text.
    Value Number(const Value& value) const;

    Format format;
    // May be empty; then only "template:" paths can be resolved.
    Ref<Node> from;
};

namespace detail {

// True when T is an instance of the given template, whatever its arguments: IS<std::vector<int>,
// std::vector> holds, IS<int, std::vector> does not.
template <class T, template <class...> class Template>
constexpr bool IS = false;
template <template <class...> class Template, class... Args>
constexpr bool IS<Template<Args...>, Template> = true;

// Each function casts the address back to T, so a table must only be paired with the address of a
// T. FieldLister takes both from the same member.
template <class T>
constexpr Field::Type FIELD_TYPE{
    [](void* field, const Value& value, FieldReader& reader) { reader.Read(value, *static_cast<T*>(field)); },
    [](const void* field, Format format) { return ToValue(*static_cast<const T*>(field), format); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* field, const Twins& twins) { Relink(*static_cast<T*>(field), twins); }};

struct FieldLister {
    // The comma fold runs from left to right, and each Append uses up one name, so the names and
    // the members stay in step. An empty list appends nothing.
    template <class... T>
    void operator()([[maybe_unused]] std::string_view names, T&... members) {
        (Append(names, &members, FIELD_TYPE<T>), ...);
    }
    template <class Base, class Derived>
    void VisitBase(Derived& object) {
        // A base class that lists no fields is passed over, so FIELDS_WITH also accepts such a
        // base.
        if constexpr (requires(Base& base) { FieldAccess::Visit(base, *this); }) {
            FieldAccess::Visit(static_cast<Base&>(object), *this);
        }
    }
    /// Takes the first of the comma-separated names.
    void Append(std::string_view& names, void* address, const Field::Type& type);

    Fields fields;
};

Value WriteBasic(Vec2 field, Format format);
Value WriteBasic(Vec3 field, Format format);
Value WriteBasic(const Rect& field, Format format);
Value WriteBasic(const Color& field, Format format);

}  // namespace detail

template <class T>
concept Record = requires(T& object, detail::FieldLister& lister) { FieldAccess::Visit(object, lister); };

template <class T>
Fields FieldsOf(T& object) {
    detail::FieldLister lister;
    // Going through VisitBase gives an empty list, and not a compile error, for a class without
    // fields.
    lister.VisitBase<T>(object);
    return std::move(lister.fields);
}

Value WriteFields(const Fields& fields, Format format);

template <class T>
void FieldReader::Read(const Value& value, T& field) {
    using detail::IS;
    // The order of these branches matters. A type's own Read comes first, and ReadBasic takes bool
    // before the integral branch could treat it as a number.
    if constexpr (requires { field.Read(value, *this); }) {
        field.Read(value, *this);
    } else if constexpr (requires { ReadBasic(value, field); }) {
        ReadBasic(value, field);
    } else if constexpr (std::is_enum_v<T>) {
        const std::optional<T> named = ParseEnum<T>(value.AsString());
        // A name is tried first and a number second, in every format, although writing uses names
        // for content and numbers for JSON.
        if (!named && !value.IsInteger()) {
            value.Fail("expected a member of " + ClassName(typeid(T)) + ", not '" + value.AsString() + "'");
        }
        field = named ? *named : static_cast<T>(value.AsInt());
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = Number(value).AsInt64();
        // Checked before the cast, which would wrap: 300 for an 8-bit unsigned field fails here
        // instead of becoming 44.
        if (!std::in_range<T>(number)) {
            value.Fail("the number is out of range");
        }
        field = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        field = static_cast<T>(Number(value).AsDouble());
    } else if constexpr (Record<T>) {
        // Reads into the existing object, so fields that the map does not mention keep their
        // present values.
        ReadFields(value, FieldsOf(field));
    } else if (value.IsNull()) {
        // Every type handled below is reset by a null: containers become empty and references and
        // pointers null. Numbers, enumerations and records were dealt with above and never get
        // here.
        field = T();
    } else if constexpr (IS<T, std::vector>) {
        // A list in content replaces the default items and does not add to them.
        field.clear();
        for (const Value& item : value.Items()) {
            field.push_back(Read<typename T::value_type>(item));
        }
    } else if constexpr (IS<T, std::map>) {
        field.clear();
        for (const auto& [key, item] : value.Members()) {
            // Keys arrive as text. For a key type other than string, Scalar lets "3" be read as a
            // number. The key then takes the item's place, so that an error in it can be located.
            Value name = std::is_same_v<typename T::key_type, std::string> ? Value(key) : Value::Scalar(key);
            name.TakePlaceOf(item);
            Read(item, field[Read<typename T::key_type>(name)]);
        }
    } else if constexpr (IS<T, std::optional>) {
        field = Read<typename T::value_type>(value);
    } else if constexpr (std::is_same_v<T, Ref<Node>>) {
        // Any node on the path will do, so `pick` returns the node itself.
        field = static_cast<Node*>(Resolve(value, value.AsString(), "node", [](Node& node) { return &node; }));
    } else if constexpr (IS<T, Ref>) {
        using Target = std::remove_reference_t<decltype(*field)>;
        // Here `pick` gives null for a node without the wanted class, so the search goes on to a
        // farther node with the same path.
        const Ref<Object> found = Resolve(value, value.AsString(), ClassName(typeid(Target)),
                                          [](Node& node) { return node.Get<Target>().GetObject(); });
        field = found.As<Target>();
    } else if constexpr (std::is_base_of_v<Asset, typename T::element_type>) {
        using Target = T::element_type;
        At(value, [&] {
            // A map defines an asset on the spot, with Target as its class unless it names a type;
            // anything else is taken as the key of an asset. Cast throws when the asset is of
            // another class.
            field = value.IsMap() ? Assets::Cast<Target>(Assets::FromValue(value, typeid(Target)))
                                  : Assets::Get<Target>(value.AsString());
        });
    } else {
        // Makes a new object each time, so one that the old pointer shared with others is not
        // altered.
        field = std::make_shared<typename T::element_type>();
        Read(value, *field);
    }
}

template <class T>
Value ToValue(const T& field, Format format) {
    using detail::IS;
    if constexpr (requires { field.Write(); }) {
        return field.Write();
    } else if constexpr (std::is_enum_v<T>) {
        return format == Format::Content ? Value(EnumName(field)) : Value(static_cast<int>(field));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Value>) {
        return field;
    } else if constexpr (Record<T>) {
        // The field list needs a mutable object, but writing only reads through the addresses, so
        // casting const away changes nothing.
        return WriteFields(FieldsOf(const_cast<T&>(field)), format);
    } else if constexpr (IS<T, std::vector>) {
        Value list = Value::List();
        for (const typename T::value_type& item : field) {
            list.Push(ToValue(item, format));
        }
        return list;
    } else if constexpr (IS<T, std::map>) {
        Value map = Value::Map();
        for (const auto& [key, item] : field) {
            // The key is converted in the default content format, so enumeration keys are written
            // as names even in JSON.
            map.Set(ToValue(key).AsString(), ToValue(item, format));
        }
        // Plain JSON has no maps, so the result is null and WriteFields then omits the member.
        return format == Format::PlainJson ? Value() : map;
    } else if constexpr (IS<T, Ref>) {
        return field ? Value(field.GetObject()->Describe()) : Value();
    } else if constexpr (IS<T, std::optional> || IS<T, std::shared_ptr>) {
        using Target = std::remove_cvref_t<decltype(*field)>;
        if constexpr (std::is_base_of_v<Asset, Target>) {
            // An asset is written as its key, not its contents.
            return field ? Value(static_cast<const Asset&>(*field).Key()) : Value();
        } else if (field) {
            return ToValue(*field, format);
        } else {
            // A record that holds its own kind would never end.
            return format == Format::PlainJson && IS<T, std::optional> ? ToValue(Target{}, format) : Value();
        }
    } else {
        return detail::WriteBasic(field, format);
    }
}

/// Points the references that lead into an original at its copy.
template <class T>
void Relink(T& field, const Twins& twins) {
    using detail::IS;
    // A shared_ptr matches no branch here. Its object is shared with the original after the copy,
    // so relinking inside it would change the original as well.
    if constexpr (requires { field.Relink(twins); }) {
        field.Relink(twins);
    } else if constexpr (IS<T, Ref>) {
        // References to objects outside the copied part have no twin and keep their target.
        if (const auto twin = twins.find(field.GetObject()); twin != twins.end()) {
            field = Ref<Object>(twin->second).As<std::remove_reference_t<decltype(*field)>>();
        }
    } else if constexpr (Record<T>) {
        for (const Field& member : FieldsOf(field)) {
            member.type->relink(member.address, twins);
        }
    } else if constexpr (IS<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
        // The items of a vector<bool> are proxies that `auto&` cannot bind to, and they hold no
        // references anyway.
        for (auto& item : field) {
            Relink(item, twins);
        }
    } else if constexpr (IS<T, std::map>) {
        for (auto& entry : field) {
            // Only the mapped values are relinked, because the keys of a map are const.
            Relink(entry.second, twins);
        }
    } else if constexpr (IS<T, std::optional>) {
        if (field) {
            Relink(*field, twins);
        }
    }
}

}  // namespace engine
