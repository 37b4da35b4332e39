/*
 * Runs the time-recording window for one employment and year. Twelve month tabs each hold a
 * read-only grid on the shared day set CalendarDataSet, filtered to its month. Beside them a
 * summary is bound to the employment row of FDAnstellungQuery and to the month-sum set
 * ZeitDataSet. loadYear takes the employment key and year, reload rebuilds both in-memory sets
 * from the stored day rows of FDAnstellungDetailQuery, and Jahresberechnung brings the stored
 * balances in line. Holiday entries, deletions and saveDay go through applyDay, which writes the
 * day row, mirrors it into the calendar, refreshes the month's sums and rewrites the balances in
 * one change.
 */
#include "time/uZeitForm.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "app/uMasterForm.h"
#include "core/DisplayWords.h"
#include "core/Format.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "db/Context.h"
#include "db/DayRows.h"
#include "db/uDBModule.h"
#include "time/Balances.h"
#include "time/CalendarSets.h"
#include "time/uZeitMutForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lp {

namespace {
// Message passed with applyDay's change and with Jahresberechnung's balance update.
constexpr Translatable kFehler{
    "TZeitForm",
    QT_TRANSLATE_NOOP("TZeitForm",
                      "Fehler in der Verarbeitung Zeiterfassung, Daten werden rückgängig gemacht!")};
// Only a warning: the insert, edit and holiday handlers go on after showing it.
constexpr Translatable kWochenende{
    "TZeitForm", QT_TRANSLATE_NOOP("TZeitForm", "Wochenende sind normalerweise arbeitsfreie Tage!")};

// Column positions of CalendarDataSet, in the order CalendarSets declares them.
enum CalendarColumn {
    // 1 on a day with a stored day row, empty otherwise; dayRecorded reads it.
    cStatus,
    // Month 1 to 12, the value that showMonth's filter compares.
    cMonat,
    cWochenTag,
    // The date as formatDate text. dayDate parses it back, and locate looks days up by it.
    cDatum,
    cArbeitszeit,
    cStunden,
    cExtraStunden,
    cFerien,
    cBemerkungen,
    // Number of columns, which is the length of every day row that reload builds.
    cCount
};

// A Decimal cell of a record set as its raw fixed-point value (the row format of loadRows).
QVariant rawDecimal(const RecordSet& set, int row, int field) {
    const QVariant v = set.valueAt(row, field);
    // A missing value stays empty, so the grid cell shows blank rather than zero.
    if (v.isNull() || !v.isValid())
        return {};
    // A Decimal field already yields the raw value; other types are first converted through
    // Decimal::fromVariant.
    if (set.fieldDefs()[std::size_t(field)].type == FieldType::Decimal)
        return v;
    return qlonglong(Decimal::fromVariant(v).raw());
}

Decimal decimalOf(const QVariant& v) {
    return Decimal::fromVariant(v);
}

QLabel* valuePanel(const QString& name, QWidget* parent) {
    // Shows "0.0" until showTotals writes the year's totals.
    auto* l = new QLabel(QStringLiteral("0.0"), parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(80);
    return l;
}

DBText* valueText(const QString& name, RecordSet* set, const QString& field, QWidget* parent) {
    auto* t = new DBText(parent);
    t->setObjectName(name);
    // Bound to a field of the set, so it shows that field of the set's current row.
    t->setDataField(set, field);
    t->setFrameShape(QFrame::Panel);
    t->setFrameShadow(QFrame::Sunken);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setMinimumWidth(80);
    return t;
}
} // namespace

TZeitForm::TZeitForm(QWidget* parent)
    : MasterDialog(parent), m_calendar(calendarSets()->CalendarDataSet),
      m_months(calendarSets()->ZeitDataSet), m_db(DBModule()) {
    setObjectName(QStringLiteral("ZeitForm"));
    resize(1400, 780);
    Dataset* a = m_db->FDAnstellungQuery;
    auto* root = new QVBoxLayout(this);
    pTitel = makeTitle(QStringLiteral("pTitel"), tr("Beareitung von  Arbeitsstunden/Überstunden/Ferientage"),
                       this);
    root->addWidget(pTitel);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    monthTabs = new QTabWidget(this);
    monthTabs->setObjectName(QStringLiteral("PageControl1"));
    monthTabs->setUsesScrollButtons(false); // all twelve months in view
    const QList<GridColumn> dayColumns = {{QStringLiteral("WochenTag"), tr("WochenTag"), 90, true},
                                          {QStringLiteral("Datum"), tr("Datum"), 85, true},
                                          {QStringLiteral("Arbeitszeit"), tr("Arbeitszeit"), 90, true},
                                          {QStringLiteral("Stunden"), tr("Stunden"), 65, true},
                                          {QStringLiteral("ExtraStunden"), tr("Überstunden"), 95, true},
                                          {QStringLiteral("Ferien"), tr("Ferien"), 55, true},
                                          {QStringLiteral("Bemerkungen"), tr("Bemerkungen"), 200, true}};
    for (int m = 1; m <= 12; ++m) {
        auto* page = new QWidget(monthTabs);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(m));
        auto* pl = new QVBoxLayout(page);
        pl->setContentsMargins(2, 2, 2, 2);
        auto* grid = new lp::DBGrid(page);
        grid->setObjectName(QStringLiteral("DBGrid%1").arg(m));
        // Every month grid shows the same m_calendar; showMonth's filter decides which days
        // appear.
        grid->setDataSet(m_calendar);
        grid->setColumns(dayColumns);
        // Read-only, so day rows change only through the buttons.
        grid->setReadOnly(true);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->onDrawCell = [this](CellStyle& s, int row, const QString& field) {
            DBGridDrawColumnCell(s, row, field);
        };
        // A double-click on a day acts like the edit button.
        connect(grid, &lp::DBGrid::cellDoubleClicked, this, guarded([this] { EditBitBtnClick(); }));
        pl->addWidget(grid);
        monthTabs->addTab(page, monthName(m));
        monthPages[std::size_t(m - 1)] = page;
        dayGrids[std::size_t(m - 1)] = grid;
    }
    body->addWidget(monthTabs, 1);

