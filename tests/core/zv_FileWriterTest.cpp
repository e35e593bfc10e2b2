// A save that fails, wherever it fails, leaves the earlier file byte for byte as it was and
// no temporary file behind.

#include "support/zv_SessionFixtures.h"
#include "support/zv_TestSession.h"

#include "commands/zv_Commands.h"
#include "commands/zv_FileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes the first `limit` bytes, then fails as a full disk does.
class FailingWriter : public zv_FileWriter {
public:
    // The limit is shared by all writeAll calls on one writer. With a limit of 100, a 60-byte call
    // writes 60, and a second 60-byte call writes the remaining 40 and then fails.
    explicit FailingWriter(size_t limit) : limit_(limit) {}
    bool writeAll(int fd, const uint8_t* data, size_t size) override
    {
        const size_t n = std::min(size, limit_);
        // A real write error from the base writer is passed through unchanged, before any budget
        // is spent.
        if (!zv_FileWriter::writeAll(fd, data, n)) return false;
        limit_ -= n;
        if (n < size) {
            // ENOSPC is set so the caller's reason reads "No space left on device".
            errno = ENOSPC;
            return false;
        }
        return true;
    }

private:
    size_t limit_;
};

// Puts a writer in for the program's saves while it lives.
struct WriterInUse {
    // The guard takes the writer's address, so the writer must stay alive at least as long as the
    // guard.
    explicit WriterInUse(zv_FileWriter& w) { zv_FileWriter::setCurrent(&w); }
    ~WriterInUse() { zv_FileWriter::setCurrent(nullptr); }
};

}  // namespace

TEST(FileWriter, AWriteFailingAfterAnyNumberOfBytesLeavesTheOldFile)
{
    zv_TempFolder folder;
    const std::string path = folder.file("kept.zvb_mac");
    const std::vector<uint8_t> old = {'o', 'l', 'd', 0, 1, 2, 3};
    zv_WriteBytes(path, old);
    const auto bytes = zv_EncodeSession(zv_RichSessionContent());
    // The limits 0, 1, half the bytes and all but one each stop the write before the last byte.
    // Every such failure must leave the old bytes and a folder holding only the kept file.
    for (size_t limit : {size_t{0}, size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
        FailingWriter writer(limit);
        std::string reason;
        EXPECT_FALSE(zv_WriteFileAtomically(path, bytes, reason, writer)) << limit;
        EXPECT_EQ(reason, "No space left on device") << limit;
        EXPECT_EQ(zv_ReadBytes(path), old) << limit;
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.zvb_mac"}) << limit;
    }
    // A limit exactly equal to the byte count lets the whole write through, so the same writer
    // type can also succeed.
    FailingWriter enough(bytes.size());
    std::string reason;
    EXPECT_TRUE(zv_WriteFileAtomically(path, bytes, reason, enough)) << reason;
    EXPECT_EQ(zv_ReadBytes(path), bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.zvb_mac"});
}

TEST(FileWriter, ASaveThatFailsPartWayShowsTheReasonUnderTheFilesName)
{
    zv_TempFolder folder;
    const std::string path = folder.file("partial.zvb_mac");
    const std::vector<uint8_t> old = {'e', 'a', 'r', 'l', 'i', 'e', 'r'};
    zv_WriteBytes(path, old);

    zv_TestSession t;
    t.start();
    FailingWriter writer(100);
    WriterInUse inUse(writer);
    // The session content is taken before the save, so a failed save can be shown to change
    // nothing in the session.
    const zv_SessionContent before = zv_CurrentSessionContent();
    t.fakes.dialogs.nextSaveFile = path;
    t.fakes.dialogs.alerts.clear();
    t.session->dispatch(zv_MenuItem::itemSave);
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    // The alert is titled with the file name alone, and its text is the system's reason for the
    // failure.
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "partial.zvb_mac");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, "No space left on device");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].style, zv_AlertStyle::Critical);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(zv_ReadBytes(path), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"partial.zvb_mac"});
    EXPECT_EQ(zv_CurrentSessionContent(), before);
}

