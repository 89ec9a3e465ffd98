#pragma once

#include <string>
#include <vector>

namespace kd {

// Tells without a look at the files whether any of them may have changed since the watch was
// armed.
//
// A stat() of each file at every read cost more than what the read was for (the zone record is
// read hundreds of times per moon search; the ephemeris folder at every pass). The kernel tells
// us instead: an inotify watch on each file (through a link, on its target), on the folder of
// the link and on the folder of its target queues an event, and a read looks without blocking
// whether one is queued (one cheap system call, and no file opened or looked at). No signal,
// nothing process-wide: each watch owns its descriptor. Where no watch can be set, armed() is
// false and mayHaveChanged() always says yes, so the caller looks at the files itself; after a
// change the caller arms the watch again.
class PathWatch {
  public:
    PathWatch() = default;
    ~PathWatch();
    PathWatch(const PathWatch&) = delete;
    PathWatch& operator=(const PathWatch&) = delete;

    // Watches the file at this path from now on (replacing any earlier watch).
    void arm(const std::string& file);
    // Watches these files and these folders (their entries coming and going) from now on.
    void arm(const std::vector<std::string>& files, const std::vector<std::string>& folders);
    void disarm();

    bool armed() const { return fd_ >= 0; }
    bool mayHaveChanged() const;

  private:
    int fd_ = -1;
    mutable bool changed_ = false;  // sticky until the next arm()
};

}  // namespace kd
