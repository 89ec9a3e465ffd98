/*
 * Builds the fixed-size info dialog from four controls placed at twip coordinates. They are a
 * read-only text box of centred program lines, a banner picture from the program folder, and two
 * small labels naming the calculation options and the next eclipse. A 25 ms timer runs only
 * between showEvent and hideEvent and calls keepPlaced to follow the main window, moving it only
 * when placement() differs. The file also supplies the build's version string and the coordinates
 * hint message box.
 */
#include "app/ui/frminfo.h"

#include "app/ui/picture_names.h"
#include "base/program_folder.h"
#include "ephemeris/ayanamsas.h"
#include "ephemeris/house_systems.h"
#include "uikit/tool_window.h"
#include "uikit/twips.h"

#include <QCoreApplication>
#include <QFont>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QShowEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#ifndef KD_PROGRAM_VERSION
#error "KD_PROGRAM_VERSION must name the program's version (set by the build)"
#endif

namespace kd {
namespace {

// The window's controls, in twips: left, top, width, height.
constexpr int kText2[] = {120, 240, 3015, 2175};
// The controls stack without overlap: Text2 ends at 240 + 2175 = 2415, the banner runs from 2520
// to 3030, the calculation label from 3045 to 3645, and the eclipse label from 3645 to 4365, the
// window's height.
constexpr int kImage1[] = {720, 2520, 1800, 510};
// Below the banner, to the window's lower edge: the house line and an ayanamsa name that may
// take two lines.
constexpr int kCalculation[] = {120, 3045, 3015, 600};
// Smaller than the window's 8.25 points; both lower labels use it.
constexpr double kCalculationPoints = 7;
// Below it, the next eclipse seen from the location: up to three lines in the same size.
constexpr int kNextEclipse[] = {120, 3645, 3015, 720};

// The window's own font (the text box inherits it): small enough for eleven lines.
constexpr double kFontPoints = 8.25;

// The length comes from the view, which need not end in a null character; the bytes are read as
// UTF-8.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString programVersion() {
    return QStringLiteral(KD_PROGRAM_VERSION);
}

QStringList frminfo::infoLines() {
    return {
        QStringLiteral("Kalvora Daily"),
        tr("Version %1").arg(programVersion()),
        QStringLiteral("© 2026 Kalvora-Daily-Team"),
        QStringLiteral("www.kalvora.example.org"),
        QStringLiteral("info@kalvora.example.org"),
        tr("Freie Software unter der"),
        tr("GNU AGPL, Version 3;"),
        tr("Quelltext auf der Webseite."),
        tr("Ephemeriden: Swiss Ephemeris"),
        QStringLiteral("© Astrodienst AG, AGPL 3"),
        tr("Ohne jede Gewährleistung."),
    };
}

QString frminfo::infoText() {
    QString text;
    // The last line gets its break too, so the document ends in an empty paragraph, which is why
    // the scroll bars are switched off.
    for (const QString& line : infoLines()) text += line + QLatin1Char('\n');
    return text;
}

frminfo::frminfo(AppState& state, QWidget* mainWindow)
    : QDialog(mainWindow, kToolWindowFlags), state_(state), mainWindow_(mainWindow) {
    setUpToolWindow(*this, QStringLiteral("frminfo"), tr("Info"), ToolBackground::White);
    // Set before the controls are built, so the text box inherits 8.25 points while the labels
    // then take their own size.
    QFont font = this->font();
    font.setPointSizeF(kFontPoints);
    setFont(font);

    setFixedSize(twipsToPx(kWidthTwips, *this), twipsToPx(kHeightTwips, *this));
    buildControls();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kPlacementMs);
    connect(timer1_, &QTimer::timeout, this, &frminfo::keepPlaced);

    keepPlaced();
}