TEST(FileWriter, ASaveIntoAFolderThatCannotBeWrittenLeavesTheOldFile)
{
    // The superuser can write regardless of permissions, so the failure this test expects would
    // never happen for that user.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    zv_TempFolder folder;
    const std::string path = folder.file("locked.zvb_mac");
    const std::vector<uint8_t> old = {'l', 'o', 'c', 'k'};
    zv_WriteBytes(path, old);
    // Mode 0555 lets the folder be read and searched but not written. No new entry can be made
    // beside the file, while the old file stays readable.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);

    zv_TestSession t;
    t.start();
    t.fakes.dialogs.nextSaveFile = path;
    t.fakes.dialogs.alerts.clear();
    t.session->dispatch(zv_MenuItem::itemSave);
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "locked.zvb_mac");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, "Permission denied");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].style, zv_AlertStyle::Critical);
    EXPECT_EQ(zv_ReadBytes(path), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"locked.zvb_mac"});
}

TEST(FileWriter, ASaveIntoAFolderThatDoesNotExistReportsIt)
{
    zv_TempFolder folder;
    zv_TestSession t;
    t.start();
    t.fakes.dialogs.nextSaveFile = folder.file("missing/session.zvb_mac");
    t.fakes.dialogs.alerts.clear();
    t.session->dispatch(zv_MenuItem::itemSave);
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
    EXPECT_EQ(t.fakes.dialogs.alerts[0].title, "session.zvb_mac");
    EXPECT_EQ(t.fakes.dialogs.alerts[0].text, "No such file or directory");
    // The missing subfolder is not created, and nothing else appears in the test folder.
    EXPECT_TRUE(folder.entries().empty());
}

TEST(FileWriter, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn)
{
    zv_TempFolder folder;
    // Mode 0666 under umask 022 gives 0644 for a new file. The earlier mask is kept so it can be
    // put back at the end.
    const mode_t mask = ::umask(022);
    std::string reason;
    const std::string fresh = folder.file("fresh.zvb_mac");
    ASSERT_TRUE(zv_WriteFileAtomically(fresh, {1, 2, 3}, reason)) << reason;
    struct stat st {};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // After the mode is changed to 0600, the next save must keep 0600 rather than return to 0644.
    ASSERT_EQ(::chmod(fresh.c_str(), 0600), 0);
    ASSERT_TRUE(zv_WriteFileAtomically(fresh, {4, 5}, reason)) << reason;
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::umask(mask);
}

TEST(FileWriter, ASaveThatFailsAtTheRenameRemovesItsTemporaryFile)
{
    // A folder in the target's place cannot be replaced by a file, not even by the superuser.
    zv_TempFolder folder;
    const std::string path = folder.file("taken.zvb_mac");
    // A file with contents is put inside, so the folder is not empty and the check below can show
    // those contents survived.
    std::filesystem::create_directory(path);
    zv_WriteBytes(path + "/inside", {7});
    std::string reason;
    EXPECT_FALSE(zv_WriteFileAtomically(path, zv_EncodeSession(zv_RichSessionContent()), reason));
    // The rename fails with EISDIR, and its text becomes the reason.
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"taken.zvb_mac"});
    EXPECT_EQ(zv_ReadBytes(path + "/inside"), std::vector<uint8_t>{7});
}

