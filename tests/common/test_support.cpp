#include "tests/common/test_support.h"

#include "base/program_locale.h"

namespace kd::test {

ScopedLocale::ScopedLocale(const QLocale& locale) { setProgramLocale(locale); }
ScopedLocale::~ScopedLocale() { resetProgramLocale(); }

}  // namespace kd::test
