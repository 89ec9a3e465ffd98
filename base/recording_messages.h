#pragma once

#include "base/user_messages.h"

#include <QList>
#include <QString>

namespace kd {

// Remembers every message and answers every question with the answer set last.
class RecordingMessages : public UserMessages {
  public:
    struct Message {
        QString title;
        QString text;
        QString detail;
    };

    void inform(const QString& title, const QString& text, const QString& detail = {}) override;
    bool askYesNo(const QString& title, const QString& text) override;

    void answerQuestionsWith(bool yes) { answer_ = yes; }
    const QList<Message>& messages() const { return messages_; }
    const QList<Message>& questions() const { return questions_; }
    QStringList texts() const;  // the texts of the messages, in order
    void clear();

  private:
    bool answer_ = true;
    QList<Message> messages_;
    QList<Message> questions_;
};

}  // namespace kd