    auto* middle = new QVBoxLayout;
    auto* hint = new QLabel(tr("Hinweis:"), this);
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    middle->addWidget(hint);
    auto* mark = new QLabel(tr("Markieren Sie das gewünschte Datum."), this);
    mark->setWordWrap(true);
    middle->addWidget(mark);
    auto* note = new QLabel(tr("Die hier erfassten Stunden sind die vom Arbeitgeber festgelegten "
                               "Stunden und werden pro Tag für die Mitarbeiterin oder den "
                               "Mitarbeiter gespeichert."),
                            this);
    note->setWordWrap(true);
    middle->addWidget(note);
    middle->addSpacing(12);
    StdInsertBitBtn =
        makeButton(QStringLiteral("StdInsertBitBtn"), tr("Arbeitsstunden einfügen       "), this);
    EditBitBtn = makeButton(QStringLiteral("EditBitBtn"), tr("Arbeits-Stunden bearbeiten  "), this);
    FerienTagBitBtn =
        makeButton(QStringLiteral("FerienTagBitBtn"), tr("Ferientag einfügen               "), this);
    HalbFerienTagBitBtn =
        makeButton(QStringLiteral("HalbFerienTagBitBtn"), tr("1/2 Ferientag einfügen         "), this);
    DeleteBitBtn = makeButton(QStringLiteral("DeleteBitBtn"), tr("Eintrag löschen                   "), this);
    OKBitBtn = makeButton(QStringLiteral("OKBitBtn"), tr("Zurück zur Monatsabrechnung"), this);
    for (QPushButton* b : {StdInsertBitBtn, EditBitBtn, FerienTagBitBtn, HalbFerienTagBitBtn, DeleteBitBtn})
        middle->addWidget(b);
    middle->addStretch();
    middle->addWidget(OKBitBtn);
    auto* middleBox = new QWidget(this);
    middleBox->setLayout(middle);
    middleBox->setFixedWidth(215);
    body->addWidget(middleBox);

