/*
 * Exercises ReadFileBytes and WriteFileBytes on a real Linux file system. Each test gets its own
 * temporary folder from the FileAccess fixture. The fixture also records tmpfs mounts and an
 * immutable folder, so TearDown can undo them before it removes everything. Helpers in the
 * anonymous namespace build recognisable byte patterns, list folder entries, compare inodes and
 * hold advisory locks from a child process. The tests check that a write either replaces the whole
 * file or leaves the old file and its folder exactly as they were, whether the write fails from
 * locks, a read-only mount, a full disk, a file size limit or a folder that takes no new entries.
 */
#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::ReadFileBytes;
using platform::WriteFileBytes;

namespace {

using Bytes = std::vector<uint8_t>;

// Bytes vary with both position and seed, so a buffer written at the wrong offset or swapped with
// another does not compare equal. The i / 251 term shifts the sequence every 251 bytes so it does
// not simply repeat every 256. For seed 1, byte 0 is 1 and byte 1 is 8.
Bytes pattern(size_t size, uint8_t seed)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i * 7 + i / 251);
    return bytes;
}

// Writes through std::ofstream rather than the code under test, so setups never depend on
// WriteFileBytes. Truncating reuses the existing file and its inode.
void write_raw(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// Reads through std::ifstream so expected contents are checked apart from ReadFileBytes. A missing
// file gives an empty buffer because the stream fails at once.
Bytes read_raw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Hidden names are included, which lets the tests see any temporary file that a write left behind.
std::set<std::string> entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Returns 0 when stat fails. A changed inode shows a file was replaced by another rather than
// rewritten in place.
ino_t inode_of(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The command that stands for a whole-file flock() lock in LockInOtherProcess.
constexpr int flock_command = -1;

// The sentinel command selects a non-blocking flock() lock, exclusive for F_WRLCK and shared
// otherwise. Any other command goes to fcntl, where F_SETLK and F_OFD_SETLK also fail at once
// instead of waiting.
bool take_lock(int fd, int command, short type)
{
    if (command == flock_command)
        return ::flock(fd, (type == F_WRLCK ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
    // Zero-initialised, so l_start and l_len are 0, which fcntl reads as the whole file. l_pid is
    // 0, as open-file-description locks require.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, command, &lock) == 0;
}

// Another process holding an advisory lock on a file until this object is destroyed.
class LockInOtherProcess {
public:
    // Uses two pipes: the child reports through ready whether it got the lock, then waits on
    // release until the parent closes its end. fcntl process locks never conflict within one
    // process, so the holder has to be another process.
    LockInOtherProcess(const std::string& path, int command, short type)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        // The child ends with _exit so the forked copy of the test runner runs no destructors or
        // exit handlers.
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            // fcntl write locks need a descriptor open for writing and read locks one open for
            // reading. O_RDWR also covers the flock cases.
            const int fd = ::open(path.c_str(), type == F_WRLCK ? O_RDWR : O_RDONLY);
            const char locked = fd >= 0 && take_lock(fd, command, type) ? 'y' : 'n';
            (void)!::write(ready[1], &locked, 1);
            char byte;
            (void)!::read(release[0], &byte, 1); // returns when the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        // Kept open for the object's lifetime. Closing it gives the child end-of-file on release,
        // which ends the child.
        m_release = release[1];
        char locked = 'n';
        // Blocks until the child answers, so the lock is already held when the constructor
        // returns. A failed fork or a short read leaves locked() false.
        if (m_pid > 0 && ::read(ready[0], &locked, 1) == 1)
            m_locked = locked == 'y';
        ::close(ready[0]);
    }

    // Closing the release pipe lets the child exit, and waitpid reaps it so no zombie outlives the
    // object.
    ~LockInOtherProcess()
    {
        ::close(m_release);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }

    bool locked() const { return m_locked; }

private:
    pid_t m_pid { -1 };
    int m_release { -1 };
    bool m_locked { false };
};

// Changes the working folder for the object's lifetime and restores the previous one on
// destruction. This lets relative and empty paths resolve inside the test folder.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& folder) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

}

class FileAccess : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed and
        // then kept as the folder name.
        std::string folder = testing::TempDir() + "morvanta-files-XXXXXX";
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        m_dir = folder;
    }

    void TearDown() override
    {
        // Mounts are detached first so remove_all does not descend into them. MNT_DETACH succeeds
        // even if something inside is still open.
        for (const std::string& mount_point : m_mounts)
            ::umount2(mount_point.c_str(), MNT_DETACH);
        // Even root cannot delete entries of an immutable folder, so the flag must be cleared
        // before removal.
        if (!m_immutable.empty())
            set_immutable(m_immutable, false);
        // Gives the owner full rights on the test folder again, since removal needs write and
        // search rights.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        // Removal errors are ignored so cleanup never throws from TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::string path(const std::string& name) const { return m_dir + "/" + name; }

    // A fresh tmpfs in a new folder of the test's; false where mounting is not allowed.
    bool mount_tmpfs(const std::string& name, const char* options)
    {
        const std::string mount_point = path(name);
        std::filesystem::create_directory(mount_point);
        // Mounting needs privileges the test process may lack. The caller then skips rather than
        // fails, and only successful mounts are recorded for unmounting.
        if (::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, options) != 0)
            return false;
        m_mounts.push_back(mount_point);
        return true;
    }

    // Reads the folder's attribute flags and writes them back with only the immutable bit changed.
    // This returns false if the file system or the process's privileges refuse either ioctl.
    static bool set_immutable(const std::string& folder, bool on)
    {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }

    // Makes a folder refuse new entries while its files stay writable: by its mode for an
    // ordinary user, by the immutable attribute for root, whom modes do not stop.
    bool refuse_new_entries(const std::string& folder)
    {
        // With no group or other bits and no owner write bit, an ordinary owner can no longer
        // create entries. Files already inside keep their own modes.
        if (::geteuid() != 0) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read
                                                     | std::filesystem::perms::owner_exec);
        } else {
            if (!set_immutable(folder, true))
                return false;
            m_immutable = folder;
        }
        // Tries to create a file to prove the folder really refuses. If creation succeeds, the
        // probe is removed and false makes the test skip.
        const std::string probe = folder + "/probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

    std::string m_dir;
    std::vector<std::string> m_mounts;
    std::string m_immutable;
};

