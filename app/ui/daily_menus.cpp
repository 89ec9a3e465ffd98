/*
 * Fills the main window's menu bar from fixed entries: every menu, item and separator gets an
 * object name so it can be found by name, and each caption is translated in the "kd::DailyMenus"
 * context when it is built. buildDailyMenus adds menus and items in the order they appear, keeps
 * the resulting pointers in a DailyMenus, and ends by hiding the "&Menu" entry in the bar. The bar
 * and its menus own the created objects; DailyMenus only points at them.
 */
#include "app/ui/daily_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace kd {
namespace {

// The new menu belongs to the bar; naming it lets it be found by its design name.
QMenu* addMenu(QMenuBar& bar, const char* name, const QString& caption) {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// Serves both QMenuBar and QMenu, which each offer addAction with a caption; an item added to the
// bar acts when clicked instead of opening a drop-down.
template <typename Owner>
QAction* addItem(Owner& owner, const char* name, const QString& caption) {
    QAction* action = owner.addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// Separators are actions too, so naming them keeps the design's separator names findable.
QAction* addBar(QMenu& menu, const char* name) {
    QAction* separator = menu.addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

}  // namespace

DailyMenus buildDailyMenus(QMenuBar& bar) {
    DailyMenus m;
    m.mnudatei = addMenu(bar, "mnudatei", QCoreApplication::translate("kd::DailyMenus", "&Datei"));
    m.mnubeenden = addItem(*m.mnudatei, "mnubeenden",
                           QCoreApplication::translate("kd::DailyMenus", "Beenden"));

    m.mnuorte = addMenu(bar, "mnuorte", QCoreApplication::translate("kd::DailyMenus", "&Orte"));
    m.mnustandort = addItem(*m.mnuorte, "mnustandort",
                            QCoreApplication::translate("kd::DailyMenus", "Standort"));
    // Separator names follow the design, not their order: bar4 follows bar2 here, and bar3 is in
    // the icon's menu.
    m.bar1 = addBar(*m.mnuorte, "bar1");
    m.mnuortedatenbank =
        addItem(*m.mnuorte, "mnuortedatenbank",
                QCoreApplication::translate("kd::DailyMenus", "Ortedatenbank öffnen"));
    m.bar2 = addBar(*m.mnuorte, "bar2");
    m.mnuortedatenbankauswahl =
        addItem(*m.mnuorte, "mnuortedatenbankauswahl",
                QCoreApplication::translate("kd::DailyMenus", "Ortedatenbank auswählen"));
    m.bar4 = addBar(*m.mnuorte, "bar4");
    m.mnuinfoorte = addItem(*m.mnuorte, "mnuinfoorte",
                            QCoreApplication::translate("kd::DailyMenus", "&Info Ortskoordinaten"));

    // Added to the bar itself, not to a menu, so it triggers directly from the bar like "&Info".
    m.mnutimrtable =
        addItem(bar, "mnutimrtable", QCoreApplication::translate("kd::DailyMenus", "&TimeTable"));
    m.mnuextras =
        addMenu(bar, "mnuextras", QCoreApplication::translate("kd::DailyMenus", "E&xtras"));
    m.mnutageslauf = addItem(*m.mnuextras, "mnutageslauf",
                             QCoreApplication::translate("kd::DailyMenus", "Tageslauf"));
    m.mnuhimmelsereignisse =
        addItem(*m.mnuextras, "mnuhimmelsereignisse",
                QCoreApplication::translate("kd::DailyMenus", "Himmelsereignisse"));
    m.mnuerinnerungen = addItem(*m.mnuextras, "mnuerinnerungen",
                                QCoreApplication::translate("kd::DailyMenus", "Erinnerungen"));
    m.mnueinstellungen = addItem(*m.mnuextras, "mnueinstellungen",
                                 QCoreApplication::translate("kd::DailyMenus", "Einstellungen"));
    m.mnumondkalender = addItem(*m.mnuextras, "mnumondkalender",
                                QCoreApplication::translate("kd::DailyMenus", "Mondkalender"));
    m.mnuinfo = addItem(bar, "mnuinfo", QCoreApplication::translate("kd::DailyMenus", "&Info"));

    m.mnBar = addMenu(bar, "mnBar", QCoreApplication::translate("kd::DailyMenus", "&Menu"));
    m.mnuWiederherstellen = addItem(*m.mnBar, "mnuWiederherstellen",
                                    QCoreApplication::translate("kd::DailyMenus", "Anzeigen"));
    m.bar3 = addBar(*m.mnBar, "bar3");
    m.mnExit =
        addItem(*m.mnBar, "mnExit", QCoreApplication::translate("kd::DailyMenus", "Beenden"));
    // Hidden only after all its items exist; the menu keeps its place in the bar and its items,
    // only its title is invisible.
    keepMenuHidden(*m.mnBar);
    return m;
}

void keepMenuHidden(QMenu& menu) {
    // Hiding the title action rather than removing the menu keeps the bar as owner and the menu
    // usable as a pop-up; hideInTray calls this again each time the window goes behind the icon.
    menu.menuAction()->setVisible(false);
}

}  // namespace kd
