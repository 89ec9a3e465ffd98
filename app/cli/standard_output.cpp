#include "app/cli/standard_output.h"

#include "app/cli/exit_codes.h"

#include <cstdio>

namespace kd {

int writeToStandardOutput(const QByteArray& bytes, const QString& whyNot) {
    const size_t size = size_t(bytes.size());
    // A short write and a failed flush are the same failure: the reader did not get it all.
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        return failWith(kExitCannotRun, whyNot);
    return kExitOk;
}

int failWith(int exitCode, const QString& message) {
    std::fprintf(stderr, "%s\n", message.simplified().toLocal8Bit().constData());
    return exitCode;
}

}  // namespace kd
