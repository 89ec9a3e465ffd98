#include "uikit/message_box_messages.h"

#include <QMessageBox>

namespace kd {

void MessageBoxMessages::inform(const QString& title, const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
    if (!detail.isEmpty()) box.setInformativeText(detail);
    box.exec();
}

bool MessageBoxMessages::askYesNo(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace kd
