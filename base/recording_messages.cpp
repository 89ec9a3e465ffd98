/*
 * Keeps informs and questions in two separate lists, in the order they arrive. Each question
 * returns the answer fixed by answerQuestionsWith, yes by default. clear empties both lists but
 * keeps that answer.
 */
#include "base/recording_messages.h"

#include <QStringList>

namespace kd {

void RecordingMessages::inform(const QString& title, const QString& text, const QString& detail) {
    messages_.append({title, text, detail});
}

bool RecordingMessages::askYesNo(const QString& title, const QString& text) {
    questions_.append({title, text, {}});
    return answer_;
}

QStringList RecordingMessages::texts() const {
    QStringList texts;
    for (const Message& m : messages_) texts.append(m.text);
    return texts;
}

void RecordingMessages::clear() {
    messages_.clear();
    questions_.clear();
}

}  // namespace kd