    auto* summary = new QGroupBox(tr("Zusammenfassung Stunden/Ferien"), this);
    summary->setObjectName(QStringLiteral("gbZusammenfassung"));
    auto* sl = new QGridLayout(summary);
    int r = 0;
    sl->addWidget(new QLabel(tr("Ferienanspruch pro Jahr"), summary), r, 0, 1, 3);
    FerienAnspruchDBText =
        valueText(QStringLiteral("FerienAnspruchDBText"), a, QStringLiteral("FERIENANSPRUCH"), summary);
    sl->addWidget(FerienAnspruchDBText, r, 3);
    ++r;
    sl->addWidget(new QLabel(tr("Stunden"), summary), r, 1, Qt::AlignRight);
    sl->addWidget(new QLabel(tr("Überstunden"), summary), r, 2, Qt::AlignRight);
    sl->addWidget(new QLabel(tr("Ferientage"), summary), r, 3, Qt::AlignRight);
    ++r;
    sl->addWidget(new QLabel(tr("Saldo Vorjahr"), summary), r, 0);
    StundenVorjahrDBText =
        valueText(QStringLiteral("StundenVorjahrDBText"), a, QStringLiteral("STUNDENVORJAHR"), summary);
    FerienVorjahrDBText =
        valueText(QStringLiteral("FerienVorjahrDBText"), a, QStringLiteral("FERIENVORJAHR"), summary);
    sl->addWidget(StundenVorjahrDBText, r, 2);
    sl->addWidget(FerienVorjahrDBText, r, 3);
    ++r;
    // Shows the month sums. Its current row is the month that KalenderEintragSpeichern updates, so
    // applyDay positions it before saving.
    ZeitDBGrid = new lp::DBGrid(summary);
    ZeitDBGrid->setObjectName(QStringLiteral("ZeitDBGrid"));
    ZeitDBGrid->setDataSet(m_months);
    ZeitDBGrid->setColumns({{QStringLiteral("Monat"), tr("Monat"), 90, true},
                            {QStringLiteral("Stunden"), tr("Stunden"), 75, true},
                            {QStringLiteral("ExtraStunden"), tr("Überstunden"), 95, true},
                            {QStringLiteral("Ferientage"), tr("Ferientage"), 75, true}});
    ZeitDBGrid->setReadOnly(true);
    ZeitDBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ZeitDBGrid->setFocusPolicy(Qt::NoFocus);
    // Room for the twelve months without an empty tail.
    ZeitDBGrid->setFixedHeight(ZeitDBGrid->horizontalHeader()->sizeHint().height() +
                               12 * ZeitDBGrid->verticalHeader()->defaultSectionSize() +
                               2 * ZeitDBGrid->frameWidth());
    sl->addWidget(ZeitDBGrid, r, 0, 1, 4);
    ++r;
    sl->addWidget(new QLabel(tr("Jahres-Total "), summary), r, 0);
    pStunden = valuePanel(QStringLiteral("pStunden"), summary);
    pExtraStunden = valuePanel(QStringLiteral("pExtraStunden"), summary);
    pFerien = valuePanel(QStringLiteral("pFerien"), summary);
    sl->addWidget(pStunden, r, 1);
    sl->addWidget(pExtraStunden, r, 2);
    sl->addWidget(pFerien, r, 3);
    ++r;
    sl->addWidget(new QLabel(tr("Neuer Saldo "), summary), r, 0);
    // These show the new balances STUNDENHABEN and FERIENHABEN that writeBalances computes.
    StundenHabenDBText =
        valueText(QStringLiteral("StundenHabenDBText"), a, QStringLiteral("STUNDENHABEN"), summary);
    FerienHabenDBText =
        valueText(QStringLiteral("FerienHabenDBText"), a, QStringLiteral("FERIENHABEN"), summary);
    sl->addWidget(StundenHabenDBText, r, 2);
    sl->addWidget(FerienHabenDBText, r, 3);
    sl->setRowStretch(r + 1, 1);
    summary->setFixedWidth(400);
    body->addWidget(summary);

