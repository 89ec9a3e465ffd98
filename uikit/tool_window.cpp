/*
 * Common setup for tool windows and their read-only lists; widenToItsRows measures only the rows
 * and headers present when called, so it belongs after they are filled.
 */
#include "uikit/tool_window.h"

#include <algorithm>

#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>

namespace kd {

void setUpToolWindow(QWidget& window, const QString& objectName, const QString& title,
                     ToolBackground background) {
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setAttribute(Qt::WA_QuitOnClose, false);
    if (background == ToolBackground::White) {
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::Base, Qt::white);
        window.setPalette(white);
        // Base is whitened too, so item views inside match; auto fill makes the window paint its
        // Window colour.
        window.setAutoFillBackground(true);
    }
}

void setUpReadingList(QTreeWidget& list, const QString& objectName, const QStringList& headers) {
    list.setObjectName(objectName);
    list.setColumnCount(int(headers.size()));
    list.setHeaderLabels(headers);
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setSelectionMode(QAbstractItemView::NoSelection);
    list.setFocusPolicy(Qt::NoFocus);
    list.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void widenToItsRows(QTreeWidget& list) {
    const QAbstractItemView& view = list;
    int content = 0;
    // Each column takes the wider of its widest cell and its header text.
    for (int c = 0; c < list.columnCount(); ++c)
        content += std::max(view.sizeHintForColumn(c), list.header()->sectionSizeHint(c));
    // Adds both frame edges, a vertical scroll bar's width whether one shows or not, and four
    // pixels more.
    const int needed =
        content + 2 * list.frameWidth() + list.verticalScrollBar()->sizeHint().width() + 4;
    // Keeps any larger minimum already set.
    list.setMinimumWidth(std::max(list.minimumWidth(), needed));
}

}  // namespace kd
