/*
 * Holds one piece of data as a kind plus a field for each sort of content, and the kind says which
 * field counts. The typed getters check the kind and end in Fail, which puts the file and line in
 * front of the message when the value has them. Lookups are lenient instead: a missing key or
 * index gives a shared null, which in turn reads as an empty list or map, so lookups can be
 * chained.
 */
#include "engine/base/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

const Value& Null() {
    static const Value null;
    return null;
}

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must use up the whole text, so `12px` is no number.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(Kind ofKind, std::int64_t number) : kind(ofKind), integer(number) {}
Value::Value(bool flag) : Value(Kind::Bool, flag ? 1 : 0) {}
// Through its shortest text, so that 0.1F is written as 0.1.
Value::Value(float number) : kind(Kind::Real) {
    ParseWhole(fmt::to_string(number), real);
}
Value::Value(double number) : kind(Kind::Real), real(number) {}
Value::Value(std::string string) : kind(Kind::Text), text(std::move(string)) {}
Value::Value(std::string_view string) : Value(std::string(string)) {}
Value::Value(const char* string) : Value(std::string(string)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The argument is a separate value by the time this one changes, so a value can be replaced by one
// of its own items.
Value& Value::operator=(Value other) noexcept {
    kind = other.kind;
    TakePlaceOf(other);
    integer = other.integer;
    real = other.real;
    text.swap(other.text);
    items.swap(other.items);
    members.swap(other.members);
    return *this;
}

Value Value::List(std::vector<Value> items) {
    Value list(Kind::List, 0);
    list.items = std::move(items);
    return list;
}

Value Value::Map(std::vector<Member> members) {
    Value map = Map();
    map.members = std::move(members);
    return map;
}

Value Value::Map() {
    return {Kind::Map, 0};
}

// Keeps the text beside the parsed number, so `007` is the integer 7 but AsString still gives
// `007`. Whole numbers are tried first; one too large for 64 bits becomes a Real, and `inf` parses
// but stays a Text because it is not finite.
Value Value::Scalar(std::string_view plain) {
    Value value(plain);
    if (plain == "true" || plain == "false") {
        value.kind = Kind::Bool;
        value.integer = plain == "true" ? 1 : 0;
    } else if (ParseWhole(plain, value.integer)) {
        value.kind = Kind::Integer;
    } else if (ParseWhole(plain, value.real) && std::isfinite(value.real)) {
        value.kind = Kind::Real;
    }
    return value;
}

void Value::Expect(Kind wanted, std::string_view description) const {
    if (kind != wanted) {
        Fail(fmt::format("expected {}", description));
    }
}

bool Value::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return integer != 0;
}

int Value::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) {
        Fail("the number is out of range");
    }
    return static_cast<int>(number);
}

std::int64_t Value::AsInt64() const {
    constexpr double LARGEST_EXACT = 0x1p53;
    // A whole Real passes as an integer up to 2^53, beyond which doubles skip whole numbers: 3.0
    // gives 3, while 2.5 goes on to fail below.
    if (kind == Kind::Real && real == std::trunc(real) && std::abs(real) <= LARGEST_EXACT) {
        return static_cast<std::int64_t>(real);
    }
    Expect(Kind::Integer, "a whole number");
    return integer;
}

double Value::AsDouble() const {
    if (kind == Kind::Integer) {
        return static_cast<double>(integer);
    }
    Expect(Kind::Real, "a number");
    return real;
}

std::string Value::AsString() const {
    if (IsList() || IsMap()) {
        Fail("expected a text");
    }
    // A number made in code has no text and is written as JSON, so Value(7) gives `7`; null gives
    // an empty string.
    return IsText() || IsNull() || !text.empty() ? text : ToJson();
}

const std::vector<Value>& Value::Items() const {
    if (!IsNull()) {
        Expect(Kind::List, "a list");
    }
    return items;
}

std::vector<Value>& Value::Items() {
    std::as_const(*this).Items();
    return items;
}

const std::vector<Value::Member>& Value::Members() const {
    if (!IsNull()) {
        Expect(Kind::Map, "a map");
    }
    return members;
}

std::vector<Value::Member>& Value::Members() {
    std::as_const(*this).Members();
    return members;
}

std::size_t Value::Size() const {
    return items.size() + members.size();
}

const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    return found ? *found : Null();
}

const Value& Value::operator[](int index) const {
    return index >= 0 && std::cmp_less(index, items.size()) ? items[index] : Null();
}

// Replaces a known key where it stands, so the order holds, and adds a new one at the end. Null
// turns into a map; any kind but these two fails in Members. The reference lasts until members are
// added or removed.
Value& Value::Set(std::string_view key, Value value) {
    if (Value* found = Find(key)) {
        return *found = std::move(value);
    }
    Members().push_back({std::string(key), std::move(value)});
    kind = Kind::Map;
    return members.back().value;
}

void Value::Erase(std::string_view key) {
    std::erase_if(members, [key](const Member& member) { return member.key == key; });
}

void Value::Push(Value item) {
    Items().push_back(std::move(item));
    kind = Kind::List;
}

std::string Value::Where() const {
    return file ? fmt::format("{}:{}", *file, line) : "";
}

void Value::TakePlaceOf(const Value& other) {
    file = other.file;
    line = other.line;
}

void Value::Fail(std::string_view problem) const {
    throw ContentError(file ? fmt::format("{}: {}", Where(), problem) : std::string(problem));
}

// Numbers compare by value, so 1 equals 1.0, and two integers never pass through double, which
// would blur large ones. Maps must also agree in order. Place and a number's original spelling do
// not count.
bool Value::operator==(const Value& other) const {
    if (IsNumber() && other.IsNumber()) {
        return IsInteger() && other.IsInteger() ? integer == other.integer : AsDouble() == other.AsDouble();
    }
    return kind == other.kind && (!IsBool() || integer == other.integer) && (!IsText() || text == other.text) &&
           items == other.items && members == other.members;
}

}  // namespace engine