    // Switching tabs is the path by which showMonth filters the calendar to the new month.
    connect(monthTabs, &QTabWidget::currentChanged, this, guarded([this] { showMonth(currentMonth()); }));
    connect(StdInsertBitBtn, &QPushButton::clicked, this, guarded([this] { StdInsertBitBtnClick(); }));
    connect(EditBitBtn, &QPushButton::clicked, this, guarded([this] { EditBitBtnClick(); }));
    connect(FerienTagBitBtn, &QPushButton::clicked, this, guarded([this] { FerienTagBitBtnClick(); }));
    connect(HalbFerienTagBitBtn, &QPushButton::clicked, this,
            guarded([this] { HalbFerienTagBitBtnClick(); }));
    connect(DeleteBitBtn, &QPushButton::clicked, this, guarded([this] { DeleteBitBtnClick(); }));
    connect(OKBitBtn, &QPushButton::clicked, this, guarded([this] { OKBitBtnClick(); }));
}

int TZeitForm::currentMonth() const {
    // Tab index 0 to 11 becomes month 1 to 12.
    return monthTabs->currentIndex() + 1;
}

void TZeitForm::loadYear(int year) {
    Dataset* a = m_db->FDAnstellungQuery;
    // Key and year are read before reload, which uses both. Jahresberechnung comes after reload
    // because it sums the rows reload builds.
    m_employmentId = a->fieldByName(QStringLiteral("ANSTELLUNG_ID")).value();
    m_year = a->fieldByName(QStringLiteral("YAER")).asString();
    m_calendarYear = year;
    reload();
    Jahresberechnung();
}

void TZeitForm::reload() {
    // ZeitDataSet: twelve month rows with the month sums of one grouped statement.
    const std::array<DayMonthSums, 12> sums = dayYearSums(m_employmentId, m_year);
    std::vector<QVector<QVariant>> monthRows;
    monthRows.reserve(12);
    for (int m = 1; m <= 12; ++m) {
        const DayMonthSums& s = sums[std::size_t(m - 1)];
        // loadRows expects Decimal cells as raw fixed-point values. A null sum stays null, so a
        // month without day rows shows blank.
        auto raw = [](const QVariant& v) {
            return v.isNull() || !v.isValid() ? QVariant() : QVariant(qlonglong(decimalOf(v).raw()));
        };
        monthRows.push_back({monthName(m), raw(s.hours), raw(s.overtime), raw(s.holidays)});
    }

    // CalendarDataSet: one row per day, in date order, with the stored day rows laid over it.
    const QDate first(m_calendarYear, 1, 1);
    // 365 or 366 rows. A row's index is dayOfYear - 1, so in a leap year 1 March, day 61, sits at
    // index 60.
    const int days = first.daysInYear();
    std::vector<QVector<QVariant>> dayRows(static_cast<std::size_t>(days), QVector<QVariant>(cCount));
    for (int i = 0; i < days; ++i) {
        const QDate d = first.addDays(i);
        QVector<QVariant>& row = dayRows[std::size_t(i)];
        row[cMonat] = d.month();
        row[cWochenTag] = germanWeekday(d);
        row[cDatum] = formatDate(d);
    }
    // Opens this employment's day rows for m_year, which the loop below reads from
    // FDAnstellungDetailQuery.
    openDayRows(m_db, m_employmentId, m_year);
    Dataset* detail = m_db->FDAnstellungDetailQuery;
    const int fDatum = detail->fieldIndex(QStringLiteral("DATUM"));
    const int fArbeitszeit = detail->fieldIndex(QStringLiteral("ARBEITSZEIT"));
    const int fStunden = detail->fieldIndex(QStringLiteral("STUNDEN"));
    const int fExtra = detail->fieldIndex(QStringLiteral("EXTRASTUNDEN"));
    const int fFerien = detail->fieldIndex(QStringLiteral("FERIEN"));
    const int fBem = detail->fieldIndex(QStringLiteral("BEMERKUNGEN"));
    for (int r = 0; r < detail->recordCount(); ++r) {
        const QDate d = detail->valueAt(r, fDatum).toDate();
        // Rows dated outside the calendar year, or without a valid date, are left out, since their
        // dayOfYear would land on a wrong row of this year.
        if (!d.isValid() || d.year() != m_calendarYear)
            continue;
        QVector<QVariant>& row = dayRows[std::size_t(d.dayOfYear() - 1)];
        // Marks the day as recorded, which blocks a second insert and allows edit and delete.
        row[cStatus] = 1;
        row[cArbeitszeit] = detail->valueAt(r, fArbeitszeit);
        row[cStunden] = rawDecimal(*detail, r, fStunden);
        row[cFerien] = rawDecimal(*detail, r, fFerien);
        row[cExtraStunden] = rawDecimal(*detail, r, fExtra);
        row[cBemerkungen] = detail->valueAt(r, fBem);
    }

    // The current tab is kept so the same month is shown again once both sets are replaced.
    const int month = currentMonth();
    m_months->loadRows(std::move(monthRows));
    // Set only when it differs; the failure path of applyDay looks days up by this field through
    // locate.
    if (m_calendar->indexFieldNames() != QLatin1String("Datum"))
        m_calendar->setIndexFieldNames(QStringLiteral("Datum"));
    m_calendar->loadRows(std::move(dayRows));
    showMonth(month);
    // Year totals come from the month rows just loaded.
    m_totals = yearTotals(*m_months);
    showTotals();
}

