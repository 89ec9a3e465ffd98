/*
 * Checks the picture files the program ships. Every 20 × 20 sign, ruler, fixed-control and
 * body-symbol GIF must load, hold some ink that stays off the edge on a white corner, and differ
 * in shape from the others. Each body row must map to its symbol file, and the program icons must
 * have their stated sizes with a clear corner and an opaque centre. Paths are built with
 * programPath under Img/, and signPicturePath gives the twelve signs.
 */
#include "app/ui/picture_names.h"
#include "base/bodies.h"
#include "base/program_folder.h"
#include "ephemeris/angle_text.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kd {
namespace {

// Uses the view's size for the length, because a string_view need not end in a zero byte.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString imgPath(const QString& file) {
    return programPath(QStringLiteral("Img/") + file);
}

// The day rulers, Monday to Sunday.
const QStringList kRulerFiles = {
    QStringLiteral("mond.gif"),    QStringLiteral("mars.gif"),  QStringLiteral("merkur.gif"),
    QStringLiteral("jupiter.gif"), QStringLiteral("venus.gif"), QStringLiteral("saturn.gif"),
    QStringLiteral("sonne.gif"),
};

// Every 20 x 20 picture of the program folder: signs (as the calculation names them), rulers
// and the main window's fixed pictures.
QStringList smallPictures() {
    QStringList paths;
    // Signs are numbered 1 to 12, so this loop yields twelve paths.
    for (int sign = 1; sign <= 12; ++sign) paths << signPicturePath(sign);
    for (const QString& file : kRulerFiles) paths << imgPath(file);
    // Each fixed-control pair adds its file; bodies whose symbolFile is empty are left out below.
    for (const auto& [control, file] : kFixedPictures) paths << imgPath(fromView(file));
    for (const BodyInfo& body : kBodies) {
        if (!body.symbolFile.empty()) paths << imgPath(fromView(body.symbolFile));
    }
    return paths;
}

// Ink is a pixel more than half opaque and darker than gray 160 of 255. Pure blue (0, 0, 255) has
// qGray 39 and counts as ink; white has 255 and does not.
bool isInk(QRgb pixel) {
    return qAlpha(pixel) > 128 && qGray(pixel) < 160;
}

TEST(Pictures, EverySmallPictureIsA20PixelGifWithInkThatKeepsOffTheEdge) {
    for (const QString& path : smallPictures()) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFileInfo::exists(path));
        const QImage image(path, "GIF");
        ASSERT_FALSE(image.isNull()) << "not a readable GIF";
        ASSERT_EQ(image.size(), QSize(20, 20));

        // Of the 400 pixels, at least 15 and at most 240 may be ink, and none may lie in row or
        // column 0 or 19.
        int ink = 0;
        int inkOnEdge = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (!isInk(image.pixel(x, y))) continue;
                ++ink;
                if (x == 0 || y == 0 || x == 19 || y == 19) ++inkOnEdge;
            }
        }
        EXPECT_GE(ink, 15) << "nearly blank";
        EXPECT_LE(ink, 240) << "more ink than paper";
        EXPECT_EQ(inkOnEdge, 0) << "would touch its neighbour";
        // A QColor built from a QRgb ignores alpha, so only the corner's RGB must be white.
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white)) << "drawn on white";
    }
}

// A glyph missing from the font would come out as the same empty box in several pictures.
TEST(Pictures, NoTwoSmallPicturesLookAlikeExceptBodySymbolAndItsRuler) {
    const QStringList paths = smallPictures();
    QHash<QByteArray, QString> seen;
    for (const QString& path : paths) {
        // The picture goes to grayscale and then to 1 bit by threshold, so two pictures differing
        // only in colour give the same key.
        QImage image = QImage(path, "GIF").convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        // Shape only: the ruler pictures draw the body symbols in their planet's colour.
        image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
        // The image's bytes serve as the hash key, so equal shapes meet in the same entry.
        const QByteArray shape(reinterpret_cast<const char*>(image.constBits()),
                               image.sizeInBytes());
        const QString name = QFileInfo(path).fileName();
        if (seen.contains(shape)) {
            const QString other = seen.value(shape);
            // A repeat is allowed only when one name is the other with sym_ in front, such as
            // x.gif and sym_x.gif.
            const bool symbolAndRuler =
                QStringLiteral("sym_") + name == other || QStringLiteral("sym_") + other == name;
            EXPECT_TRUE(symbolAndRuler)
                << name.toStdString() << " looks like " << other.toStdString();
        }
        // A later file with the same shape replaces the stored name, so a third lookalike is
        // compared with the last one seen.
        seen.insert(shape, name);
    }
}

TEST(Pictures, EveryBodyRowHasItsSymbol) {
    for (const BodyInfo& body : kBodies) {
        if (body.body == Body::mondsideral) continue;  // its row picture is imgsid
        const std::string control(body.symbolPicture);
        // The row control must name exactly the body's symbolFile, and the next line checks that
        // this file exists under Img/.
        EXPECT_EQ(fixedPictureFile(control), body.symbolFile) << control;
        EXPECT_TRUE(QFile::exists(imgPath(fromView(fixedPictureFile(control))))) << control;
    }
    EXPECT_EQ(fixedPictureFile("imgsid"), "sideral.gif");
    EXPECT_EQ(fixedPictureFile("imgzeichenso"), "") << "sign pictures change with the pass";
}

TEST(Pictures, ProgramIconsHaveTheirSizesAndATransparentCorner) {
    struct Icon {
        std::string_view file;
        int size;
    };
    const Icon icons[] = {{kProgramIcon, 64},
                          {kProgramIconSizes[0], 16},
                          {kProgramIconSizes[1], 32},
                          {kProgramIconSizes[2], 48},
                          {kProgramIconGif, 32}};
    for (const Icon& icon : icons) {
        const QString path = imgPath(fromView(icon.file));
        SCOPED_TRACE(path.toStdString());
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(icon.size, icon.size));
        EXPECT_TRUE(image.hasAlphaChannel());
        // Corner alpha must be 0 and centre alpha 255. For the 16-pixel icon the centre is pixel
        // (8, 8).
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the round icon leaves its corners clear";
        EXPECT_EQ(qAlpha(image.pixel(icon.size / 2, icon.size / 2)), 255);
    }
}

}  // namespace
}  // namespace kd
