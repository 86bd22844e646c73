// A program killed in the middle of a save: the card is either the old file or the whole
// new one, never part of either, and no temporary file of the save stays in the folder
// once the program has run there again.

#include "tests/e2e/composer/ComposerTest.h"

#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <iostream>
#include <thread>

namespace composer_e2e {
namespace {

// Kills a process the moment a name appears in a folder, as the save's first trace there.
class KillOnFirstName {
public:
    KillOnFirstName(const std::filesystem::path& folder, pid_t pid)
        : m_watch(::inotify_init1(IN_CLOEXEC))
    {
        if (m_watch < 0 || ::inotify_add_watch(m_watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
            throw std::runtime_error("cannot watch " + folder.string());
        m_killer = std::thread([this, pid] {
            std::array<char, 4096> events;
            if (::read(m_watch, events.data(), events.size()) > 0) {
                ::kill(pid, SIGKILL);
                m_fired = true;
            }
        });
    }
    ~KillOnFirstName()
    {
        ::close(m_watch); // ends a read still waiting
        m_killer.join();
    }

    bool fired() const { return m_fired; }

private:
    int m_watch;
    std::atomic<bool> m_fired { false };
    std::thread m_killer;
};

std::vector<std::string> temporary_names(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : names_in(folder))
        if (name.starts_with(".morvanta-"))
            names.push_back(name);
    return names;
}

// The program is killed on purpose here: it is not expected to be running at the end.
class KilledSave : public ComposerTest {
protected:
    void TearDown() override { }
};

TEST_F(KilledSave, LeavesTheCardWholeAndNoTemporaryFile)
{
    const FrameExpectation shown = load_gradient_photo().with_badges(all_badges());
    ASSERT_EQ("", app.wait_frame(shown));
    const std::string old_bytes(40'000, 'o');
    const std::string new_bytes = frame_bmp_file(*shown.exact_image());
    std::filesystem::create_directory(file("cards"));
    testing_support::write_file(file("cards") / "card.bmp", old_bytes);

    {
        KillOnFirstName killer(file("cards"), app.process().pid());
        try {
            app.save_frame(file("cards") / "card.bmp", ReplacePrompt::Replace);
        } catch (const std::exception&) {
            // The dialog may go with the program before it is seen to close.
        }
        ASSERT_TRUE(app.process().wait_exit(testing_support::Milliseconds(10'000))) << "the program was not killed";
        EXPECT_TRUE(killer.fired());
    }
    const std::string card = testing_support::read_file(file("cards") / "card.bmp");
    EXPECT_TRUE(card == old_bytes || card == new_bytes) << "the card is " << card.size() << " bytes of neither";
    const std::vector<std::string> left = temporary_names(file("cards"));
    std::cout << "temporary files right after the kill: " << left.size() << "\n";

    // The next save into the folder, by a new run, takes away what the killed one left.
    ComposerApp next;
    next.save_frame(file("cards") / "new.bmp");
    ASSERT_TRUE(saved_frame(file("cards") / "new.bmp"));
    ASSERT_TRUE(next.window().wait_handled());
    EXPECT_EQ(temporary_names(file("cards")), std::vector<std::string> {});
}

}
}
