#include "places/ui/place_fields_view.h"

#include "uikit/twips.h"

#include <QCoreApplication>
#include "uikit/label_fitting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kd {
namespace {

// The boxes for the hemisphere letters and the zone take at most 50 characters.
constexpr int kShortFieldLength = 50;

QLabel* addLabel(QWidget* window, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, window);
    label->setGeometry(twipsRect(left, top, width, 255, *window));
    return label;
}

QLineEdit* addLine(QWidget* window, int column, int left, int top, int width, int height = 285) {
    auto* box = new QLineEdit(window);
    box->setObjectName(QStringLiteral("txtFields(%1)").arg(column));
    box->setGeometry(twipsRect(left, top, width, height, *window));
    return box;
}

}  // namespace

PlaceFieldsView::PlaceFieldsView(QWidget* window, Layout layout) {
    const bool browser = layout == Layout::placesBrowser;

    auto* id = addLine(window, kColId, 0, 0, 495);
    id->hide();
    boxes_[kColId] = id;

    QList<QLabel*> fitted;  // the captions before the boxes
    fitted << addLabel(window, QCoreApplication::translate("kd::PlaceFieldsView", "Name:"), 120,
                       105, 735);
    if (browser) {
        boxes_[kColName] = addLine(window, kColName, 1080, 75, 2055, 525);
    } else {
        auto* name = new QPlainTextEdit(window);
        name->setObjectName(QStringLiteral("txtFields(1)"));
        name->setGeometry(twipsRect(1080, 75, 2055, 525, *window));
        name->setTabChangesFocus(true);
        boxes_[kColName] = name;
    }

    // Latitude and longitude rows: degrees "°" minutes "'" hemisphere letter.
    const int latitudeTop = browser ? 660 : 645;
    const int rowTops[2] = {latitudeTop, 975};
    const QString captions[2] = {QCoreApplication::translate("kd::PlaceFieldsView", "Breite :"),
                                 QCoreApplication::translate("kd::PlaceFieldsView", "Länge :")};
    const QString letters[2] = {QStringLiteral("N/S"), QStringLiteral("E/W")};
    for (int r = 0; r < 2; ++r) {
        const int top = rowTops[r];
        const int first = r == 0 ? kColBreiteGrad : kColLaengeGrad;
        // As wide as the room before the boxes: a longer caption in another language fits.
        fitted << addLabel(window, captions[r], 120, r == 0 ? 660 : 975, 960);
        boxes_[first] = addLine(window, first, 1080, top, 495);
        addLabel(window, QStringLiteral("°"), 1560, top, 120);
        boxes_[first + 1] = addLine(window, first + 1, 1680, top, 495);
        addLabel(window, QStringLiteral("'"), 2160, top, 120);
        auto* letter = addLine(window, first + 2, 2280, top, 375);
        letter->setMaxLength(kShortFieldLength);
        boxes_[first + 2] = letter;
        addLabel(window, letters[r], 2760, (browser && r == 0) ? 720 : top, 375);
    }

    const int tops[3] = {browser ? 1300 : 1365, browser ? 1655 : 1680, 1995};
    const int labelTops[3] = {browser ? 1300 : 1380, browser ? 1655 : 1695, browser ? 1995 : 2025};
    const QString names[3] = {QCoreApplication::translate("kd::PlaceFieldsView", "Zeitzone:"),
                              QCoreApplication::translate("kd::PlaceFieldsView", "Normalzeit:"),
                              QCoreApplication::translate("kd::PlaceFieldsView", "Sommerzeit:")};
    for (int i = 0; i < 3; ++i) {
        fitted << addLabel(window, names[i], 120, labelTops[i], 960);
        boxes_[kColZeitzone + i] = addLine(window, kColZeitzone + i, 1080, tops[i], 2055);
    }
    // A wide font (DejaVu Sans) or a longer translation would cut a caption before its box.
    startLabelFitting(fitted);
    static_cast<QLineEdit*>(boxes_[kColZeitzone])->setMaxLength(kShortFieldLength);
}

QString PlaceFieldsView::text(int column) const {
    if (auto* line = qobject_cast<QLineEdit*>(boxes_[column])) return line->text();
    return static_cast<QPlainTextEdit*>(boxes_[column])->toPlainText();
}

void PlaceFieldsView::setText(int column, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(boxes_[column])) {
        line->setText(text);
        line->setCursorPosition(0);
    } else {
        static_cast<QPlainTextEdit*>(boxes_[column])->setPlainText(text);
    }
}

PlaceFields PlaceFieldsView::texts() const {
    PlaceFields fields;
    for (int c = 0; c < kPlaceColumnCount; ++c) fields[c] = text(c);
    return fields;
}

void PlaceFieldsView::setTexts(const PlaceFields& fields) {
    for (int c = 0; c < kPlaceColumnCount; ++c) setText(c, fields[c]);
}

void PlaceFieldsView::clearPlace() {
    for (int c = kColName; c < kPlaceColumnCount; ++c) setText(c, QString());
}

}  // namespace kd
