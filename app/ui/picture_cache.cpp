#include "app/ui/picture_cache.h"

#include <QFileInfo>
#include <QImageReader>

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

namespace {

FileStamp stampOf(const QString& file) {
    return fileStampOf(QFile::encodeName(file).constData());
}

}  // namespace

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
