/*
 * Escapes text only where Qt::mightBeRichText would take it for markup.
 */
#include "uikit/plain_text.h"

#include <QTextDocument>

namespace kd {

QString asPlainText(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

}  // namespace kd
