/*
 * Reads the piece number out of a part label and lays a record out as text, one field to a line.
 */
#include "monster/records/DataMonster.h"

#include <charconv>

namespace zibbo {

int DataMonster::PartToInt(std::string_view label) {
    const std::string_view digits = label.substr(0, label.find('_'));
    int number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // Both tests are needed: "12a_x" parses as 12 but stops before the end of "12a", while "_x"
    // has no digits to parse.
    if (error != std::errc{} || end != digits.end()) {
        throw std::invalid_argument(fmt::format("The part label '{}' does not begin with its number", label));
    }
    return number;
}

std::string DataMonster::ToString() const {
    return fmt::format(
        "Name: {}\nLevel: {}\nVoice: {}\nExperience: {}\n"
        "Head: {}\nBody: {}\nRArm: {}\nLArm: {}\nRLeg: {}\nLLeg: {}\n",
        name, level, voice, experience, head, body, r_arm, l_arm, r_leg, l_leg);
}

}  // namespace zibbo
