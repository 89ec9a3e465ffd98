#include "places/ui/frmorte.h"

#include "places/place_checks.h"
#include "places/place_statements.h"
#include "places/places_paths.h"
#include "places/ui/record_window_setup.h"
#include "uikit/light_blue_button.h"
#include "uikit/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace kd {
namespace {
// Looked up when used, not at start-up: the language is chosen after static data is made.
QString addCaption() {
    return frmorte::tr("Hinzufügen");
}
QString saveCaption() {
    return frmorte::tr("Speichern");
}
QString handoverCaption() {
    return frmorte::tr("Ort an Standort übergeben");
}
QString noRowsAtLoad() {
    return noRowsReturnedMessage();
}
QString noRowsFound() {
    return frmorte::tr("keine Datensätze gefunden");
}
QString lastRecordDeleted() {
    return frmorte::tr(
        "Sie haben den letzten Datensatz der Auswahl gelöscht! Geben Sie bitte einen neuen "
        "Suchbegriff ein!");
}

QLineEdit* makeCounterBox(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; margin: 0px; }"));  // "von" fits
    return box;
}

QFrame* makeLine(QWidget* window, const QRect& geometry) {
    auto* line = new QFrame(window);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setGeometry(geometry);
    return line;
}
}  // namespace

frmorte::frmorte(AppState& state, QWidget* mainWindow, UserMessages& messages, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      mainWindow_(mainWindow),
      messages_(messages),
      txtFields(this, PlaceFieldsView::Layout::placesBrowser) {
    buildView();

    bindRecordTimers(this, Timer1, Timer2, Timer3);

    // Load.
    setOuterSizeTwips(this, 3370, 4670);
    dbPath_ = placesDbPath(state_.placesDbFile);
    LoadGrid();
    if (state_.locationWindowOpen) {
        Command6->setText(handoverCaption());
        Command6->show();
    }
    timer3Tick();
    Timer1.start();
    Timer2.start();
    Timer3.start();
}

void frmorte::buildView() {
    const QPalette white = dressRecordWindow(this, QStringLiteral("frmorte"), tr("Ortedatenbank"));

    auto* frame = new QFrame(this);
    frame->setGeometry(twipsRect(120, 2295, 3020, 555, *this));
    frame->setAutoFillBackground(true);
    frame->setPalette(white);
    Command1 = makeLightBlueButton(frame, QStringLiteral("Command1"), QStringLiteral("<<"),
                                   twipsRect(120, 190, 300, 255, *this));
    Command2 = makeLightBlueButton(frame, QStringLiteral("Command2"), QStringLiteral("<"),
                                   twipsRect(420, 190, 275, 255, *this));
    Text1 = makeCounterBox(frame, QStringLiteral("Text1"), twipsRect(695, 190, 600, 255, *this));
    Text2 = makeCounterBox(frame, QStringLiteral("Text2"), twipsRect(1320, 190, 300, 255, *this));
    Text2->setText(tr("von"));
    Text2->setReadOnly(true);
    Text3 = makeCounterBox(frame, QStringLiteral("Text3"), twipsRect(1680, 190, 600, 255, *this));
    Text3->setReadOnly(true);
    Command4 = makeLightBlueButton(frame, QStringLiteral("Command4"), QStringLiteral(">"),
                                   twipsRect(2340, 190, 275, 255, *this));
    Command3 = makeLightBlueButton(frame, QStringLiteral("Command3"), QStringLiteral(">>"),
                                   twipsRect(2600, 190, 300, 255, *this));

    cmdAdd = makeLightBlueButton(this, QStringLiteral("cmdAdd"), addCaption(),
                                 twipsRect(120, 2900, 975, 255, *this));
    cmdDelete = makeLightBlueButton(this, QStringLiteral("cmdDelete"), tr("&Löschen"),
                                    twipsRect(1200, 2900, 855, 255, *this));
    cmdUpdate = makeLightBlueButton(this, QStringLiteral("cmdUpdate"), tr("Ändern"),
                                    twipsRect(2160, 2900, 975, 255, *this));
    makeLine(this, twipsRect(120, 3240 - 15, 2980, 30, *this));
    Text4 = new QLineEdit(QStringLiteral("A*"), this);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setMaxLength(kMaxSearchTextLength);
    Text4->setGeometry(twipsRect(120, 3360, 2160, 285, *this));
    Command5 = makeLightBlueButton(this, QStringLiteral("Command5"), tr("Suche"),
                                   twipsRect(2400, 3360, 735, 300, *this));
    makeLine(this, twipsRect(120, 3720 - 15, 2980, 30, *this));
    Command6 = makeLightBlueButton(this, QStringLiteral("Command6"), QString(),
                                   twipsRect(120, 3800, 3015, 300, *this));
    Command6->hide();

    for (QPushButton* b : {Command1, Command2, Command3, Command4}) {
        connect(b, &QPushButton::clicked, this, [this, b] { page(b); });
    }
    connect(Command5, &QPushButton::clicked, this, &frmorte::search);
    connect(Text4, &QLineEdit::returnPressed, this, &frmorte::search);
    connect(Command6, &QPushButton::clicked, this, &frmorte::handOver);
    connect(cmdAdd, &QPushButton::clicked, this, &frmorte::add);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmorte::change);
    connect(cmdDelete, &QPushButton::clicked, this, &frmorte::remove);
}

