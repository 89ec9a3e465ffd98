#pragma once

#include "app/ui/day_band_picture.h"
#include "engine/day_course.h"

#include <QDate>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace kd {

// "Tageslauf": the day as a picture above, and below it the day's rises and sets, planetary hours,
// tithi, nakshatra, yoga, karana and the void-of-course Moon in local time, for the moment the main
// window shows. A thin view: the rows come from DayCourse; the window only writes them and marks
// the present ones. It looks every half second and rewrites its rows only when they change.
class frmtageslauf : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kLookMs = 500;

    frmtageslauf(const AppState& state, const Clock& clock, const TimeZoneFacade& zone,
                 const CalculationOptions& options, const AlmanacSettings& almanac,
                 QWidget* mainWindow);

    QTreeWidget* rows() { return &rows_; }
    QLabel* heading() { return &heading_; }
    DayBandPicture* picture() { return &picture_; }
    QTimer& lookTimer() { return look_; }

    // Shows the day (from its noon) until followMainWindow.
    void showDay(const QDate& day);
    // Shows the moment the main window shows again.
    void followMainWindow();

  public slots:
    // One look at the moment: rewrites the rows when the view changed.
    void look();

  private:
    void write(const DayCourseView& view);

    DayCourse course_;
    QVBoxLayout layout_;
    QLabel heading_;
    DayBandPicture picture_;
    QTreeWidget rows_;
    QTimer look_;
    DayCourseView shown_;
};

}  // namespace kd