void TZeitForm::showMonth(int month) {
    if (month < 1 || month > 12)
        return;
    // When the tab has to change, only the tab is set. The currentChanged connection then calls
    // back here with the tab matching, and that call applies the filter.
    if (monthTabs->currentIndex() != month - 1) {
        monthTabs->setCurrentIndex(month - 1); // comes back here through currentChanged
        return;
    }
    // storageRow indexes the unfiltered rows, so the filter reads each day's Monat by column
    // position.
    m_calendar->setFilter([month](const RecordSet& s, int storageRow) {
        return s.storageValue(storageRow, cMonat).toInt() == month;
    });
    // Keeps the summary grid on the month shown.
    m_months->setRecNo(month - 1);
}

void TZeitForm::DBGridDrawColumnCell(CellStyle& style, int row, const QString& field) {
    // Called for every cell. The weekday read from the row colours whole weekend rows, whatever
    // the field.
    const QString day = m_calendar->valueAt(row, cWochenTag).toString();
    // The calendar keeps the German names and remarks; only the cells show them translated.
    if (field == QLatin1String("WochenTag"))
        style.text = weekdayCaption(day);
    else if (field == QLatin1String("Bemerkungen"))
        style.text = displayWord(m_calendar->valueAt(row, cBemerkungen).toString());
    if (day == QLatin1String("Samstag"))
        style.background = QColor(193, 209, 227);
    else if (day == QLatin1String("Sonntag"))
        style.background = QColor(153, 180, 209); // the usual colour of an active window caption
}

// ---------------------------------------------------------------- the current day

bool TZeitForm::weekend() const {
    if (m_calendar->isEmpty())
        return false;
    // The row under the calendar's cursor, which is the day the buttons act on.
    const QString day = m_calendar->valueAt(m_calendar->recNo(), cWochenTag).toString();
    return day == QLatin1String("Samstag") || day == QLatin1String("Sonntag");
}

bool TZeitForm::dayRecorded() const {
    // Status 1 is what reload and copyStoredRowToCalendar write for a stored day; clearCalendarRow
    // empties it.
    return !m_calendar->isEmpty() && m_calendar->valueAt(m_calendar->recNo(), cStatus).toInt() == 1;
}

QDate TZeitForm::dayDate() const {
    // Gives an invalid QDate when the filtered calendar has no row.
    return m_calendar->isEmpty() ? QDate()
                                 : parseDate(m_calendar->valueAt(m_calendar->recNo(), cDatum).toString());
}

int TZeitForm::dayMonth() const {
    return m_calendar->isEmpty() ? 0 : m_calendar->valueAt(m_calendar->recNo(), cMonat).toInt();
}

// ---------------------------------------------------------------- buttons

