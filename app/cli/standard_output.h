#pragma once

#include <QByteArray>
#include <QString>

namespace kd {

// Writes the bytes to standard output and flushes them. Output that could not be written whole (a
// full disk, a closed pipe) is no success: then whyNot goes to standard error and the result is
// kExitCannotRun, else kExitOk.
int writeToStandardOutput(const QByteArray& bytes, const QString& whyNot);

// The message on standard error as one line (its line breaks become blanks); returns exitCode.
int failWith(int exitCode, const QString& message);

}  // namespace kd
