// A save that fails, wherever it fails, leaves the earlier file byte for byte as it was and
// no temporary file behind.

#include "support/zv_SessionFixtures.h"
#include "support/zv_TestSession.h"

#include "commands/zv_Commands.h"
#include "commands/zv_FileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes the first `limit` bytes, then fails as a full disk does.
class FailingWriter : public zv_FileWriter {
public:
    explicit FailingWriter(size_t limit) : limit_(limit) {}
    bool writeAll(int fd, const uint8_t* data, size_t size) override
    {
        const size_t n = std::min(size, limit_);
        if (!zv_FileWriter::writeAll(fd, data, n)) return false;
        limit_ -= n;
        if (n < size) {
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
    for (size_t limit : {size_t{0}, size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
        FailingWriter writer(limit);
        std::string reason;
        EXPECT_FALSE(zv_WriteFileAtomically(path, bytes, reason, writer)) << limit;
        EXPECT_EQ(reason, "No space left on device") << limit;
        EXPECT_EQ(zv_ReadBytes(path), old) << limit;
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.zvb_mac"}) << limit;
    }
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
    const zv_SessionContent before = zv_CurrentSessionContent();
    t.fakes.dialogs.nextSaveFile = path;
    t.fakes.dialogs.alerts.clear();
    t.session->dispatch(zv_MenuItem::itemSave);
    ASSERT_EQ(t.fakes.dialogs.alerts.size(), 1u);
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
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    zv_TempFolder folder;
    const std::string path = folder.file("locked.zvb_mac");
    const std::vector<uint8_t> old = {'l', 'o', 'c', 'k'};
    zv_WriteBytes(path, old);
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
    EXPECT_TRUE(folder.entries().empty());
}

TEST(FileWriter, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn)
{
    zv_TempFolder folder;
    const mode_t mask = ::umask(022);
    std::string reason;
    const std::string fresh = folder.file("fresh.zvb_mac");
    ASSERT_TRUE(zv_WriteFileAtomically(fresh, {1, 2, 3}, reason)) << reason;
    struct stat st {};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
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
    std::filesystem::create_directory(path);
    zv_WriteBytes(path + "/inside", {7});
    std::string reason;
    EXPECT_FALSE(zv_WriteFileAtomically(path, zv_EncodeSession(zv_RichSessionContent()), reason));
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"taken.zvb_mac"});
    EXPECT_EQ(zv_ReadBytes(path + "/inside"), std::vector<uint8_t>{7});
}