void TZeitForm::StdInsertBitBtnClick() {
    if (m_calendar->isEmpty())
        return;
    // A recorded day refuses a second row; it can only be edited or deleted.
    if (dayRecorded()) {
        info(tr("Nur Bearbeiten oder Löschen möglich!"));
        return;
    }
    if (weekend())
        info(kWochenende);
    const QString datum = m_calendar->fieldByName(QStringLiteral("Datum")).asString();
    TZeitMutForm dlg(this);
    dlg.pDatum->setText(datum + tr(" in Bearbeitung"));
    Dataset* detail = m_db->FDAnstellungDetailQuery;
    // The new row stays unposted in insert state for the dialog. It is prefilled with the day's
    // date, the employment's hours per day (STUNDENTAG) as ARBEITSZEIT text, and the German remark
    // as stored.
    detail->append();
    detail->fieldByName(QStringLiteral("DATUM")).setDate(dayDate());
    detail->fieldByName(QStringLiteral("ARBEITSZEIT"))
        .setString(m_db->FDAnstellungQuery->fieldByName(QStringLiteral("STUNDENTAG")).asDecimal().toString());
    detail->fieldByName(QStringLiteral("BEMERKUNGEN")).setString(QStringLiteral("Normaler Arbeitstag"));
    execModal(&dlg);
    detail->cancel(); // whatever the dialog left unsaved
}

void TZeitForm::EditBitBtnClick() {
    if (m_calendar->isEmpty())
        return;
    if (weekend())
        info(kWochenende);
    const Decimal ferien = m_calendar->fieldByName(QStringLiteral("Ferien")).asDecimal();
    // -1 and the half-day value are what holidayDay writes for a full and a half holiday; such
    // days cannot be edited.
    if (ferien == Decimal(-1) || ferien == -Decimal::fromRaw(Decimal::Scale / 2)) {
        info(tr("Nur Löschen möglich!"));
        return;
    }
    // A day without a stored row has nothing to edit, and the handler returns silently.
    if (!dayRecorded())
        return;
    Dataset* detail = m_db->FDAnstellungDetailQuery;
    // Positions the detail query on the day's stored row for the dialog. Without such a row the
    // dialog is not shown.
    if (!detail->locate(QStringLiteral("DATUM"), dayDate()))
        return;
    TZeitMutForm dlg(this);
    dlg.pDatum->setText(m_calendar->fieldByName(QStringLiteral("Datum")).asString() + tr(" in Bearbeitung"));
    execModal(&dlg);
    detail->cancel();
}

void TZeitForm::FerienTagBitBtnClick() {
    holidayDay(Decimal(-1), QStringLiteral("Bezahlter Ferientag"));
}

void TZeitForm::HalbFerienTagBitBtnClick() {
    holidayDay(-Decimal::fromRaw(Decimal::Scale / 2), QStringLiteral("Bezahlter halber Ferientag"));
}

void TZeitForm::holidayDay(const Decimal& days, const QString& remark) {
    if (m_calendar->isEmpty())
        return;
    if (dayRecorded()) {
        info(tr("Löschen Sie zuerst den Eintrag!"));
        return;
    }
    if (weekend())
        info(kWochenende);
    // The day row gets the employment's hours per day both as ARBEITSZEIT text and as STUNDEN.
    // Date and month are read from the calendar before the change touches it.
    const Decimal perDay = m_db->FDAnstellungQuery->fieldByName(QStringLiteral("STUNDENTAG")).asDecimal();
    const QDate date = dayDate();
    const int month = dayMonth();
    Dataset* detail = m_db->FDAnstellungDetailQuery;
    // With false, applyDay copies the posted row into the calendar row afterwards.
    applyDay(
        [&] {
            detail->append();
            detail->fieldByName(QStringLiteral("DATUM")).setDate(date);
            detail->fieldByName(QStringLiteral("MONAT")).setInt(month);
            detail->fieldByName(QStringLiteral("FERIEN")).setDecimal(days);
            detail->fieldByName(QStringLiteral("ARBEITSZEIT")).setString(perDay.toString());
            detail->fieldByName(QStringLiteral("STUNDEN")).setDecimal(perDay);
            detail->fieldByName(QStringLiteral("BEMERKUNGEN")).setString(remark);
            detail->post();
        },
        false);
}

