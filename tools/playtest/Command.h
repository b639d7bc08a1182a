#pragma once

#include "core/Game.h"

namespace zibbo::playtest {

/// One line of a script: a name and its arguments. A missing or malformed argument throws.
class Command {
public:
    /// Words are split on spaces, double quotes group them, and `#` starts a comment.
    explicit Command(std::string_view line);

    bool IsEmpty() const { return words.empty(); }
    const std::string& Name() const { return words.at(0); }

    /// Arguments count from 1.
    bool Has(std::size_t index) const { return index < words.size(); }
    const std::string& Word(std::size_t index) const;
    /// That argument and all after it.
    std::string Rest(std::size_t index) const;
    bool IsNumber(std::size_t index) const;
    float Number(std::size_t index) const;
    float Number(std::size_t index, float fallback) const { return Has(index) ? Number(index) : fallback; }
    /// Two arguments with y running down, as a point of the screen.
    Vec2 Point(std::size_t index) const { return {Number(index), Screen::Height() - Number(index + 1)}; }
    /// True for the first of the two words, false for the second.
    bool Choice(std::size_t index, std::string_view yes, std::string_view no) const;

private:
    std::vector<std::string> words;
};

}  // namespace zibbo::playtest