void frminfo::buildControls() {
    text2_ = new QTextEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setGeometry(twipsRect(kText2[0], kText2[1], kText2[2], kText2[3], *this));
    text2_->setReadOnly(true);
    text2_->setFrameShape(QFrame::NoFrame);
    text2_->setAutoFillBackground(true);
    text2_->setLineWrapMode(QTextEdit::WidgetWidth);
    // The eleven lines fit; the empty paragraph after the last line break must not bring a
    // scroll bar that would narrow the text.
    text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No inner margin, so the text uses the whole twip rectangle.
    text2_->document()->setDocumentMargin(0);
    text2_->setPlainText(infoText());
    // Runs after setPlainText, which replaces the blocks: it selects the whole document and merges
    // centred alignment into each paragraph.
    QTextCursor all(text2_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(twipsRect(kImage1[0], kImage1[1], kImage1[2], kImage1[3], *this));
    image1_->setAlignment(Qt::AlignCenter);
    // A picture that cannot be loaded gives a null pixmap, and the label then shows nothing.
    image1_->setPixmap(QPixmap(programPath(QStringLiteral("Img/") + fromView(kInfoBanner))));

    calculation_ = new QLabel(this);
    calculation_->setObjectName(QStringLiteral("labelberechnung"));
    calculation_->setGeometry(
        twipsRect(kCalculation[0], kCalculation[1], kCalculation[2], kCalculation[3], *this));
    calculation_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    calculation_->setWordWrap(true);
    QFont small = calculation_->font();
    small.setPointSizeF(kCalculationPoints);
    calculation_->setFont(small);
    // Default CalculationOptions fill the label before the first real call.
    showCalculationOptions({});

    eclipse_ = new QLabel(this);
    eclipse_->setObjectName(QStringLiteral("labelfinsternis"));
    eclipse_->setGeometry(
        twipsRect(kNextEclipse[0], kNextEclipse[1], kNextEclipse[2], kNextEclipse[3], *this));
    eclipse_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    eclipse_->setWordWrap(true);
    eclipse_->setFont(small);
}

void frminfo::showNextEclipse(const QString& text) {
    eclipse_->setText(text);
}

void frminfo::showCalculationOptions(const CalculationOptions& options) {
    // Two lines; word wrap may split a long ayanamsa name, and the label's 600 twips leave room
    // for that.
    calculation_->setText(tr("Häuser: %1\nAyanamsa: %2")
                              .arg(houseSystemDisplayName(options.houseSystem),
                                   ayanamsaDisplayName(options.ayanamsa)));
}

QPoint frminfo::placement() const {
    if (!mainWindow_) return pos();
    const int besideTwips =
        state_.locationWindowOpen ? kBesideLocationWindowTwips : kBesideMainWindowTwips;
    // Level with the main window's top edge, 8820 or 5430 twips to its right, converted with the
    // main window's metrics.
    return mainWindow_->pos() + QPoint(twipsToPx(besideTwips, *mainWindow_), 0);
}

void frminfo::keepPlaced() {
    const QPoint target = placement();
    if (pos() != target) move(target);
}

void frminfo::showEvent(QShowEvent* event) {
    // A dialog centres itself over its parent when first shown; its place is beside it.
    keepPlaced();
    timer1_->start();
    QDialog::showEvent(event);
}

void frminfo::hideEvent(QHideEvent* event) {
    timer1_->stop();
    QDialog::hideEvent(event);
}

QString coordinatesHintText() {
    // Title and text share the context kd::CoordinatesHint; the address is inserted after
    // translation, so translations carry only %1.
    return QCoreApplication::translate("kd::CoordinatesHint",
                                       "weitere Ortskoordinaten finden Sie unter %1")
        .arg(QLatin1String(kAtlasAddress));
}

void showCoordinatesHint(QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon,
                    QCoreApplication::translate("kd::CoordinatesHint", "Ortskoordinaten"),
                    coordinatesHintText(), QMessageBox::Ok, parent);
    // Shown as plain text, so nothing in it is read as markup.
    box.setTextFormat(Qt::PlainText);
    // The address is meant to be copied into a browser.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

}  // namespace kd
