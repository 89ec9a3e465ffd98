#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidget>

#include <string>

namespace kd::test {

// A language in which every text of the program's own contexts reads "»" + its source. While
// it is installed, a text a person reads that does not start with the mark was built past the
// translation system (or looked up before the language was chosen).
class MarkingTranslator : public QTranslator {
  public:
    static inline const QString kMark = QStringLiteral("»");

    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        // Qt's own texts keep theirs; an empty answer means "not translated".
        if (!context || !QByteArray(context).startsWith("kd::")) return {};
        return kMark + QString::fromUtf8(source);
    }
};

// Whether the text holds a word (two letters in a row): numbers, degrees, arrows and the
// hemisphere letters "N/S" are the same in every language.
inline bool holdsWord(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
    return word.match(text).hasMatch();
}

namespace detail {

inline bool seenInWindow(const QWidget& widget, const QWidget& window) {
    if (!widget.isVisibleTo(&window)) return false;
    const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    return area.intersects(window.rect());
}

inline void addMenuTexts(const QList<QAction*>& actions, QStringList& texts) {
    for (const QAction* action : actions) {
        texts << action->text();
        if (const QMenu* menu = action->menu()) {
            texts << menu->title();
            addMenuTexts(menu->actions(), texts);
        }
    }
}

}  // namespace detail

// The texts a person reads in the window: its title, its menus (the hidden ones too: the
// notification-area icon shows them), and the captions, labels, headers and read-only boxes
// it shows inside its frame. Texts the user types and list contents are data, not read here.
inline QStringList readableTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
        detail::addMenuTexts(bar->actions(), texts);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!detail::seenInWindow(*widget, window)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts << group->title();
        } else if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
            texts << spin->prefix() << spin->suffix();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            if (line->isReadOnly()) texts << line->text();
        } else if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
            for (int c = 0; c < tree->columnCount(); ++c) texts << tree->headerItem()->text(c);
        } else if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) {
            texts << edit->toPlainText().split(QLatin1Char('\n'));
        }
    }
    return texts;
}

// The readable texts of the window that hold a word but did not come through the translator,
// leaving out the names that are the same in every language.
inline QStringList untranslatedTexts(const QWidget& window, const QStringList& names = {}) {
    QStringList found;
    for (const QString& text : readableTexts(window)) {
        if (holdsWord(text) && !text.startsWith(MarkingTranslator::kMark) && !names.contains(text))
            found << text;
    }
    return found;
}

// The texts one to a line, for a readable failure message.
inline std::string listed(const QStringList& texts) {
    return texts.join(QLatin1Char('\n')).toStdString();
}

}  // namespace kd::test
