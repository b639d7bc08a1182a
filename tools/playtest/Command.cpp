/*
 * Splits one script line into words when it is built, and hands them out later as text, numbers or
 * choices, with an exception for whatever is missing or malformed.
 */
#include "Command.h"

#include <iomanip>
#include <sstream>

namespace zibbo::playtest {

Command::Command(std::string_view line) {
    std::istringstream stream{std::string(line)};
    // A `#` counts as a comment just where a word would begin, so `a#b` stays one word. An empty
    // pair of quotes still makes a word.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
}

const std::string& Command::Word(std::size_t index) const {
    if (!Has(index)) {
        throw std::runtime_error(fmt::format("{} needs more arguments", Name()));
    }
    return words[index];
}

std::string Command::Rest(std::size_t index) const {
    return Word(index) + (Has(index + 1) ? " " + Rest(index + 1) : "");
}
bool Command::IsNumber(std::size_t index) const {
    return Has(index) && Value::Scalar(words[index]).IsNumber();
}

float Command::Number(std::size_t index) const {
    if (!IsNumber(index)) {
        // For a missing argument Word() throws first, so the message is then the one about too few
        // arguments.
        throw std::runtime_error(fmt::format("expected a number, not '{}'", Word(index)));
    }
    return Value::Scalar(words[index]).AsFloat();
}

bool Command::Choice(std::size_t index, std::string_view yes, std::string_view no) const {
    if (Word(index) != yes && Word(index) != no) {
        throw std::runtime_error(fmt::format("expected {} or {}, not '{}'", yes, no, Word(index)));
    }
    return Word(index) == yes;
}

}  // namespace zibbo::playtest
