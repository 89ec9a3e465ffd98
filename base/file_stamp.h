#pragma once

#include <cstdint>

namespace kd {

// What identifies a file between two reads: a file replaced, changed in place or made something
// else (a FIFO, a folder) has another stamp. Only a regular file may be read: a FIFO would hold
// the read up for ever.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    std::int64_t device = 0;
    std::int64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The file's stamp (one stat, following links); a file that cannot be looked at does not exist.
FileStamp fileStampOf(const char* path);

}  // namespace kd
