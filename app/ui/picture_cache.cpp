#include "app/ui/picture_cache.h"

#include <QFileInfo>
#include <QImageReader>

#include <sys/stat.h>

namespace kd {

PictureCache::PictureCache(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("PictureCache"));
    watcher_.setParent(this);
    // A file changed in place (or removed) tells its own watch; a file replaced by a new one,
    // or one that appears, tells its folder's.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this,
            [this](const QString& file) { entries_.remove(file); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &PictureCache::forgetFolder);
}

PictureCache::FileStamp PictureCache::stampOf(const QString& file) {
    FileStamp s;
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return s;
    s.regular = S_ISREG(st.st_mode);
    s.device = qint64(st.st_dev);
    s.inode = qint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

QPixmap PictureCache::read(const QString& file, const FileStamp& stamp) {
    // Anything but a regular file stays empty: reading a FIFO would wait for ever.
    if (!stamp.regular) return {};
    ++reads_;
    QImageReader reader(file);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

bool PictureCache::watch(const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    bool watched = watcher_.directories().contains(folder) || watcher_.addPath(folder);
    // A missing file has nothing to watch; its folder tells when it comes.
    if (QFileInfo::exists(file) && !watcher_.files().contains(file))
        watched = watcher_.addPath(file) && watched;
    return watched;
}

void PictureCache::forgetFolder(const QString& folder) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (QFileInfo(it.key()).absolutePath() == folder) {
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

QPixmap PictureCache::picture(const QString& file) {
    if (file.isEmpty()) return {};
    auto found = entries_.find(file);
    if (found != entries_.end()) {
        Entry& entry = *found;
        if (entry.watched || entry.sinceCheck.elapsed() < kUnwatchedCheckMs) return entry.pixmap;
        const FileStamp now = stampOf(file);
        if (now == entry.stamp) {
            entry.sinceCheck.restart();
            return entry.pixmap;
        }
        entries_.erase(found);
    }
    Entry entry;
    // Watched before it is read: a change while reading is not missed.
    entry.watched = watch(file);
    entry.stamp = stampOf(file);
    entry.pixmap = read(file, entry.stamp);
    entry.sinceCheck.start();
    return entries_.insert(file, entry)->pixmap;
}

}  // namespace kd
