#pragma once

#include "base/file_stamp.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

namespace kd {

// The pictures the main window shows, each read from its file once and kept. A file that is
// replaced, changed, damaged or removed while the program runs is noticed: the folder and each
// file are watched, and a change drops what was kept, so the next request reads the file again.
// Where the system gives no watch, a kept picture is checked at most once a minute against the
// file's identity and time. Only a regular file is read (a FIFO would block the read for ever);
// an unreadable or missing file gives an empty picture, and that is kept too.
class PictureCache : public QObject {
    Q_OBJECT

  public:
    static constexpr qint64 kUnwatchedCheckMs = 60 * 1000;

    explicit PictureCache(QObject* parent = nullptr);

    QPixmap picture(const QString& file);

    // How often a picture file was read (tests count it).
    int reads() const { return reads_; }

  private:
    struct Entry {
        QPixmap pixmap;
        bool watched = false;
        FileStamp stamp;
        QElapsedTimer sinceCheck;  // for entries without a watch
    };

    QPixmap read(const QString& file, const FileStamp& stamp);
    bool watch(const QString& file);
    void forgetFolder(const QString& folder);

    QFileSystemWatcher watcher_;
    QHash<QString, Entry> entries_;
    int reads_ = 0;
};

}  // namespace kd
