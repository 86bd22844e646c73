// Saves that cannot be carried out: the user is told in a modal box which file was not
// saved and why, the file that was there keeps every byte, and nothing else is left in
// its folder. The program goes on working.

#include "tests/e2e/composer/AdvisoryLock.h"
#include "tests/e2e/composer/ComposerTest.h"
#include "tests/e2e/composer/PrivateMounts.h"

namespace composer_e2e {
namespace {

class SaveFault : public ComposerTest {
protected:
    // Before the first program starts, so that it shares the namespace and its mounts.
    static void SetUpTestSuite() { s_mount_failure = enter_private_mount_namespace(); }

    void SetUp() override
    {
        shown = load_gradient_photo().with_badges(all_badges());
        ASSERT_EQ("", app.wait_frame(shown));
    }

    void skip_without_mounts()
    {
        if (!s_mount_failure.empty())
            GTEST_SKIP() << "these cases need to mount file systems (run as root): " << s_mount_failure;
    }

    // A save that works, once the faults are out of the way, and says nothing.
    void expect_a_save_still_works()
    {
        app.save_frame(file("afterwards.bmp"));
        EXPECT_EQ("", wait_file_bytes(file("afterwards.bmp"), frame_bmp_file(*shown.exact_image())));
        ASSERT_TRUE(app.window().wait_handled());
        EXPECT_FALSE(app.dialogs().save_failure_showing());
    }

    // The box of a failed save shows; it is closed, and the program's log holds its text.
    void expect_told(const std::filesystem::path& path, const std::string& reason)
    {
        app.dialogs().dismiss_save_failure();
        const std::string message = "无法保存 " + path.string() + "：" + reason + "。";
        EXPECT_NE(app.process().stderr_text().find(message), std::string::npos) << "no message: " << message;
    }

    // Over the old card.bmp and as a new file: neither save leaves a trace in `folder`,
    // and each tells the user why.
    void expect_no_save_lands_in(const std::filesystem::path& folder, const std::string& reason);

    static inline std::string s_mount_failure;
    FrameExpectation shown;
};

// Some 40 KB that are not a frame: an older file in the way.
const std::string old_bytes = [] {
    std::string bytes;
    for (int i = 0; bytes.size() < 40'000; ++i)
        bytes += "older card " + std::to_string(i) + "\n";
    return bytes;
}();

void SaveFault::expect_no_save_lands_in(const std::filesystem::path& folder, const std::string& reason)
{
    app.save_frame(folder / "card.bmp", ReplacePrompt::Replace);
    expect_told(folder / "card.bmp", reason);
    app.save_frame(folder / "new.bmp");
    expect_told(folder / "new.bmp", reason);
    ASSERT_TRUE(app.window().wait_handled());

    EXPECT_EQ(testing_support::read_file(folder / "card.bmp"), old_bytes);
    EXPECT_EQ(names_in(folder), std::vector<std::string> { "card.bmp" });
    expect_a_save_still_works();
}

// A folder on a read-only file system: neither an existing file nor a new one is written.
TEST_F(SaveFault, InAReadOnlyFolderNothingIsWritten)
{
    skip_without_mounts();
    const auto folder = file("read-only");
    TmpfsMount mount(folder, 1 << 20);
    testing_support::write_file(folder / "card.bmp", old_bytes);
    mount.make_read_only();
    expect_no_save_lands_in(folder, "磁盘是只读的");
}

// A file that another program holds a lock of either Linux kind on, for reading or for
// writing, is left alone until the lock is gone.
TEST_F(SaveFault, AFileLockedByAnotherProgramIsLeftAlone)
{
    struct Case { const char* what; short type; LockKind kind; };
    const Case cases[] = {
        { "record read lock", F_RDLCK, LockKind::Record },
        { "record write lock", F_WRLCK, LockKind::Record },
        { "flock shared lock", F_RDLCK, LockKind::Flock },
        { "flock exclusive lock", F_WRLCK, LockKind::Flock },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::write_file(file("card.bmp"), old_bytes);
        {
            AdvisoryLock lock(file("card.bmp"), c.type, c.kind);
            app.save_frame(file("card.bmp"), ReplacePrompt::Replace);
            expect_told(file("card.bmp"), "文件正被其他程序使用");
            EXPECT_EQ(testing_support::read_file(file("card.bmp")), old_bytes);
            EXPECT_EQ(folder_names(), (std::vector<std::string> { "card.bmp", "photo.bmp" }));
        }
        app.save_frame(file("card.bmp"), ReplacePrompt::Replace);
        EXPECT_EQ("", wait_file_bytes(file("card.bmp"), frame_bmp_file(*shown.exact_image())))
            << "without the lock the same save works";
        ASSERT_TRUE(app.window().wait_handled());
        EXPECT_FALSE(app.dialogs().save_failure_showing());
    }
}

// A disk that fills up during the write: the old file keeps every byte and no part of the
// new one is left behind, whether it was to replace a file or to be a new one.
TEST_F(SaveFault, ADiskThatFillsUpKeepsTheOldFileWhole)
{
    skip_without_mounts();
    const auto folder = file("small-disk");
    // 64 KiB: the old file takes 40 KB, the 94,974 bytes of a frame cannot fit beside it.
    TmpfsMount mount(folder, 64 << 10);
    testing_support::write_file(folder / "card.bmp", old_bytes);
    expect_no_save_lands_in(folder, "磁盘空间不足");
}

}
}