TEST_F(FileAccess, WrittenFilesReadBackByteForByteUnderAnyName)
{
    const Bytes snapshot = pattern(94974, 1);
    const Bytes shorter = pattern(1000, 99);
    // Covers spaces, non-ASCII characters, no extension and an extension that does not match the
    // contents.
    for (const std::string name : { "photo.bmp", "真人秀 照片 副本", "no extension", "saved as.jpg" }) {
        SCOPED_TRACE(name);
        const std::string file = path(name);
        ASSERT_TRUE(WriteFileBytes(file, { snapshot }));
        EXPECT_EQ(read_raw(file), snapshot);
        EXPECT_EQ(ReadFileBytes(file), snapshot);

        // Writing over a longer file leaves nothing of its tail.
        ASSERT_TRUE(WriteFileBytes(file, { shorter }));
        EXPECT_EQ(ReadFileBytes(file), shorter);
    }
    // Only the four written names remain, so no temporary file outlived any of the eight writes.
    EXPECT_EQ(entries(m_dir),
              (std::set<std::string> { "photo.bmp", "真人秀 照片 副本", "no extension", "saved as.jpg" }));
}

TEST_F(FileAccess, BuffersAreWrittenInOrderAndEmptyOnesSkipped)
{
    const Bytes a = pattern(10, 1);
    const Bytes b = pattern(70000, 2);
    const Bytes c = pattern(3, 3);
    const Bytes none;
    const std::string file = path("joined");
    // Empty buffers in the list contribute nothing. The result is a followed by 70000 bytes of b
    // and then c.
    ASSERT_TRUE(WriteFileBytes(file, { a, none, b, none, c }));
    Bytes expected = a;
    expected.insert(expected.end(), b.begin(), b.end());
    expected.insert(expected.end(), c.begin(), c.end());
    EXPECT_EQ(read_raw(file), expected);

    // Only empty buffers, or none at all, still truncate the file to nothing.
    ASSERT_TRUE(WriteFileBytes(file, { none }));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    write_raw(file, a);
    // An empty list replaces the just-written 10 bytes with an empty file rather than leaving
    // them.
    ASSERT_TRUE(WriteFileBytes(file, {}));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST_F(FileAccess, UnreadablePathsGiveAnEmptyBufferWithoutBlocking)
{
    write_raw(path("empty"), {});
    std::filesystem::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0); // no writer: a blocking open would hang
    // Sparse, so it takes no disk; read whole it would take more memory than any picture.
    write_raw(path("huge"), pattern(10, 7));
    // One byte over the read limit. The file must be refused, not read up to the limit.
    std::filesystem::resize_file(path("huge"), platform::max_read_bytes + 1);
    for (const std::string name : { "missing", "empty", "folder", "pipe", "huge" })
        EXPECT_TRUE(ReadFileBytes(path(name)).empty()) << name;
    // An empty path is read as nothing rather than as the working folder or an error.
    EXPECT_TRUE(ReadFileBytes("").empty());
}

