#pragma once

#include <QString>

namespace kd {

// How the windows talk to the user. The windows show message boxes; tests record the
// messages and answer the questions themselves.
class UserMessages {
  public:
    virtual ~UserMessages() = default;

    // A message box with an OK button. The detail, when given, is shown below the text.
    virtual void inform(const QString& title, const QString& text, const QString& detail = {}) = 0;

    // A question with the buttons Yes and No and the stop icon; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};

// Title of the message boxes that carry no title of their own.
inline const QString kProgramTitle = QStringLiteral("Kalvora Daily");

}  // namespace kd