void TZeitForm::DeleteBitBtnClick() {
    if (m_calendar->isEmpty())
        return;
    if (dayRecorded()) {
        Dataset* detail = m_db->FDAnstellungDetailQuery;
        const QDate date = dayDate();
        // With true, the calendar row is emptied rather than copied from the deleted row.
        applyDay(
            [&] {
                // If the day's row is no longer found, the detail query is not on it, and removing
                // would delete whatever row is current. Throwing stops the change before remove is
                // reached.
                if (!detail->locate(QStringLiteral("DATUM"), date))
                    throw DbError("Der Eintrag ist nicht mehr gespeichert");
                detail->remove();
            },
            true);
        return;
    }
    // On a day without a stored row, delete only recomputes the year and the balances. The summary
    // grid's row is saved and restored around that.
    iDsPos = m_months->recNo();
    Jahresberechnung();
    m_months->setRecNo(iDsPos);
}

void TZeitForm::OKBitBtnClick() {
    closeForm();
}

bool TZeitForm::saveDay(const Decimal& hours) {
    Dataset* detail = m_db->FDAnstellungDetailQuery;
    const int month = dayMonth();
    return applyDay(
        [&] {
            // A row in insert state, such as one appended by StdInsertBitBtnClick, is posted as it
            // is. Only a browsing row is put into edit.
            if (detail->state() == RecordSet::State::Browse)
                detail->edit();
            detail->fieldByName(QStringLiteral("STUNDEN")).setDecimal(hours);
            // MONAT comes from the current calendar day; the prefill in StdInsertBitBtnClick
            // leaves it unset.
            detail->fieldByName(QStringLiteral("MONAT")).setInt(month);
            detail->post();
        },
        false);
}

bool TZeitForm::applyDay(const std::function<void()>& change, bool clearDay) {
    Dataset* detail = m_db->FDAnstellungDetailQuery;
    // The day's month is read before the change runs; the summary grid is moved to it inside the
    // change.
    const int month = dayMonth();
    // The detail set and the employment set are passed to applyChange together with kFehler, and a
    // false result leads to the reload below.
    const bool ok = applyChange(kFehler, {detail, m_db->FDAnstellungQuery}, [&] {
        // Order inside the change: write the day row, mirror it into the calendar, refresh that
        // month's sums, then derive and write the balances from the updated month rows.
        change();
        if (clearDay)
            clearCalendarRow();
        else
            copyStoredRowToCalendar(detail->fieldByName(QStringLiteral("STUNDEN")).asDecimal());
        // The sums belong to the day's month, even when another row of the summary grid was clicked.
        m_months->setRecNo(month - 1);
        // Refreshes the sums for the current row of m_months, which must already be the day's
        // month.
        KalenderEintragSpeichern();
        iDsPos = m_months->recNo();
        m_totals = yearTotals(*m_months);
        // Writes into the employment row inside this change, as writeBalances requires.
        writeBalances(*m_db->FDAnstellungQuery, m_totals);
        m_months->setRecNo(iDsPos);
    });
    if (!ok) {
        // The calendar may hold what the database refused: read everything again.
        const QString datum =
            m_calendar->isEmpty() ? QString() : m_calendar->fieldByName(QStringLiteral("Datum")).asString();
        // The day's Datum text was kept before the reload, so locate can return the cursor to the
        // day being changed.
        reload();
        if (!datum.isEmpty())
            m_calendar->locate(QStringLiteral("Datum"), datum);
        return false;
    }
    // Only the totals panels need setting; the summary texts follow the employment row they are
    // bound to.
    showTotals();
    return true;
}

void TZeitForm::copyStoredRowToCalendar(const Decimal& hours) {
    Dataset* detail = m_db->FDAnstellungDetailQuery;
    // Hours come as an argument; the other cells are copied from the detail query's current row,
    // and Status 1 marks the day as recorded.
    m_calendar->edit();
    m_calendar->fieldByName(QStringLiteral("Arbeitszeit"))
        .setValue(detail->fieldByName(QStringLiteral("ARBEITSZEIT")).value());
    m_calendar->fieldByName(QStringLiteral("Ferien"))
        .setValue(detail->fieldByName(QStringLiteral("FERIEN")).value());
    m_calendar->fieldByName(QStringLiteral("ExtraStunden"))
        .setValue(detail->fieldByName(QStringLiteral("EXTRASTUNDEN")).value());
    m_calendar->fieldByName(QStringLiteral("Bemerkungen"))
        .setValue(detail->fieldByName(QStringLiteral("BEMERKUNGEN")).value());
    m_calendar->fieldByName(QStringLiteral("Stunden")).setDecimal(hours);
    m_calendar->fieldByName(QStringLiteral("Status")).setInt(1);
    m_calendar->post();
}

