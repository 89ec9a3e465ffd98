#include "timebase/zone_file_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <mutex>

namespace kd {
namespace {

std::atomic<unsigned> g_zoneEvents{0};
static_assert(std::atomic<unsigned>::is_always_lock_free, "counted from a signal handler");

void countZoneEvent(int) { g_zoneEvents.fetch_add(1, std::memory_order_relaxed); }

// A real-time signal of our own, so that nothing else's SIGIO handling is disturbed.
int watchSignal() { return SIGRTMIN + 5; }

bool installHandler() {
    static bool installed = [] {
        struct sigaction action {};
        action.sa_handler = countZoneEvent;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        return sigaction(watchSignal(), &action, nullptr) == 0;
    }();
    return installed;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                        IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

ZoneFileWatch::~ZoneFileWatch() { disarm(); }

void ZoneFileWatch::disarm() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void ZoneFileWatch::arm(const std::string& path) {
    disarm();
    if (path.empty() || !installHandler()) return;
    // Counted before the watches exist: an event between here and the first read is never lost.
    generation_ = g_zoneEvents.load(std::memory_order_relaxed);

    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return;
    const bool signalled = ::fcntl(fd, F_SETOWN, ::getpid()) == 0 && ::fcntl(fd, F_SETSIG, watchSignal()) == 0 &&
                           ::fcntl(fd, F_SETFL, O_ASYNC | O_NONBLOCK) == 0;
    // The file itself (through a link, its target), the link's folder and the target's folder.
    bool watched = signalled && ::inotify_add_watch(fd, path.c_str(), kFileEvents) >= 0 &&
                   ::inotify_add_watch(fd, folderOf(path).c_str(), kFolderEvents) >= 0;
    if (watched) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr) {
            watched = ::inotify_add_watch(fd, folderOf(resolved).c_str(), kFolderEvents) >= 0;
        }
    }
    if (!watched) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

bool ZoneFileWatch::mayHaveChanged() const {
    return fd_ < 0 || g_zoneEvents.load(std::memory_order_relaxed) != generation_;
}

}  // namespace kd
