#pragma once

#include <string>

namespace kd {

// Tells without a system call whether the zone file may have changed since the watch was armed.
//
// Every rebuild of the chosen moment reads the zone record afresh, hundreds of times per moon
// event search, and a stat() of the zone file at each read cost more than the search itself. The
// kernel tells us instead: an inotify watch on the file and on the folders of the link and its
// target queues an event, and a read looks without blocking whether one is queued (one cheap
// system call, far below a stat). No signal, nothing process-wide: each watch owns its
// descriptor. Where no watch can be set, mayHaveChanged() always says yes and the caller checks
// the file; after a change the caller arms the watch again.
class ZoneFileWatch {
public:
    ZoneFileWatch() = default;
    ~ZoneFileWatch();
    ZoneFileWatch(const ZoneFileWatch&) = delete;
    ZoneFileWatch& operator=(const ZoneFileWatch&) = delete;

    // Watches the file at this path from now on (replacing any earlier watch).
    void arm(const std::string& path);
    void disarm();

    bool mayHaveChanged() const;

private:
    int fd_ = -1;
    mutable bool changed_ = false;  // sticky until the next arm()
};

}  // namespace kd
