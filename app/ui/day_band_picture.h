#pragma once

#include "engine/day_band.h"
#include "timebase/time_zone_facade.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

namespace kd {

// The day from sunrise to the next sunrise as one band, drawn with QPainter alone (no pictures):
// day and night, the planetary hours, the choghadiya, the kalams and Abhijit in rows under a
// scale of local hours, the rises and sets of the Sun and the Moon, and a line at the moment
// shown. Hovering a segment tells its name and times. Everything is measured from the widget's
// own font and size when it paints, so it stays sharp and readable at any scale; nothing is
// computed while it is hidden.
class DayBandPicture : public QWidget {
    Q_OBJECT

  public:
    DayBandPicture(const TimeZoneFacade& zone, QWidget* parent = nullptr);

    void setBand(const DayBand& band);
    // The moment (UT seconds) the line stands at; repaints only when the line moves a pixel.
    void setMoment(qint64 ut);

    const DayBand& band() const { return band_; }
    // Where the band's time runs from left to right (the rows' common span).
    QRect timeSpan() const;
    // The rectangle of one row.
    QRect rowRect(DayBandRow row) const;
    // What hovering the point tells; empty where nothing is.
    QString hoverText(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int rowHeight() const;
    int scaleHeight() const;
    int captionWidth() const;
    int xOf(qint64 ut) const;
    qint64 momentAt(int x) const;
    std::optional<int> markerX() const;
    const DayBandMark* markAt(QPoint point) const;

    const TimeZoneFacade& zone_;
    DayBand band_;
    std::optional<qint64> moment_;
};

}  // namespace kd
