#include "app/cli/headless.h"

#include <cstring>

namespace kd {

bool wantsHeadless(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0) return true;
    }
    return false;
}

int runHeadless(const QStringList&) { return 0; }

}  // namespace kd
