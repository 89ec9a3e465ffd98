#include "app/settings/settings_file_text.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace kd {
namespace {

// A settings file is a few hundred bytes; anything far larger is not one, and reading it whole
// would only stall the start.
constexpr qint64 kMaxSettingsFileSize = 1 << 20;

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

QByteArray withoutLineEnd(const QByteArray& line) {
    return line.endsWith('\r') ? line.chopped(1) : line;
}

bool isCommentLine(const QByteArray& line) {
    const QByteArray text = line.trimmed();
    return text.startsWith('#') || text.startsWith(';');
}

// A value line that ends in a backslash goes on in the next line, which is then no comment.
bool continuesOnNextLine(const QByteArray& line) {
    return withoutLineEnd(line).endsWith('\\');
}

QList<QByteArray>& commentsOfGroup(SettingsComments& comments, const QByteArray& group) {
    for (auto& [line, lines] : comments.inGroups) {
        if (line == group) return lines;
    }
    comments.inGroups.push_back({group, {}});
    return comments.inGroups.back().second;
}

}  // namespace

SettingsFileText splitSettingsText(const QByteArray& bytes) {
    SettingsFileText text;
    text.state = SettingsFileText::State::Read;
    QByteArray rest = bytes.startsWith(kByteOrderMark) ? bytes.mid(3) : bytes;
    const QList<QByteArray> lines = rest.split('\n');
    QByteArray group;  // empty above the first group
    bool continued = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const bool last = i + 1 == lines.size();
        if (!continued && isCommentLine(line)) {
            const QByteArray comment = withoutLineEnd(line);
            if (group.isEmpty()) {
                text.comments.beforeGroups << comment;
            } else {
                commentsOfGroup(text.comments, group) << comment;
            }
            continue;
        }
        if (!continued && line.trimmed().startsWith('[')) group = line.trimmed();
        continued = continuesOnNextLine(line);
        text.ini += line;
        if (!last) text.ini += '\n';
    }
    return text;
}

SettingsFileText readSettingsFileText(const QString& file) {
    SettingsFileText text;
    // Opened without waiting and then asked what it is, so that nothing put in the file's place
    // between a look and the open can make the program wait.
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A path through a file ("file/kalvora-daily.conf") names no file either.
        text.state = errno == ENOENT || errno == ENOTDIR ? SettingsFileText::State::Missing
                                                         : SettingsFileText::State::Unreadable;
        return text;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        text.state = SettingsFileText::State::Unreadable;
        return text;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        text.state = SettingsFileText::State::NotRegular;
        return text;
    }
    if (status.st_size > kMaxSettingsFileSize) {
        ::close(fd);
        text.state = SettingsFileText::State::Unreadable;
        return text;
    }
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        text.state = SettingsFileText::State::Unreadable;
        return text;
    }
    const QByteArray bytes = in.read(kMaxSettingsFileSize + 1);
    if (in.error() != QFileDevice::NoError || bytes.size() > kMaxSettingsFileSize) {
        text.state = SettingsFileText::State::Unreadable;
        return text;
    }
    return splitSettingsText(bytes);
}

QByteArray withComments(const QByteArray& written, const SettingsComments& comments) {
    QList<QByteArray> lines = written.split('\n');
    QList<QByteArray> top = comments.beforeGroups;
    for (const auto& [group, groupComments] : comments.inGroups) {
        if (!lines.contains(group)) top << groupComments;
    }
    QByteArray out;
    for (const QByteArray& comment : top) out += comment + '\n';
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out += lines[i];
        bool ended = i + 1 < lines.size();
        if (ended) out += '\n';
        for (const auto& [group, groupComments] : comments.inGroups) {
            if (group != lines[i]) continue;
            for (const QByteArray& comment : groupComments) {
                if (!ended) out += '\n';
                out += comment + '\n';
                ended = true;
            }
        }
    }
    return out;
}

}  // namespace kd
