#pragma once

#include "places/place_fields.h"

#include <QString>
#include <QWidget>

#include <array>

namespace kd {

// The record view txtFields(0) .. txtFields(10) with its labels, as the location window and the
// places browser show it. txtFields(0), the id, is hidden.
class PlaceFieldsView {
  public:
    enum class Layout { locationWindow, placesBrowser };

    PlaceFieldsView(QWidget* window, Layout layout);

    QString text(int column) const;
    void setText(int column, const QString& text);
    PlaceFields texts() const;
    void setTexts(const PlaceFields& fields);
    void clearPlace();  // txtFields(1) .. txtFields(10); the hidden id stays
    QWidget* box(int column) const { return boxes_[column]; }

  private:
    std::array<QWidget*, kPlaceColumnCount> boxes_{};
};

}  // namespace kd
