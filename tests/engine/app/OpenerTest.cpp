/*
 * Checks when a page that can't be opened leads to a notice, by running a real shell script in
 * place of the desktop's opener. The fixture points PATH at its own folder, `Install` puts a
 * script there, and `Open` calls `Application::OpenUrl` and then collects the ended process. The
 * listener added in `SetUp` counts notices in `notices`, which the test sets back to 0 before each
 * call.
 */
#include <thread>

#include "engine/app/Application.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Web pages go to whatever opener the search path holds; here a stand-in that ends with a chosen status.
class Opener : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        path = std::getenv("PATH");
        unattended = Application::unattended;
        // The folder is the whole search path, so an opener installed on the machine is not found.
        // The script still runs, as it names `/bin/sh` in full and uses the shell's own `echo` and
        // `exit`.
        setenv("PATH", folder.c_str(), 1);
        Application::onPageNotOpened.Add(this, [this] { ++notices; });
    }
    void TearDown() override {
        // The listener writes to a member of this fixture, so it must go before the fixture does.
        Application::onPageNotOpened.RemoveAll(this);
        Application::unattended = unattended;
        setenv("PATH", path.c_str(), 1);
        EngineTest::TearDown();
    }

    /// An opener that notes the address it was given and ends with `status`.
    void Install(int status) const {
        const std::filesystem::path opener = folder / "xdg-open";
        Files::Write(opener, fmt::format("#!/bin/sh\necho \"$1\" > \"$0.address\"\nexit {}\n", status));
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    /// Opens the page, and lets the opener end and be collected.
    bool Open(const std::string& address) const {
        const bool opened = Application::OpenUrl(address);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Skipped when unattended, where the test looks for no address file. The deadline keeps an
        // opener that never starts from hanging the test.
        while (opened && !Application::unattended && !std::filesystem::exists(folder / "xdg-open.address") &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The shell creates the address file before it writes to it and exits, so its existence
        // alone proves neither. These 20 rounds of 10 ms give the script time to end and its
        // status time to be collected.
        for (int round = 0; round < 20; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Application::ReapOpeners();
        }
        return opened;
    }

    std::string path;
    bool unattended = false;
    int notices = 0;
};

TEST_F(Opener, APageThatNothingCanOpenIsToldOnceAndARefusedAddressIsNot) {
    struct Case {
        std::optional<int> status;  // none: no opener at all
        bool unattended;
        bool opened;
        int notices;
    };
    for (const Case& test : {
             Case{.status = 0, .unattended = false, .opened = true, .notices = 0},
             Case{.status = 3, .unattended = false, .opened = true, .notices = 1},  // found no browser
             Case{.status = 4, .unattended = false, .opened = true, .notices = 1},  // the browser failed
             Case{.status = 1, .unattended = false, .opened = true, .notices = 0},  // the address, not the desktop
             Case{.status = {}, .unattended = false, .opened = false, .notices = 1},
             Case{.status = {}, .unattended = true, .opened = false, .notices = 1},
             Case{.status = 0, .unattended = true, .opened = true, .notices = 0},
         }) {
        SCOPED_TRACE(fmt::format("status {}, unattended {}", test.status.value_or(-1), test.unattended));
        std::filesystem::remove(folder / "xdg-open");
        // A file left by the case before would end the wait in `Open` at once and could pass for
        // this case's address.
        std::filesystem::remove(folder / "xdg-open.address");
        if (test.status) {
            Install(*test.status);
        }
        Application::unattended = test.unattended;
        notices = 0;
        EXPECT_EQ(Open("https://zibbo.example/x"), test.opened);
        EXPECT_EQ(notices, test.notices);
        if (test.status && !test.unattended) {
            EXPECT_EQ(Files::Read(folder / "xdg-open.address"), "https://zibbo.example/x\n");
        }
    }
    // Status 3 gave a notice above, so a count of 0 here shows that the refused address did not
    // take that path.
    Install(3);
    notices = 0;
    EXPECT_FALSE(Open("file:///etc/passwd"));
    EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace engine
