#pragma once

#include "ephemeris/swe_api.h"

#include <QString>

#include <optional>

namespace kd {

// The span the ephemeris files of a folder cover, or why there is none.
struct KeptFileSpan {
    std::optional<swe::FileSpan> span;  // none when a file is missing or damaged
    QString problem;                    // the library's text then
};

// The span of the folder's files, read again only when a look at the folder found it changed
// (see swe::folderGeneration): reading it reopens three files, and every search, almanac day and
// failing pass needs it. The reading stays valid until the next call.
const KeptFileSpan& keptFileSpan(const QString& folder);

}  // namespace kd
