#pragma once

#include "base/user_messages.h"

#include <QPointer>
#include <QWidget>

namespace kd {

// The places windows' messages as modal message boxes over a window.
class MessageBoxMessages : public UserMessages {
  public:
    explicit MessageBoxMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void inform(const QString& title, const QString& text, const QString& detail = {}) override;
    bool askYesNo(const QString& title, const QString& text) override;

  private:
    QPointer<QWidget> parent_;
};

}  // namespace kd
