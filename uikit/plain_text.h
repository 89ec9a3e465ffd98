#pragma once

#include <QString>

namespace kd {

// Text from a database or a file for a place where Qt guesses between plain and rich text (a
// tooltip, a message box's detail, a static message box): text that could pass for markup comes
// back as markup that shows it character for character; any other text comes back as it is.
QString asPlainText(const QString& text);

}  // namespace kd
