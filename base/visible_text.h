#pragma once

#include <QString>

namespace kd {

// Lengths as the user counts them: characters on the screen (grapheme clusters), so that an
// emoji, a letter with a combining accent or a flag counts once, whatever its UTF-16 length.
int visibleLength(const QString& text);

// The first count characters the user sees; never a half surrogate pair or a bare accent.
QString leftVisible(const QString& text, int count);

}  // namespace kd
