#pragma once

#include <QString>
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

}  // namespace kd
