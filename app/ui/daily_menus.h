#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace kd {

// The main window's menus as designed: captions with their access keys, separator lines and the
// control names. "&TimeTable" and "&Info" act directly from the bar; "&Menu" never shows in the
// bar, it is the pop-up menu of the notification-area icon. The main window wires the items.
struct DailyMenus {
    QMenu* mnudatei = nullptr;
    QAction* mnubeenden = nullptr;

    QMenu* mnuorte = nullptr;
    QAction* mnustandort = nullptr;
    QAction* bar1 = nullptr;
    QAction* mnuortedatenbank = nullptr;
    QAction* bar2 = nullptr;
    QAction* mnuortedatenbankauswahl = nullptr;
    QAction* bar4 = nullptr;
    QAction* mnuinfoorte = nullptr;

    QAction* mnutimrtable = nullptr;
    QMenu* mnuextras = nullptr;  // "E&xtras": more windows, after "&TimeTable"
    QAction* mnutageslauf = nullptr;
    QAction* mnuhimmelsereignisse = nullptr;
    QAction* mnuerinnerungen = nullptr;
    QAction* mnueinstellungen = nullptr;
    QAction* mnumondkalender = nullptr;  // "Mondkalender": the gardener's month
    QAction* mnuinfo = nullptr;

    QMenu* mnBar = nullptr;
    QAction* mnuWiederherstellen = nullptr;
    QAction* bar3 = nullptr;
    QAction* mnExit = nullptr;
};

// Fills the (empty) menu bar of the main window.
DailyMenus buildDailyMenus(QMenuBar& bar);

// Keeps the icon's menu out of the menu bar.
void keepMenuHidden(QMenu& menu);

}  // namespace kd
