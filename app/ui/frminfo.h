#pragma once

#include "base/app_state.h"
#include "ephemeris/calculation_options.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

class QHideEvent;
class QLabel;
class QShowEvent;
class QTextEdit;
class QTimer;

namespace kd {

// The program's version, as the build names it.
QString programVersion();

// The info window "Info": who makes the program, its version and under which licences the
// program and the ephemeris library are passed on. It sits where the timetable sits, right of
// the main window (further right while the location window is open), and follows the main
// window while it is shown.
class frminfo : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kWidthTwips = 3370;
    static constexpr int kHeightTwips = 4365;
    static constexpr int kBesideLocationWindowTwips = 8820;
    static constexpr int kBesideMainWindowTwips = 5430;
    // A fast follower without busy waiting: the window keeps up with the main window within a
    // frame or two.
    static constexpr int kPlacementMs = 25;

    // The main window is also the Qt parent, so the info window goes with it.
    frminfo(AppState& state, QWidget* mainWindow);

    // The eleven lines of Text2, each ended by a line break.
    static QStringList infoLines();
    static QString infoText();

    // Where the window belongs now; the current position when there is no main window.
    QPoint placement() const;
    // One tick of Timer1: moves the window to its placement if it is not there.
    void keepPlaced();

    // Names the house system and the ayanamsa the computation uses.
    void showCalculationOptions(const CalculationOptions& options);
    QLabel* calculationLabel() const { return calculation_; }

    // Names the next eclipse seen from the location (nextEclipseInfo's text).
    void showNextEclipse(const QString& text);
    QLabel* eclipseLabel() const { return eclipse_; }

    QTextEdit* text2() const { return text2_; }
    QLabel* image1() const { return image1_; }
    QTimer* timer1() const { return timer1_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void buildControls();

    const AppState& state_;
    QPointer<QWidget> mainWindow_;
    QTextEdit* text2_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* calculation_ = nullptr;
    QLabel* eclipse_ = nullptr;
    QTimer* timer1_ = nullptr;
};

// The online atlas the hint "&Info Ortskoordinaten" points to.
inline constexpr char kAtlasAddress[] = "https://www.astro.com/atlas/";

// The text of the hint, and the hint itself: a message box with an OK button.
QString coordinatesHintText();
void showCoordinatesHint(QWidget* parent);

}  // namespace kd