void frmorte::LoadGrid() {
    setEditingEnabled(true);
    const int rows = fillList(List1, dbPath_, ortsdatenMatching(QStringLiteral("A*")),
                              noRowsAtLoad(), messages_);
    if (rows == 1) cmdDelete->setEnabled(false);
}

void frmorte::setPagingEnabled(bool enabled) {
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->setEnabled(enabled);
}

void frmorte::setEditingEnabled(bool enabled) {
    for (QPushButton* b : {cmdAdd, cmdUpdate, cmdDelete}) b->setEnabled(enabled);
}

void frmorte::timer1Tick() {
    Timer1.stop();
    const std::optional<PlaceRow> row = List1.selectedRow();
    if (!row) return;
    takeRowIntoRecord(*row, state_.selectedPlace);
    txtFields.setTexts(fieldsOfStoredRow(*row, state_.selectedPlace));
    Text3->setText(QString::number(List1.count()));
    Text1->setText(QString::number(List1.selectedPosition()));
    if (!txtFields.text(kColName).isEmpty()) cmdAdd->setText(addCaption());
}

void frmorte::timer2Tick() {
    if (!state_.locationWindowOpen) return;
    Command6->setText(handoverCaption());
    Command6->show();
}

void frmorte::timer3Tick() {
    placeBesideMainWindow(this, mainWindow_, 5430, 3660);
}

// The position typed into Text1, or the shown record's when Text1 holds no whole number.
int frmorte::typedPosition() const {
    bool ok = false;
    const qint64 typed = Text1->text().trimmed().toLongLong(&ok);
    if (!ok) return List1.selectedPosition();
    return int(std::clamp<qint64>(typed, -1, qint64(kMaxListRows) + 1));
}

void frmorte::page(QPushButton* button) {
    Timer1.start();
    if (button == Command1) {
        ListView_Scroll(List1, 1, true);
    } else if (button == Command2) {
        const int position = typedPosition();
        if (position != 1) ListView_Scroll(List1, position - 1, true);
    } else if (button == Command4) {
        ListView_Scroll(List1, typedPosition() + 1, true);
    } else {
        ListView_Scroll(List1, 0, true);
    }
}

QString frmorte::searchPattern() const {
    return QStringLiteral("*") + Text4->text() + QStringLiteral("*");
}

void frmorte::search() {
    if (fillList(List1, dbPath_, ortsdatenMatching(searchPattern()), noRowsFound(), messages_) >
        0) {
        Timer1.start();
    } else {
        Timer1.stop();
    }
    setPagingEnabled(true);
    setEditingEnabled(true);
}