namespace {

// Takes every step as the standard writer does, writes down the order, and fails at the
// step named, as a disk does.
class StepWriter : public zv_FileWriter {
public:
    // The default empty name matches no step, so nothing fails. EIO is the default error.
    explicit StepWriter(std::string failing = {}, int error = EIO) : failing_(std::move(failing)), error_(error) {}
    bool writeAll(int fd, const uint8_t* data, size_t size) override
    {
        // A failing step returns before the base call, so the real action never happens.
        return step("write") && zv_FileWriter::writeAll(fd, data, size);
    }
    bool sync(int fd) override { return step("fsync") && zv_FileWriter::sync(fd); }
    bool close(int fd) override
    {
        if (step("close")) return zv_FileWriter::close(fd);
        zv_FileWriter::close(fd);   // a close that fails still lets the descriptor go
        errno = error_;
        return false;
    }
    bool rename(const std::string& from, const std::string& to) override
    {
        // The temporary file's name is recorded as the rename step receives it, whether or not
        // that step then fails.
        temporary = from;
        return step("rename") && zv_FileWriter::rename(from, to);
    }
    bool syncFolder(const std::string& folder) override
    {
        return step("folder fsync") && zv_FileWriter::syncFolder(folder);
    }
    std::vector<std::string> steps;
    std::string temporary;

private:
    bool step(const char* name)
    {
        // Each step is recorded before its outcome is decided, so the failing step is the last
        // entry in steps.
        steps.push_back(name);
        if (failing_ != name) return true;
        errno = error_;
        return false;
    }
    std::string failing_;
    int error_;
};

}  // namespace

TEST(FileWriter, TheBytesReachTheDiskBeforeTheRenameAndTheRenameBeforeTheSaveSucceeds)
{
    zv_TempFolder folder;
    const std::string path = folder.file("ordered.zvb_mac");
    zv_WriteBytes(path, {'o', 'l', 'd'});
    StepWriter writer;
    std::string reason;
    ASSERT_TRUE(zv_WriteFileAtomically(path, {1, 2, 3}, reason, writer)) << reason;
    // The data is written and synced before the rename makes it visible. The folder is synced
    // last, so the new name itself is kept on disk.
    EXPECT_EQ(writer.steps, (std::vector<std::string>{"write", "fsync", "close", "rename", "folder fsync"}));
    EXPECT_EQ(zv_ReadBytes(path), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"ordered.zvb_mac"});
}

TEST(FileWriter, AStepThatFailsBeforeTheRenameLeavesTheOldFileByteForByteAndNoTemporaryFile)
{
    struct Case {
        const char* step;
        int error;
        const char* reason;
        std::vector<std::string> steps;
    };
    // Each case's reason is the system's text for its error. Each step list ends at the failing
    // step, showing that no later step runs.
    const Case cases[] = {
        {"write", ENOSPC, "No space left on device", {"write"}},
        {"fsync", EIO, "Input/output error", {"write", "fsync"}},
        {"close", EDQUOT, "Disk quota exceeded", {"write", "fsync", "close"}},
        {"rename", EXDEV, "Invalid cross-device link", {"write", "fsync", "close", "rename"}},
    };
    for (const Case& c : cases) {
        zv_TempFolder folder;
        const std::string path = folder.file("kept.zvb_mac");
        const std::vector<uint8_t> old = {'o', 'l', 'd', 0, 9};
        zv_WriteBytes(path, old);
        StepWriter writer(c.step, c.error);
        std::string reason;
        // The failures span the write, sync, close and rename steps. In every case the old file
        // must stay byte for byte and no temporary file may remain.
        EXPECT_FALSE(zv_WriteFileAtomically(path, zv_EncodeSession(zv_RichSessionContent()), reason, writer)) << c.step;
        EXPECT_EQ(reason, c.reason) << c.step;
        EXPECT_EQ(writer.steps, c.steps) << c.step;
        EXPECT_EQ(zv_ReadBytes(path), old) << c.step;
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.zvb_mac"}) << c.step;
    }
}

TEST(FileWriter, AFolderThatCannotBeFlushedAfterTheRenameIsReported)
{
    zv_TempFolder folder;
    const std::string path = folder.file("flushed.zvb_mac");
    StepWriter writer("folder fsync", EIO);
    std::string reason;
    // No old file exists here, and the failure comes only after the rename, so the new bytes are
    // already at the path.
    EXPECT_FALSE(zv_WriteFileAtomically(path, {5, 6}, reason, writer));
    EXPECT_EQ(reason, "Input/output error");
    // The new file is in place; only its survival of a power cut is in doubt.
    EXPECT_EQ(zv_ReadBytes(path), (std::vector<uint8_t>{5, 6}));
}

