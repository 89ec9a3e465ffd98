#include "ephemeris/kept_file_span.h"

#include <cstdint>
#include <utility>

namespace kd {

const KeptFileSpan& keptFileSpan(const QString& folder) {
    static QString lastFolder;
    static std::uint64_t lastGeneration = 0;
    static std::optional<KeptFileSpan> last;
    if (last && folder == lastFolder && swe::folderGeneration(folder) == lastGeneration)
        return *last;
    KeptFileSpan reading;
    reading.span = swe::fileSpan(folder, &reading.problem);
    // Reading the span closes the library; it is pointed at the folder again for the caller.
    swe::setEphePath(folder);
    lastFolder = folder;
    // Reading the span looked at the folder afresh.
    lastGeneration = swe::folderGeneration(folder);
    last = std::move(reading);
    return *last;
}

}  // namespace kd
