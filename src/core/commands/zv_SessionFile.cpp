#include "commands/zv_SessionFile.h"

#include "bench/zv_EnzController.h"
#include "commands/zv_FileWriter.h"
#include "day/zv_Clock.h"
#include "format/zv_KeyedUnarchiver.h"
#include "records/zv_Format.h"
#include "records/zv_VisibleText.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Expt.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#ifndef ZV_TEXT_NOOP
#define ZV_TEXT_NOOP(english) english
#endif

namespace {
std::string leafOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads a whole regular file; false with errno set, or with `notRegular` for anything else
// (a pipe, a device, a socket). The file is opened without waiting: opening a pipe would
// otherwise block until someone writes to it. A file larger than `limit` is not read:
// `tooLarge`.
bool readWhole(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, bool& tooLarge, bool& notRegular)
{
    tooLarge = false;
    notRegular = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        notRegular = true;
        return false;
    }
    // A regular file never makes a read wait; the flag is taken off all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bytes.clear();
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<size_t>(n) > limit) {
            tooLarge = true;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return true;
}
}  // namespace

std::string zv_SessionFileName(const std::string& path) { return zv_VisibleText(leafOf(path)); }

zv_SessionContent zv_CurrentSessionContent()
{
    zv_SessionContent c;
    c.enzyme = *app->EnzChar;
    c.flags = *app->Events;
    c.day = static_cast<int64_t>(app->clock->clkDay);
    c.hour = static_cast<int64_t>(app->clock->clkHour);
    c.minute = static_cast<int64_t>(app->clock->clkMin);
    c.nSamples = app->nSamples;
    c.nulEnzyme = static_cast<int64_t>(app->nulEnzyme);
    c.runs.reserve(app->list.size());
    for (const auto& r : app->list) c.runs.push_back(*r);
    c.analyses.reserve(app->anlist.size());
    for (const auto& a : app->anlist) c.analyses.push_back(*a);
    return c;
}

void zv_InstallSessionContent(const zv_SessionContent& c)
{
    app->EnzChar = std::make_shared<zv_EnzChar>(c.enzyme);
    app->Events = std::make_shared<zv_SFlags>(c.flags);
    app->clock->clkDay = static_cast<uint64_t>(c.day);
    app->clock->clkHour = static_cast<uint64_t>(c.hour);
    app->clock->clkMin = static_cast<uint64_t>(c.minute);
    app->nSamples = c.nSamples;
    app->nulEnzyme = static_cast<uint64_t>(c.nulEnzyme);
    // The loaded runs lie side by side in one block that each of them keeps alive: a pass
    // over a long session (marking, listing, plotting) then reads memory in order, and a run
    // costs no allocation of its own.
    auto block = std::make_shared<std::vector<zv_ExptRun>>(c.runs);
    zv_RunList runs;
    runs.reserve(block->size());
    for (zv_ExptRun& r : *block) runs.push_back(std::shared_ptr<zv_ExptRun>(block, &r));
    app->list = std::move(runs);
    zv_AnalysisList analyses;
    analyses.reserve(c.analyses.size());
    for (const auto& a : c.analyses) analyses.push_back(std::make_shared<zv_AnList>(a));
    app->anlist = std::move(analyses);

    // A trace still growing belongs to a run that is gone: end it now, so that nothing of
    // the old session is drawn or charged to the loaded one.
    if (app->ec->isAnimating()) app->platform.animation->removeAll();

    app->expt->EmptyEnzRunControls();
    // Repeat would repeat a run of the session that is gone, and Go has no conditions to run
    // with: both wait for the next edit of an entry box, as in a fresh session.
    app->platform.bench->setRepeatEnabled(false);
    app->platform.bench->setGoEnabled(false);
    app->clock->PaintClock();
    app->expt->UpdateEnzSoln();
    app->expt->UpdateRunNo();
    app->ec->PaintEnzGraph(0.0f);
}

std::optional<zv_SessionContent> zv_ReadSessionFile(const std::string& path, zv_DialogServices& dialogs,
                                                    std::string& message)
{
    const std::string name = leafOf(path);
    const std::string shownName = zv_VisibleText(name);
    std::vector<uint8_t> bytes;
    bool tooLarge = false;
    bool notRegular = false;
    try {
        if (!readWhole(path, zv_KeyedUnarchiver::Limits{}.maxBytes, bytes, tooLarge, notRegular)) {
            const std::string reason =
                notRegular ? dialogs.lookup(ZV_TEXT_NOOP("Not a regular file")) : std::string(std::strerror(errno));
            message = zv_Format(dialogs.lookup(ZV_TEXT_NOOP("The file %@ could not be read: %@.")), {shownName, reason});
            return std::nullopt;
        }
    } catch (const std::bad_alloc&) {
        tooLarge = true;
    }
    if (tooLarge) {
        message = zv_Format(dialogs.lookup(ZV_TEXT_NOOP("%@ is too large to be a Zymvera session file.")), {shownName});
        return std::nullopt;
    }
    return zv_DecodeSession(bytes, name, dialogs, message);
}

bool zv_WriteSessionFile(const std::string& path, const zv_SessionContent& content, std::string& reason)
{
    std::vector<uint8_t> bytes;
    try {
        bytes = zv_EncodeSession(content);
    } catch (const std::exception&) {
        reason = std::strerror(ENOMEM);
        return false;
    }
    return zv_WriteFileAtomically(path, bytes, reason);
}
