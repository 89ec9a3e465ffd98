#include "uikit/message_box_messages.h"

#include "uikit/plain_text.h"

#include <QMessageBox>

namespace kd {

void MessageBoxMessages::inform(const QString& title, const QString& text, const QString& detail) {
    // Names and texts from databases are shown as they are, never as markup.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    if (!detail.isEmpty()) box.setInformativeText(asPlainText(detail));
    box.exec();
}

bool MessageBoxMessages::askYesNo(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace kd
