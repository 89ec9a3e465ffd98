#pragma once

#include <QFont>
#include <QString>

namespace kd {

// The width of a one-line text in a font, as QFontMetrics(font).horizontalAdvance(text) gives
// it. Texts that differ only in their digits are measured once, where the font gives every
// digit the same advance and kerns none of them apart from the others next to the characters
// the text puts beside them: the seconds of the clock and of the positions change at every
// pass, their widths do not, and measuring a text lays it out (the dearest step of fitting).
// A font is looked at that closely only once it has been asked for a few texts with digits.
// `sameForAnyDigits`, where given, tells whether the width is known to be the same whichever
// digits the text holds where it holds digits.
int oneLineWidth(const QFont& font, const QString& text, bool* sameForAnyDigits = nullptr);

// The digits such measuring stands for one another: "0" to "9".
bool isAsciiDigit(QChar c);

}  // namespace kd
