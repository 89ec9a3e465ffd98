#include "places/ui/frmdir.h"

#include "places/places_paths.h"
#include "uikit/design_font.h"
#include "uikit/tool_window.h"
#include "uikit/twips.h"

#include <QCloseEvent>
#include <QListWidget>

namespace kd {

frmdir::frmdir(AppState& state, QWidget* mainWindow, UserMessages& messages, QWidget* parent)
    : QWidget(parent, kToolWindowFlags), state_(state), mainWindow_(mainWindow) {
    setUpToolWindow(*this, QStringLiteral("frmdir"), tr("Ortedatenbank auswählen"));
    useDesignFont(this);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twipsRect(120, 120, 2895, 1455, *this));

    Timer1.setInterval(100);
    Timer2.setInterval(kFollowMainWindowMs);
    connect(&Timer1, &QTimer::timeout, this, &frmdir::timer1Tick);
    connect(&Timer2, &QTimer::timeout, this, &frmdir::timer2Tick);

    // Load: only names from this listing ever become placesDbFile.
    bool folderFound = false;
    const QStringList files = listPlacesDatabases(&folderFound);
    File1->addItems(files);
    if (!files.isEmpty()) {
        File1->setCurrentRow(0);
    } else {
        messages.inform(kProgramTitle,
                        folderFound ? tr("Im Ordner „Orte/daten“ liegt keine Ortedatenbank (*.db).")
                                    : tr("Der Ordner „Orte/daten“ fehlt neben dem Programm."),
                        tr("Die Ortedatenbank „%1“ bleibt gewählt.").arg(state_.placesDbFile));
    }
    setOuterSizeTwips(this, 3250, 2300);
    timer2Tick();
    Timer1.start();
    Timer2.start();
}

void frmdir::timer1Tick() {
    const QListWidgetItem* item = File1->currentItem();
    if (item && item->isSelected()) state_.placesDbFile = item->text();
}

void frmdir::timer2Tick() {
    placeBesideMainWindow(this, mainWindow_, 1000, 500);
    if (isVisible() && !isActiveWindow()) activateWindow();
}

void frmdir::unloadQuietly() {
    quiet_ = true;
    close();
}

void frmdir::closeEvent(QCloseEvent* event) {
    if (!quiet_) timer1Tick();  // a selection made just before closing still counts
    Timer1.stop();
    Timer2.stop();
    QWidget::closeEvent(event);
    emit unloaded();
    if (!quiet_) emit closedByUser();
}

}  // namespace kd
