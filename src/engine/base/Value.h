#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Data that is not what it should be. For an authored file the message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON or YAML tree. Maps keep their order, and what was read from a file remembers where.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };
    struct Member;

    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    template <std::integral T>
    Value(T number) : Value(Kind::Integer, static_cast<std::int64_t>(number)) {}
    Value(float number);
    Value(double number);
    Value(std::string string);
    Value(std::string_view string);
    Value(const char* string);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value List(std::vector<Value> items = {});
    /// `Value::Map({{"id", 7}, {"name", "Zoë"}})`
    static Value Map(std::vector<Member> members);
    static Value Map();

    /// All of these throw ContentError.
    static Value ParseJson(std::string_view json);
    static Value ParseYaml(const std::string& yaml, const std::string& fileName = "text");
    static Value LoadYaml(const std::filesystem::path& file);
    /// What the text would mean in YAML without quotes.
    static Value Scalar(std::string_view plain);
    std::string ToJson(bool pretty = false) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Integer; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// These fail on a value of another kind, except that any scalar is a string, as it was written.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    std::string AsString() const;
    /// Null counts as an empty list or map.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Of a list or a map; otherwise 0.
    std::size_t Size() const;
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    /// Null when there is no such member or item.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](int index) const;

    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Push(Value item);

    /// "file:line", or empty.
    std::string Where() const;
    void TakePlaceOf(const Value& other);
    /// Throws a ContentError that names this value's place.
    [[noreturn]] void Fail(std::string_view problem) const;

    bool operator==(const Value& other) const;

private:
    friend class YamlReader;

    Value(Kind kind, std::int64_t integer);
    void Expect(Kind wanted, std::string_view description) const;

    Kind kind = Kind::Null;
    int line = 0;
    const std::string* file = nullptr;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Member> members;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

}  // namespace engine