void frmorte::add() {
    if (cmdAdd->text() != saveCaption()) {
        cmdDelete->setEnabled(false);
        cmdUpdate->setEnabled(false);
        txtFields.clearPlace();
        cmdAdd->setText(saveCaption());
        return;
    }
    const std::optional<PlaceRecord> checked = checkedRecord(txtFields.texts(), messages_);
    if (!checked) return;
    PlaceRecord record = *checked;
    record.id = 0;  // the database gives the new row its key
    dbPath_ = placesDbPath(state_.placesDbFile);
    const ChangeOutcome outcome = runChange(dbPath_, insertPlace(PlaceTable::ortsdaten, record));
    if (!outcome.ok()) {
        // Not saved: the fields keep what the user typed and the button still reads "Speichern".
        reportFailure(outcome, messages_);
        return;
    }
    setEditingEnabled(true);
    const std::int64_t keptId = state_.selectedPlace.id;
    state_.selectedPlace = record;
    state_.selectedPlace.id = keptId;
    // The view now names the new record, so that "Ändern" and "&Löschen" act on it.
    const QString newId = QString::number(outcome.insertedId);
    txtFields.setText(kColId, newId);
    state_.selectedPlace.id = outcome.insertedId;

    Timer1.stop();
    fillList(List1, dbPath_, ortsdatenMatching(searchPattern()), noRowsFound(), messages_);
    List1.select(-1);
    for (int i = 0; i < List1.count(); ++i) {
        if (List1.row(i).cells[kColId] == newId) List1.select(i);
    }
    cmdAdd->setText(addCaption());
}

void frmorte::change() {
    const PlaceFields view = txtFields.texts();
    const std::optional<PlaceRecord> checked = checkedRecord(view, messages_);
    if (!checked) return;
    const PlaceRecord& record = *checked;
    const auto id = idOfField(view[kColId]);
    dbPath_ = placesDbPath(state_.placesDbFile);
    // Without an id in the view there is no record to change; the reload below then finds
    // nothing and says so.
    if (id) {
        const ChangeOutcome outcome =
            runChange(dbPath_, updatePlace(PlaceTable::ortsdaten, record, *id));
        if (!outcome.ok()) {
            reportFailure(outcome, messages_);  // not changed; the fields keep their text
            return;
        }
        state_.selectedPlace = record;
    }
    Timer1.start();
    if (fillList(List1, dbPath_, ortsdatenWithId(view[kColId]), noRowsFound(), messages_) == 0) {
        Timer1.stop();
    }
}

void frmorte::remove() {
    const std::optional<PlaceRow> row = List1.selectedRow();
    if (!row) return;  // nothing listed, nothing to delete
    auto db = PlacesDatabase::open(dbPath_);
    if (!db) {
        reportFailure(cannotOpenOutcome<DbOutcome>(dbPath_), messages_);
        return;
    }
    const QString id = row->cells[kColId];
    const QString question = tr("Möchten Sie den Ort %1 löschen?").arg(row->cells[kColName]);
    if (!messages_.askYesNo(tr("Ort löschen"), question)) return;
    const ChangeOutcome outcome = db->change(deleteOrtsdaten(id));
    db.reset();
    if (!outcome.ok()) {
        reportFailure(outcome, messages_);  // nothing was deleted
        return;
    }
    const int listedBefore = List1.count();
    if (listedBefore != 1) {
        LoadGrid();
        Timer1.start();
        ListView_Scroll(List1, 1, true);
        return;
    }
    messages_.inform(kProgramTitle, lastRecordDeleted());
    setPagingEnabled(false);
    setEditingEnabled(false);
    Text4->setText(QStringLiteral("*"));
    LoadGrid();
    Timer1.start();
}

void frmorte::closeEvent(QCloseEvent* event) {
    Timer1.stop();
    Timer2.stop();
    Timer3.stop();
    QWidget::closeEvent(event);
    emit unloaded();
}

void frmorte::handOver() {
    if (const auto problem = placeRuleMessage(state_.selectedPlace)) {
        messages_.inform(kProgramTitle, storedPlaceMessage(state_.selectedPlace, *problem));
        return;
    }
    PlaceRecord& location = state_.currentLocation;
    const std::int64_t keptId = location.id;
    location = state_.selectedPlace;
    location.id = keptId;
    emit handoverRequested();
    state_.locationWindowOpen = false;
}

}  // namespace kd
