#include "base/path_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace kd {
namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

constexpr std::uint32_t kFileEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kFolderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

PathWatch::~PathWatch() {
    disarm();
}

void PathWatch::disarm() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void PathWatch::arm(const std::string& file) {
    if (file.empty()) {
        disarm();
        changed_ = false;
        return;
    }
    arm(std::vector<std::string>{file}, {});
}

void PathWatch::arm(const std::vector<std::string>& files,
                    const std::vector<std::string>& folders) {
    disarm();
    changed_ = false;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return;
    bool watched = true;
    for (const std::string& folder : folders)
        watched = watched && ::inotify_add_watch(fd, folder.c_str(), kFolderEvents) >= 0;
    // The file itself (through a link, its target), the link's folder and the target's folder.
    for (const std::string& path : files) {
        if (!watched) break;
        watched = ::inotify_add_watch(fd, path.c_str(), kFileEvents) >= 0 &&
                  ::inotify_add_watch(fd, folderOf(path).c_str(), kFolderEvents) >= 0;
        char resolved[PATH_MAX];
        if (watched && ::realpath(path.c_str(), resolved) != nullptr)
            watched = ::inotify_add_watch(fd, folderOf(resolved).c_str(), kFolderEvents) >= 0;
    }
    if (!watched) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

bool PathWatch::mayHaveChanged() const {
    if (fd_ < 0 || changed_) return true;
    alignas(inotify_event) char events[sizeof(inotify_event) + NAME_MAX + 1];
    ssize_t got = 0;
    do {
        got = ::read(fd_, events, sizeof events);
    } while (got < 0 && errno == EINTR);
    // Any queued event, or a descriptor that fails, sends the caller to the files themselves.
    changed_ = got > 0 || (got < 0 && errno != EAGAIN);
    return changed_;
}

}  // namespace kd