TEST_F(FileAccess, UnwritablePathsFailAndLeaveTheFolderAlone)
{
    const Bytes old_bytes = pattern(500, 5);
    write_raw(path("photo"), old_bytes);
    std::filesystem::create_directory(path("folder"));
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0); // no reader: a blocking open would hang
    const std::set<std::string> before = entries(m_dir);

    // Relative names resolve here, so an empty path that wrote anything would show.
    WorkingFolder inside(m_dir);
    const Bytes data = pattern(100, 6);
    // Each name fails differently: no name at all, a missing parent, a directory, a regular file
    // used as a parent, and a pipe.
    for (const std::string name : { "", "missing/photo", "folder", "photo/child", "pipe" }) {
        EXPECT_FALSE(WriteFileBytes(name, { data })) << "'" << name << "'";
        EXPECT_EQ(entries(m_dir), before) << "'" << name << "'";
        EXPECT_TRUE(std::filesystem::is_empty(path("folder"))) << "'" << name << "'";
    }
    // The existing file was never a target, and it must come through all five failures untouched.
    EXPECT_EQ(read_raw(path("photo")), old_bytes);
}

TEST_F(FileAccess, ReplacedFileKeepsItsPermissionsAndOwner)
{
    const std::string file = path("photo");
    write_raw(file, pattern(100, 1));
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    // Changing a file's owner needs root, so the owner half of the check runs only as root.
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), 1234, 5678), 0);
    }

    ASSERT_TRUE(WriteFileBytes(file, { pattern(200, 2) }));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, 1234u);
        EXPECT_EQ(info.st_gid, 5678u);
    }

    // A new file gets the mode any new file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask cannot be read without setting it, so it is set to 0 and put straight back. With a
    // mask of 022, for example, the new file must come out 0644.
    ASSERT_TRUE(WriteFileBytes(path("new"), { pattern(10, 3) }));
    ASSERT_EQ(::stat(path("new").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
}

TEST_F(FileAccess, WritingThroughASymbolicLinkReplacesTheFileItPointsAt)
{
    write_raw(path("real"), pattern(100, 1));
    // A relative target, resolved from the link's own folder.
    std::filesystem::create_symlink("real", path("link"));
    const Bytes data = pattern(300, 2);
    ASSERT_TRUE(WriteFileBytes(path("link"), { data }));
    // The link must still be a link, and no copy of the data is left under the link's name.
    EXPECT_TRUE(std::filesystem::is_symlink(path("link")));
    EXPECT_EQ(read_raw(path("real")), data);
    EXPECT_EQ(entries(m_dir), (std::set<std::string> { "real", "link" }));
}

TEST_F(FileAccess, LocksOfOtherProcessesDenyWritingAndWritersDenyReading)
{
    struct Case { const char* what; int command; short type; bool can_read; };
    // Only write-type locks also deny reading. All three locking interfaces are covered, since
    // each keeps its locks separately.
    const Case cases[] = {
        { "file description write lock", F_OFD_SETLK, F_WRLCK, false },
        { "file description read lock", F_OFD_SETLK, F_RDLCK, true },
        { "process write lock", F_SETLK, F_WRLCK, false },
        { "process read lock", F_SETLK, F_RDLCK, true },
        { "flock exclusive lock", flock_command, F_WRLCK, false },
        { "flock shared lock", flock_command, F_RDLCK, true },
    };
    const std::string file = path("photo");
    const Bytes old_bytes = pattern(20000, 7);
    const Bytes new_bytes = pattern(300, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rewritten each round, because the previous round ended by writing new_bytes.
        write_raw(file, old_bytes);
        const ino_t old_inode = inode_of(file);
        {
            // The lock lasts until the end of this block, when the destructor releases it.
            LockInOtherProcess holder(file, c.command, c.type);
            ASSERT_TRUE(holder.locked());
            EXPECT_EQ(ReadFileBytes(file), c.can_read ? old_bytes : Bytes {});
            // The result carries the errno of the failure. Here it must be EWOULDBLOCK, so a lock
            // is reported as such and never waited for.
            EXPECT_EQ(WriteFileBytes(file, { new_bytes }).error, EWOULDBLOCK);
            EXPECT_EQ(read_raw(file), old_bytes);
            EXPECT_EQ(inode_of(file), old_inode); // not replaced either
            EXPECT_EQ(entries(m_dir), (std::set<std::string> { "photo" }));
        }
        // Once the other process lets go, both work again.
        EXPECT_EQ(ReadFileBytes(file), old_bytes);
        EXPECT_TRUE(WriteFileBytes(file, { new_bytes }));
        EXPECT_EQ(read_raw(file), new_bytes);
    }
}

TEST_F(FileAccess, ReadOnlyFileSystemRefusesWritesAndKeepsTheFile)
{
    // The tmpfs gives a mount that can be remounted read-only without touching the rest of the
    // system.
    if (!mount_tmpfs("readonly", "size=1m"))
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string folder = path("readonly");
    const Bytes old_bytes = pattern(10000, 4);
    write_raw(folder + "/photo", old_bytes);
    // The file is written first, then the mount is made read-only, so an old file exists to
    // protect.
    ASSERT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    EXPECT_EQ(WriteFileBytes(folder + "/photo", { pattern(100, 5) }).error, EROFS);
    // Creating a new file must fail with the same EROFS as replacing one.
    EXPECT_EQ(WriteFileBytes(folder + "/new", { pattern(100, 5) }).error, EROFS);
    EXPECT_EQ(read_raw(folder + "/photo"), old_bytes);
    EXPECT_EQ(ReadFileBytes(folder + "/photo"), old_bytes);
    EXPECT_EQ(entries(folder), (std::set<std::string> { "photo" }));
}

TEST_F(FileAccess, FolderThatTakesNoNewFilesRefusesWritesEvenToAWritableFile)
{
    // The file itself could be overwritten in place; that must not happen, since a
    // failure part-way would then lose it.
    const std::string folder = path("locked");
    std::filesystem::create_directory(folder);
    const Bytes old_bytes = pattern(10000, 4);
    write_raw(folder + "/photo", old_bytes);
    if (!refuse_new_entries(folder))
        GTEST_SKIP() << "cannot make a folder refuse new files here";

    // Only failure is checked. The folder's mode gives EACCES while the immutable attribute gives
    // EPERM.
    EXPECT_FALSE(WriteFileBytes(folder + "/photo", { pattern(100, 5) }));
    EXPECT_FALSE(WriteFileBytes(folder + "/new", { pattern(100, 5) }));
    EXPECT_EQ(read_raw(folder + "/photo"), old_bytes);
    EXPECT_EQ(entries(folder), (std::set<std::string> { "photo" }));
}

TEST_F(FileAccess, DiskFillingUpDuringTheWriteKeepsTheOldFile)
{
    if (!mount_tmpfs("small", "size=64k"))
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string file = path("small") + "/photo";
    const Bytes old_bytes = pattern(10 * 1024, 4);
    write_raw(file, old_bytes);

    // The two buffers total 200 KiB against a 64 KiB tmpfs already holding 10 KiB, so the write
    // must run out of space part-way.
    EXPECT_EQ(WriteFileBytes(file, { pattern(100 * 1024, 5), pattern(100 * 1024, 6) }).error, ENOSPC);
    EXPECT_EQ(read_raw(file), old_bytes);
    EXPECT_EQ(entries(path("small")), (std::set<std::string> { "photo" }));

    // The space freed by the failed attempt is there again for a write that fits.
    const Bytes fitting = pattern(20 * 1024, 7);
    // The old 10 KiB plus a new 20 KiB file fit in 64 KiB only if the failed attempt's partial
    // file was removed.
    EXPECT_TRUE(WriteFileBytes(file, { fitting }));
    EXPECT_EQ(read_raw(file), fitting);
}

TEST_F(FileAccess, FileSizeLimitHitDuringTheWriteKeepsTheOldFile)
{
    // The same failure part-way without a mount: a process limited to 64 KiB files gets
    // EFBIG once the new file passes it (its signal ignored, as a write error).
    const std::string file = path("photo");
    const Bytes old_bytes = pattern(10 * 1024, 4);
    write_raw(file, old_bytes);

    // The limit is set in a child so it never reaches the test runner. The exit code reports the
    // child's result.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and hard limits are 64 KiB, and the 200 KiB write must cross them. SIGXFSZ
        // was ignored just before, since by default it ends the process.
        const struct rlimit limit { 64 * 1024, 64 * 1024 };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(2);
        ::_exit(WriteFileBytes(file, { pattern(200 * 1024, 5) }) ? 1 : 0);
    }
    int status = 0;
    // Exit codes: 0 means the write failed as expected, 1 means it claimed success, 2 means the
    // limit could not be set.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write reported success, 2: no limit set";
    EXPECT_EQ(read_raw(file), old_bytes);
    EXPECT_EQ(entries(m_dir), (std::set<std::string> { "photo" }));
}

TEST_F(FileAccess, TemporaryFilesLeftByProcessesThatNoLongerRunAreRemoved)
{
    // A process that has ended, as one killed in the middle of a save.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        ::_exit(0);
    // Reaped, so the pid belongs to no running process.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);

    // The leftover and running names differ only in their pid. The notes name carries no pid at
    // all and must be kept.
    const std::string leftover = ".morvanta-" + std::to_string(gone) + "-12345";
    const std::string running = ".morvanta-" + std::to_string(::getpid()) + "-12345";
    for (const std::string& name : { leftover, running, std::string(".morvanta-notes") })
        write_raw(path(name), pattern(10, 1));

    // Any write into the folder clears leftovers there. Only the dead process's file goes, while
    // the running process's file and the name without a pid stay.
    ASSERT_TRUE(WriteFileBytes(path("card"), { pattern(100, 2) }));
    EXPECT_EQ(entries(m_dir), (std::set<std::string> { "card", running, ".morvanta-notes" }));
}
