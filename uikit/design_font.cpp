#include "uikit/design_font.h"

#include <QStringList>
#include <QWidget>

namespace kd {
namespace {

const QString& designFamily() {
    static const QString family = [] {
        const QString name = QStringLiteral("MS Sans Serif");
        // Narrow Helvetica-like faces first: the design's columns were measured for a narrow
        // font, and in a wide one (DejaVu Sans) the degree texts lose their first digit.
        QFont::insertSubstitutions(
            name, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Nimbus Sans"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Sans Serif")});
        return name;
    }();
    return family;
}

}  // namespace

QFont designFont(double pointSize, bool bold) {
    QFont font(designFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont defaultDesignFont() {
    return designFont(8.25);
}

void useDesignFont(QWidget* window) { window->setFont(defaultDesignFont()); }

}  // namespace kd
