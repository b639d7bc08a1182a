#include "engine/render/Display.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

/// An environment variable set or cleared for one test, and put back as it was.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        if (const char* was = std::getenv(name)) before = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

/// Writes to a pipe that nobody reads any more, as to a display that has hung up. Says whether it was written.
bool WriteToAPipeThatIsShut() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    close(ends[0]);
    const bool written = write(ends[1], "x", 1) == 1;
    close(ends[1]);
    return written;
}

TEST(DisplayTest, ADisplayThatHangsUpIsTriedAgainWhileOneIsNamedAndItsBrokenPipeEndsNothing) {
    constexpr int ANSWERS_AT_TRY = 3;
    const Variable wayland("WAYLAND_DISPLAY", nullptr);
    for (const char* named : {":0", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(named ? "a display is named" : "no display is named");
        const Variable display("DISPLAY", named);
        int tries = 0;
        const bool reached = Display::Reach([&] { return !WriteToAPipeThatIsShut() && ++tries == ANSWERS_AT_TRY; });
        EXPECT_EQ(reached, named != nullptr);
        EXPECT_EQ(tries, named ? ANSWERS_AT_TRY : 1);
    }
}

}  // namespace
}  // namespace engine
