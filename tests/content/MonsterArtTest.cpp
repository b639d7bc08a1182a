/*
 * Scans the text of each monster SVG for paint values and checks them against a short list of
 * blacks and whites.
 */
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

// Paint can only darken a piece, so a colour in its drawing could never be painted away.
TEST(Content, MonsterPiecesAreOnlyBlackAndWhite) {
    // Matches attributes and styles alike: both fill="#fff" and fill:#fff capture #fff. The
    // comparison is exact, so #FFF would be refused.
    const std::regex paint(R"((?:fill|stroke|color)\s*(?:=\s*["']|:)\s*([^"';}\s]+))");
    const std::set<std::string> allowed{"none", "#000", "#000000", "black", "#fff", "#ffffff", "white"};
    const std::filesystem::path assets = engine::Paths::Assets();

    int paints = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "art/monsters")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string svg(std::istreambuf_iterator<char>(file), {});
        for (std::sregex_iterator match(svg.begin(), svg.end(), paint), end; match != end; ++match) {
            EXPECT_TRUE(allowed.contains(match->str(1))) << entry.path() << " uses " << match->str(1);
            ++paints;
        }
    }
    // Without this, a moved folder of drawings or a pattern that matches nothing would let the
    // test pass.
    EXPECT_GT(paints, 0) << "no piece was checked";
}

}  // namespace
