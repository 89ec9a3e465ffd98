#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace kd {

// The whole-line comments ("# ..." or "; ..."), which Qt's INI reader does not know: it reads a
// "#" line as a broken line, or as a key when it holds a "=". They are taken out before Qt
// reads the text and put back when the program writes the file.
struct SettingsComments {
    QList<QByteArray> beforeGroups;  // the lines above the first group
    // Each group's lines as "[Group]" (its line as the file spells it) and the comments in it.
    QList<std::pair<QByteArray, QList<QByteArray>>> inGroups;
};

// The settings file as read from the disk, ready for Qt's INI reader.
struct SettingsFileText {
    enum class State {
        Missing,     // no file: every setting has its default
        Read,        // ini holds the file's settings
        NotRegular,  // a folder, a FIFO, a device: never read (a FIFO would wait for ever)
        Unreadable,  // no permission, too large, a read error
    };
    State state = State::Missing;
    QByteArray ini;  // the file without its byte-order mark and its comment lines
    SettingsComments comments;
};

// Reads the file; only a regular file is read, and its open never waits.
SettingsFileText readSettingsFileText(const QString& file);

// Splits a file's bytes into what Qt's INI reader is handed and the comments.
SettingsFileText splitSettingsText(const QByteArray& bytes);

// The text Qt wrote with the comments back: those above the groups first, each group's own
// right under its group line; the comments of a group Qt no longer writes go to the top, so
// that none is lost.
QByteArray withComments(const QByteArray& written, const SettingsComments& comments);

}  // namespace kd
