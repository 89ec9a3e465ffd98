#pragma once

#include <QChar>
#include <QLocale>

namespace kd {

// The locale whose formats the program writes: the user's, except that under a C/POSIX locale
// the program speaks its own language, German.
QLocale programLocale();

// Tests pin the locale they check; an unset override means "the user's".
void setProgramLocale(const QLocale& locale);
void resetProgramLocale();

// The decimal separator of angle texts and stored numbers.
QChar decimalSeparator();

}  // namespace kd