void TZeitForm::clearCalendarRow() {
    m_calendar->edit();
    // Monat, WochenTag and Datum stay, so the emptied day keeps its place in its month's filter.
    // The cleared Status makes it unrecorded.
    for (const char* f : {"Arbeitszeit", "Ferien", "Stunden", "ExtraStunden", "Status", "Bemerkungen"})
        m_calendar->fieldByName(QString::fromLatin1(f)).clear();
    m_calendar->post();
}

// ---------------------------------------------------------------- sums and balances

void TZeitForm::KalenderEintragSpeichern() {
    // The month is the summary grid's current row, so callers position m_months before calling.
    const int month = m_months->recNo() + 1;
    const DayMonthSums s = dayMonthSums(m_employmentId, m_year, month);
    m_months->edit();
    const std::pair<const char*, const QVariant*> fields[] = {
        {"Stunden", &s.hours}, {"ExtraStunden", &s.overtime}, {"Ferientage", &s.holidays}};
    for (const auto& [name, value] : fields) {
        Field f = m_months->fieldByName(QString::fromLatin1(name));
        // Each field is cleared first and set only from a non-null sum. So a month left without
        // day rows shows blank, not zero.
        f.clear();
        if (!value->isNull() && value->isValid())
            f.setDecimal(decimalOf(*value));
    }
    m_months->post();
}

void TZeitForm::showTotals() {
    // Hours and overtime get two decimals, holiday days one.
    pStunden->setText(formatDecimal(m_totals.hours, QStringLiteral("0.00 ")));
    pExtraStunden->setText(formatDecimal(m_totals.overtime, QStringLiteral("0.00 ")));
    pFerien->setText(formatDecimal(m_totals.holidays, QStringLiteral("0.0 ")));
}

void TZeitForm::Jahresberechnung() {
    m_totals = yearTotals(*m_months);
    // updateBalances writes only when the stored balances differ, and its result is passed to
    // showOutcome.
    showOutcome(updateBalances(*m_db->FDAnstellungQuery, m_totals, kFehler));
    showTotals();
}

namespace {
bool employmentShown() {
    // When the payroll window has registered its own check, its answer takes precedence over the
    // employment query's state.
    if (launchers().payrollShowsEmployment)
        return launchers().payrollShowsEmployment();
    Dataset* a = DBModule()->FDAnstellungQuery;
    return a->isActive() && !a->isEmpty();
}
} // namespace

void TZeitForm::openForPayrollEmployment() {
    TDBModule* db = DBModule();
    if (!employmentShown()) {
        info(tr("Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!"));
        return;
    }
    Dataset* a = db->FDAnstellungQuery;
    bool ok = false;
    // The current state's openYear wins when it parses as a positive integer. Otherwise, as when
    // it reads "abc" or there is no state, the employment's YAER is used.
    int year = ctx().state ? ctx().state->openYear.toInt(&ok) : 0;
    if (!ok || year <= 0)
        year = a->fieldByName(QStringLiteral("YAER")).asString().toInt();
    TZeitForm form(MasterForm());
    // Loads and balances the year before the month is chosen, so showMonth filters rows that
    // exist.
    form.loadYear(year);
    // Opens on the month of the payroll being edited.
    Dataset* basis = db->FDLohnBasisQuery;
    int month = 1;
    if (basis->isActive() && !basis->isEmpty())
        month = basis->fieldByName(QStringLiteral("MONATSCODE")).asInt();
    // A MONATSCODE outside 1 to 12, such as 0, falls back to January.
    form.showMonth(month >= 1 && month <= 12 ? month : 1);
    form.pTitel->setText(tr("Übersicht Arbeitsstunden/Überstunden/Ferientage von ") +
                         a->fieldByName(QStringLiteral("MITNAME1")).asString());
    execModal(&form);
}

} // namespace lp
