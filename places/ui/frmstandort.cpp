#include "places/ui/frmstandort.h"

#include "places/place_checks.h"
#include "places/place_statements.h"
#include "places/places_paths.h"
#include "places/ui/record_window_setup.h"
#include "uikit/design_font.h"
#include "uikit/label_fitting.h"
#include "uikit/light_blue_button.h"
#include "uikit/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace kd {
namespace {
// Looked up when used, not at start-up: the language is chosen after static data is made.
QString saveCaption() {
    return frmstandort::tr("Speichern");
}
QString changeCaption() {
    return frmstandort::tr("Ändern");
}
QString noRows() {
    return noRowsReturnedMessage();
}
QString noRowsAfterSave() {
    return frmstandort::tr("keine Datensätze gefunden");
}
}  // namespace

frmstandort::frmstandort(AppState& state, QWidget* mainWindow, UserMessages& messages,
                         QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      mainWindow_(mainWindow),
      messages_(messages),
      txtFields(this, PlaceFieldsView::Layout::locationWindow) {
    dressRecordWindow(this, QStringLiteral("frmstandort"), tr("Standort"));

    Command6 =
        makeLightBlueButton(this, QStringLiteral("Command6"), tr("Aus Ortedatenbank übernehmen"),
                            twipsRect(120, 2355, 3015, 300, *this));
    cmdUpdate = makeLightBlueButton(this, QStringLiteral("cmdUpdate"), saveCaption(),
                                    twipsRect(120, 2760, 3015, 300, *this));
    connect(Command6, &QPushButton::clicked, this, [this] {
        state_.locationWindowOpen = true;
        emit placesBrowserWanted();
    });
    connect(cmdUpdate, &QPushButton::clicked, this, &frmstandort::save);
    startLabelFitting(findChildren<QLabel*>());

    bindRecordTimers(this, Timer1, Timer2, Timer3);

    // Load.
    setOuterSizeTwips(this, 3370, 3650);
    state_.locationWindowOpen = true;
    dbPath_ = locationDbPath();
    LoadGrid();
    Timer1.start();
}

frmstandort::~frmstandort() {
    unload();
}

void frmstandort::startPlacement() {
    timer3Tick();
    Timer3.start();
}

void frmstandort::LoadGrid() {
    fillList(List1, dbPath_, allStandortdaten(), noRows(), messages_);
    ListView_Scroll(List1, 0, true);
    ListView_Scroll(List1, 1, true);
}

void frmstandort::timer1Tick() {
    Timer1.stop();
    const std::optional<PlaceRow> row = List1.selectedRow();
    if (!row) return;
    txtFields.setText(kColId, row->cells[kColId]);
    if (handedOver_) {
        // The handed-over place stays the location; only the row to save into is taken.
        handedOver_ = false;
        return;
    }
    takeRowIntoRecord(*row, state_.currentLocation);
    txtFields.setTexts(fieldsOfStoredRow(*row, state_.currentLocation));
    // Shown as stored; the main window computes no houses for it (its mirror checks it too).
    if (const auto problem = placeRuleMessage(state_.currentLocation)) {
        messages_.inform(kProgramTitle, storedPlaceMessage(state_.currentLocation, *problem));
    }
}

void frmstandort::handOver() {
    if (Timer1.isActive()) handedOver_ = true;
    Timer2.start();
    cmdUpdate->setText(saveCaption());
}

void frmstandort::timer2Tick() {
    Timer2.stop();
    txtFields.setTexts(fieldsOfRecord(txtFields.text(kColId), state_.currentLocation));
}

void frmstandort::timer3Tick() {
    placeBesideMainWindow(this, mainWindow_, 5430, 0);
}

void frmstandort::save() {
    const PlaceFields view = txtFields.texts();
    std::optional<PlaceRecord> checked = checkedRecord(view, messages_);
    if (!checked) return;
    PlaceRecord& record = *checked;
    const auto id = idOfField(view[kColId]);

    dbPath_ = locationDbPath();
    // Without a loaded row (an empty Standortdaten) the place becomes the first row.
    const ChangeOutcome outcome =
        runChange(dbPath_, id ? updatePlace(PlaceTable::standortdaten, record, *id)
                              : insertPlace(PlaceTable::standortdaten, record));
    if (!outcome.ok()) {
        reportFailure(outcome, messages_);  // nothing was saved; the fields keep their text
        return;
    }
    if (!id) {
        record.id = outcome.insertedId;
        txtFields.setText(kColId, QString::number(outcome.insertedId));
    }
    state_.currentLocation = record;
    handedOver_ = false;

    Timer1.start();
    if (fillList(List1, dbPath_, standortdatenWithName(), noRowsAfterSave(), messages_) == 0) {
        Timer1.stop();
    }
    cmdUpdate->setText(changeCaption());
}

void frmstandort::closeEvent(QCloseEvent* event) {
    unload();
    QWidget::closeEvent(event);
    emit unloaded();
}

void frmstandort::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    state_.locationWindowOpen = false;
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
}

}  // namespace kd
