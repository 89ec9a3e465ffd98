#include "app/ui/picture_cache.h"

#include "tests/common/wait.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kd::test {
namespace {

class PictureCacheTest : public ::testing::Test {
  protected:
    // A picture of one colour, written in place (the same file) unless `replace` writes a new
    // file and renames it over the old one, as an installer does.
    QString write(const QString& name, const QColor& color, bool replace = false) {
        QImage image(12, 10, QImage::Format_RGB32);
        image.fill(color);
        const QString path = dir_.filePath(name);
        const QString target = replace ? path + QStringLiteral(".new") : path;
        EXPECT_TRUE(image.save(target, "PNG"));  // the reader goes by content, not by suffix
        if (replace) EXPECT_EQ(::rename(QFile::encodeName(target), QFile::encodeName(path)), 0);
        return path;
    }
    static QColor colorOf(const QPixmap& pixmap) {
        return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(0, 0);
    }
    // The picture shows the colour once the change has come through the event loop.
    bool comesToShow(const QString& file, const QColor& color) {
        return waitFor([&] { return colorOf(cache_.picture(file)) == color; }, 3000);
    }

    QTemporaryDir dir_;
    PictureCache cache_;
};

TEST_F(PictureCacheTest, APictureIsReadOnceAndKept) {
    const QString file = write(QStringLiteral("widder.gif"), Qt::red);
    const qint64 key = cache_.picture(file).cacheKey();
    for (int pass = 0; pass < 20; ++pass) {
        EXPECT_EQ(cache_.picture(file).cacheKey(), key);
    }
    waitMs(50);  // nothing queued by the reads themselves
    EXPECT_EQ(cache_.picture(file).cacheKey(), key);
    EXPECT_EQ(cache_.reads(), 1);
    EXPECT_EQ(colorOf(cache_.picture(file)), QColor(Qt::red));
}

// A picture changed in place, replaced, damaged, removed or brought back while the program runs
// shows what its file holds now.
TEST_F(PictureCacheTest, AFileChangedWhileTheProgramRunsIsNoticed) {
    const QString file = write(QStringLiteral("stier.gif"), Qt::red);
    ASSERT_EQ(colorOf(cache_.picture(file)), QColor(Qt::red));

    write(QStringLiteral("stier.gif"), Qt::blue);
    EXPECT_TRUE(comesToShow(file, Qt::blue)) << "written in place";

    write(QStringLiteral("stier.gif"), Qt::green, true);
    EXPECT_TRUE(comesToShow(file, Qt::green)) << "replaced by another file";

    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("GIF89a kaputt");
    damaged.close();
    EXPECT_TRUE(waitFor([&] { return cache_.picture(file).isNull(); }, 3000)) << "damaged";

    write(QStringLiteral("stier.gif"), Qt::yellow);
    EXPECT_TRUE(comesToShow(file, Qt::yellow)) << "mended";

    ASSERT_TRUE(QFile::remove(file));
    EXPECT_TRUE(waitFor([&] { return cache_.picture(file).isNull(); }, 3000)) << "removed";

    write(QStringLiteral("stier.gif"), Qt::cyan);
    EXPECT_TRUE(comesToShow(file, Qt::cyan)) << "back again";
}

// Reading a FIFO would wait for ever; a folder or a missing file gives nothing either.
TEST_F(PictureCacheTest, OnlyARegularFileIsRead) {
    const QString fifo = dir_.filePath(QStringLiteral("fifo.gif"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    for (const QString& bad : {fifo, dir_.path(), dir_.filePath(QStringLiteral("fehlt.gif")),
                               QString(), QStringLiteral("/nirgends/fehlt.gif")}) {
        EXPECT_TRUE(cache_.picture(bad).isNull()) << bad.toStdString();
        EXPECT_TRUE(cache_.picture(bad).isNull()) << bad.toStdString();
    }
    EXPECT_EQ(cache_.reads(), 0);
}

}  // namespace
}  // namespace kd::test
