#pragma once

#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

namespace kd {

// The small windows beside the main window (timetable, info, database chooser): a title bar with
// only a close box, kept out of the task bar.
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

enum class ToolBackground { Style, White };

// Names and titles a tool window. Closing it never ends the program; only the main window does.
void setUpToolWindow(QWidget& window, const QString& objectName, const QString& title,
                     ToolBackground background = ToolBackground::Style);

// A flat list the tool windows show to be read: named, with these column headers, one line per
// row, nothing to choose, columns as wide as their contents. It takes no focus, so no item wears
// a focus frame; the wheel and the scroll bar move it.
void setUpReadingList(QTreeWidget& list, const QString& objectName, const QStringList& headers);

// Whatever the font: widens the list (never narrows it) to at least every row's full text. The
// header's length cannot tell, as the last column stretches to what the window has; the view
// measures each column's widest text in its own font, with the cells' margins.
void widenToItsRows(QTreeWidget& list);

}  // namespace kd