TEST(FileWriter, ASymbolicLinkIsFollowedAndStaysALink)
{
    zv_TempFolder folder;
    std::filesystem::create_directory(folder.file("sessions"));
    const std::string target = folder.file("sessions/real.zvb_mac");
    zv_WriteBytes(target, {'o', 'l', 'd'});
    // A link by a relative path, to a link by an absolute path, to the file.
    std::filesystem::create_symlink(target, folder.file("absolute.zvb_mac"));
    std::filesystem::create_symlink("absolute.zvb_mac", folder.file("relative.zvb_mac"));
    std::string reason;
    // Saving through two links replaces the target's contents while both links stay links, and no
    // temporary file is left beside them.
    ASSERT_TRUE(zv_WriteFileAtomically(folder.file("relative.zvb_mac"), {7, 8}, reason)) << reason;
    EXPECT_EQ(zv_ReadBytes(target), (std::vector<uint8_t>{7, 8}));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("relative.zvb_mac")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("absolute.zvb_mac")));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"absolute.zvb_mac", "relative.zvb_mac", "sessions"}));

    // A link that leads to nothing yet: the file is made where it points.
    std::filesystem::create_symlink("sessions/new.zvb_mac", folder.file("dangling.zvb_mac"));
    ASSERT_TRUE(zv_WriteFileAtomically(folder.file("dangling.zvb_mac"), {9}, reason)) << reason;
    EXPECT_EQ(zv_ReadBytes(folder.file("sessions/new.zvb_mac")), std::vector<uint8_t>{9});

    // A loop of links is refused, and nothing is written.
    std::filesystem::create_symlink("loop-b", folder.file("loop-a"));
    std::filesystem::create_symlink("loop-a", folder.file("loop-b"));
    EXPECT_FALSE(zv_WriteFileAtomically(folder.file("loop-a"), {1}, reason));
    // The loop fails with ELOOP, and its text becomes the reason.
    EXPECT_EQ(reason, "Too many levels of symbolic links");
}

TEST(FileWriter, ANameAsLongAsTheSystemAllowsIsSaved)
{
    zv_TempFolder folder;
    const long nameMax = ::pathconf(folder.path().c_str(), _PC_NAME_MAX);
    // The limit must exceed 16 so that length − 8 stays positive even for the shorter length,
    // which is nameMax − 8.
    ASSERT_GT(nameMax, 16);
    for (const size_t length : {static_cast<size_t>(nameMax) - 8, static_cast<size_t>(nameMax)}) {
        // The extension takes 8 characters, so a limit of 255 gives 247 'w's plus ".zvb_mac" for
        // the full-length name.
        const std::string name = std::string(length - 8, 'w') + ".zvb_mac";
        std::string reason;
        ASSERT_TRUE(zv_WriteFileAtomically(folder.file(name), {1, 2}, reason)) << length << ": " << reason;
        EXPECT_EQ(zv_ReadBytes(folder.file(name)), (std::vector<uint8_t>{1, 2})) << length;
        std::filesystem::remove(folder.file(name));
        EXPECT_TRUE(folder.entries().empty()) << length;
    }
}

TEST(FileWriter, TheTemporaryFileIsNotInheritedByAProgramStartedMeanwhile)
{
    // Seen from the write step: the descriptor being written is closed on exec.
    class CloseOnExecWriter : public zv_FileWriter {
    public:
        bool writeAll(int fd, const uint8_t* data, size_t size) override
        {
            // The descriptor flags are read while the temporary file is still open for writing.
            flags = ::fcntl(fd, F_GETFD);
            return zv_FileWriter::writeAll(fd, data, size);
        }
        int flags = 0;
    } writer;
    zv_TempFolder folder;
    std::string reason;
    ASSERT_TRUE(zv_WriteFileAtomically(folder.file("exec.zvb_mac"), {1}, reason, writer)) << reason;
    EXPECT_NE(writer.flags & FD_CLOEXEC, 0);
}
