/*
 * The payroll detail window of one employment: a header read from its own employment row, and four
 * tabs for months, hours, payroll lines and payslip printing. All tabs are bound to the database
 * module's shared month sets. Binding stores the employment id; showMonth reopens that
 * employment's months, positions on one month, opens its dependent sets and has the report module
 * total the hours. Each editing action checks binding, an open month, the wage kind and the closed
 * status, then hands the change to a PayrollMonth made from the employment id and the month code.
 * Its result goes to showComputed, which shows the outcome, keeps the sums and reloads the month.
 * LohnDetailForm() reaches the window from elsewhere.
 */
#include "payroll/uLohnDetailForm.h"

#include "app/Launchers.h"
#include "app/WindowChange.h"
#include "app/uMasterForm.h"
#include "core/DisplayWords.h"
#include "core/Format.h"
#include "core/Language.h"
#include "core/MonthKeys.h"
#include "db/Context.h"
#include "db/Dataset.h"
#include "db/PayrollQueries.h"
#include "db/uDBModule.h"
#include "masterdata/uAnstellungMut.h"
#include "masterdata/uLohnAbzugMut.h"
#include "masterdata/uMitarbeiterForm.h"
#include "payroll/EmployerPanel.h"
#include "payroll/HolidayHours.h"
#include "payroll/MonthSets.h"
#include "payroll/MonthTotals.h"
#include "payroll/PayrollMonth.h"
#include "payroll/ReportRecordSets.h"
#include "payroll/uAbrInfoForm.h"
#include "payroll/uMonatAuswahlForm.h"
#include "payroll/uZuschlagForm.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/Messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include <tuple>

namespace lp {

namespace {
// The QPointer becomes null when the window is destroyed, so LohnDetailForm() then returns null
// instead of a dangling pointer.
QPointer<TLohnDetailForm> g_form;

constexpr Translatable kOeffnen{
    "TLohnDetailForm",
    QT_TRANSLATE_NOOP("TLohnDetailForm",
                      "Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!")};
constexpr Translatable kKeineAbrechnung{
    "TLohnDetailForm", QT_TRANSLATE_NOOP("TLohnDetailForm", "Keine Monatsabrechnung aktiv!")};
// The kind of the hours line taken from time recording, so it is taken once; stored, never translated.
const QString kFromTimeRecording = QStringLiteral("Zeiterfassung");

// Values stored in rows that the windows show in the run's language; storage keeps them German.
[[maybe_unused]] constexpr const char* kStoredWords[] = {
    QT_TRANSLATE_NOOP("StoredWords", "Abzug"),
    QT_TRANSLATE_NOOP("StoredWords", "Zulage"),
    QT_TRANSLATE_NOOP("StoredWords", "Zeiterfassung"),
    QT_TRANSLATE_NOOP("StoredWords", "Ja"),
    QT_TRANSLATE_NOOP("StoredWords", "Nein"),
    QT_TRANSLATE_NOOP("StoredWords", "Monatslohn"),
    QT_TRANSLATE_NOOP("StoredWords", "Stundenlohn"),
    QT_TRANSLATE_NOOP("StoredWords", "Info vorhanden"),
    QT_TRANSLATE_NOOP("StoredWords", "unter 18: keine AHV/ALV")};

TDBModule* db() {
    return DBModule();
}

// Tabs drawn by the window: the active one blue with white bold caption, the others light grey.
class PayrollTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // The bar paints every tab itself with a bold font. Only the fill and pen colours tell the
    // current tab apart from the others.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int i = 0; i < count(); ++i) {
            const QRect r = tabRect(i);
            const bool active = i == currentIndex();
            p.fillRect(r, active ? QColor(15, 120, 225) : QColor(245, 245, 245));
            QFont f = font();
            f.setBold(true);
            p.setFont(f);
            p.setPen(active ? Qt::white : Qt::black);
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
        }
    }
    QSize tabSizeHint(int index) const override {
        QSize s = QTabBar::tabSizeHint(index);
        QFont f = font();
        f.setBold(true);
        // The width is measured with the same bold font the paint uses, plus 24 pixels of padding,
        // so captions are not clipped.
        s.setWidth(QFontMetrics(f).horizontalAdvance(tabText(index)) + 24);
        return s;
    }
};

class PayrollTabs : public QTabWidget {
public:
    explicit PayrollTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new PayrollTabBar(this)); }
};

// Every grid of the window is read-only; changes go only through the buttons and dialogs, which
// run the month's computations.
DBGrid* grid(const QString& name, QWidget* parent, RecordSet* set, const QList<GridColumn>& cols) {
    auto* g = new DBGrid(parent);
    g->setObjectName(name);
    g->setDataSet(set);
    g->setColumns(cols);
    g->setReadOnly(true);
    return g;
}

// These columns are shared by the overview grid on the months tab and the editing grid on the
// lines tab.
QList<GridColumn> lineColumns() {
    return {{QStringLiteral("LOHNARTIKELID"), QCoreApplication::translate("TLohnDetailForm", "Id"), 40, true},
            {QStringLiteral("LOHNART"), QCoreApplication::translate("TLohnDetailForm", "Lohnart"), 200, true},
            {QStringLiteral("ART"), QCoreApplication::translate("TLohnDetailForm", "Art"), 60, true},
            {QStringLiteral("PROZENT"), QCoreApplication::translate("TLohnDetailForm", "Ansatz %"), 70, true},
            {QStringLiteral("BETRAG"), QCoreApplication::translate("TLohnDetailForm", "Betrag"), 80, true},
            {QStringLiteral("AHVPFLICHT"), QCoreApplication::translate("TLohnDetailForm", "AHVPflicht"), 80,
             true},
            {QStringLiteral("UVGPFLICHT"), QCoreApplication::translate("TLohnDetailForm", "UVGPflicht"), 80,
             true},
            {QStringLiteral("BEMERKUNGEN"), QCoreApplication::translate("TLohnDetailForm", "Bemerkungen"),
             160, true}};
}

QList<GridColumn> hoursColumns() {
    return {{QStringLiteral("STUNDEN"), QCoreApplication::translate("TLohnDetailForm", "Stunden"), 70, true},
            {QStringLiteral("ART"), QCoreApplication::translate("TLohnDetailForm", "Art"), 120, true},
            {QStringLiteral("BEMERKUNGEN"), QCoreApplication::translate("TLohnDetailForm", "Bemerkungen"),
             160, true}};
}

QList<GridColumn> supplementColumns() {
    return {{QStringLiteral("LOHNZULAGE"), QCoreApplication::translate("TLohnDetailForm", "Lohnzulage-Text"),
             200, true},
            {QStringLiteral("PROZENT"), QCoreApplication::translate("TLohnDetailForm", "Prozent"), 70, true},
            {QStringLiteral("GRUNDLOHN"), QCoreApplication::translate("TLohnDetailForm", "Stundenansatz"), 90,
             true},
            {QStringLiteral("LOHNZULAGSUMME"), QCoreApplication::translate("TLohnDetailForm", "Lohnzulage"),
             80, true},
            {QStringLiteral("DATUM"), QCoreApplication::translate("TLohnDetailForm", "Datum"), 80, true}};
}

// Hours as typed: digits with at most one decimal point (a comma counts as point).
std::optional<Decimal> parseHours(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*\\d*([.,]\\d*)?\\s*$"));
    const QString t = text.trimmed();
    // An empty text or a lone separator would match the pattern, so both are refused before it. A
    // text such as "7.5.1" fails the pattern.
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String(",") || !re.match(t).hasMatch())
        return std::nullopt;
    return Decimal::parse(t);
}

// The values of the current payroll line the clerk may edit.
LineEdit lineValues(RecordSet& line) {
    // The same snapshot is taken before and after the edit dialog, and the month's editLine
    // receives both.
    LineEdit e;
    e.lohnart = line.fieldByName(QStringLiteral("LOHNART")).value();
    e.art = line.fieldByName(QStringLiteral("ART")).value();
    e.prozent = line.fieldByName(QStringLiteral("PROZENT")).value();
    e.betrag = line.fieldByName(QStringLiteral("BETRAG")).value();
    e.bemerkungen = line.fieldByName(QStringLiteral("BEMERKUNGEN")).value();
    return e;
}

// A message followed by the holiday-hours hint, when there is one.
QString withHolidayHint(const QString& message, const QString& hint) {
    return hint.isEmpty() ? message : message + QLatin1Char('\n') + hint;
}

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
} // namespace

TLohnDetailForm* LohnDetailForm() {
    return g_form;
}

namespace {
// A stored word of a grid cell in the run's language; the cell keeps its value.
void showStoredWord(CellStyle& st, const RecordSet& set, int row, const QString& field) {
    // The cell's text is replaced only when the display word differs, so values without a
    // translation show as stored.
    const QString value = textAt(set, row, field);
    const QString shown = displayWord(value);
    if (shown != value)
        st.text = shown;
}
} // namespace

bool payrollStarted() {
    // The master form decides when it exists. Without it, an open year in the context state counts
    // as started.
    if (TMasterForm* m = MasterForm())
        return m->started();
    return ctx().state && !ctx().state->openYear.isEmpty();
}

QStringList offerableMonths(const QDate& eintritt, int currentYear,
                            const std::function<bool(const QString&)>& stateIsNull, bool* notice) {
    QStringList out;
    if (notice)
        *notice = false;
    // Without a valid entry date the employee counts as entered in the previous year, so every
    // month from the first is offered.
    const int entryYear = eintritt.isValid() ? eintritt.year() : currentYear - 1;
    // An entry in a later year offers no month at all.
    if (entryYear > currentYear)
        return out;
    // In the entry year only months whose code is at least the entry month are offered, and the
    // caller is told some months may be missing. For an entry in month 5, codes from 5 up qualify.
    const int from = entryYear == currentYear ? eintritt.month() : 1;
    if (entryYear == currentYear && notice)
        *notice = true;
    for (const MonthKey& m : monthKeys())
        if (m.code >= from && stateIsNull(m.stateColumn))
            out << m.name;
    return out;
}

TLohnDetailForm::TLohnDetailForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LohnDetailForm"));
    // The window registers itself as the one that LohnDetailForm() returns.
    g_form = this;
    employmentHead = new Dataset(QStringLiteral("employmentHead"), this);
    // The header shows its numbers as the employment list does.
    employmentHead->afterOpen = db()->FDAnstellungQuery->afterOpen;
    auto* root = new QVBoxLayout(this);
    pDetailTitel = new QLabel(tr("Firma: "), this);
    pDetailTitel->setObjectName(QStringLiteral("pDetailTitel"));
    QFont tf = pDetailTitel->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    pDetailTitel->setFont(tf);
    root->addWidget(pDetailTitel);

    pKopf = new QFrame(this);
    pKopf->setObjectName(QStringLiteral("pKopf"));
    pKopf->setAutoFillBackground(true);
    auto* head = new QHBoxLayout(pKopf);
    head->addWidget(new QLabel(tr(" Mitarbeiter/in:"), pKopf));
    MitarbeiterBzDBEdit = new DBEdit(pKopf);
    MitarbeiterBzDBEdit->setObjectName(QStringLiteral("MitarbeiterBzDBEdit"));
    head->addWidget(MitarbeiterBzDBEdit, 2);
    head->addWidget(new QLabel(tr("Aktive Abrechnung"), pKopf));
    AbrechnungDBEdit = new DBEdit(pKopf);
    AbrechnungDBEdit->setObjectName(QStringLiteral("AbrechnungDBEdit"));
    head->addWidget(AbrechnungDBEdit, 1);
    LohnDBEdit = new DBEdit(pKopf);
    LohnDBEdit->setObjectName(QStringLiteral("LohnDBEdit"));
    head->addWidget(LohnDBEdit, 1);
    for (DBEdit* e : {MitarbeiterBzDBEdit, AbrechnungDBEdit, LohnDBEdit})
        e->setReadOnly(true);
    SchnellBitBtn = makeButton(QStringLiteral("SchnellBitBtn"), tr("Schnelländerung"), pKopf);
    head->addWidget(SchnellBitBtn);
    root->addWidget(pKopf);

    pages = new PayrollTabs(this);
    pages->setObjectName(QStringLiteral("PageControl2"));
    pages->addTab(buildMonthsTab(), tr("  Monatsabrechnungen  "));
    pages->addTab(buildHoursTab(), tr("  Stundenverwaltung    "));
    pages->addTab(buildLinesTab(), tr("  Zulagen/Abzüge          "));
    pages->addTab(buildPrintTab(), tr("  Drucken vorbereiten  "));
    root->addWidget(pages, 1);

    connect(SchnellBitBtn, &QPushButton::clicked, this, guarded([this] { SchnellBitBtnClick(); }));
    connect(BasisPlusBitBtn, &QPushButton::clicked, this, guarded([this] { BasisPlusBitBtnClick(); }));
    connect(BasisDeleteBitBtn, &QPushButton::clicked, this, guarded([this] { BasisDeleteBitBtnClick(); }));
    connect(InfoBitBtn, &QPushButton::clicked, this, guarded([this] { InfoBitBtnClick(); }));
    connect(AbzugPlusBitBtn, &QPushButton::clicked, this, guarded([this] { AbzugPlusBitBtnClick(); }));
    connect(AbzugDeleteBitBtn, &QPushButton::clicked, this, guarded([this] { AbzugDeleteBitBtnClick(); }));
    connect(AbzugEditBitBtn, &QPushButton::clicked, this, guarded([this] { AbzugEditBitBtnClick(); }));
    connect(CalcBitBtn, &QPushButton::clicked, this, guarded([this] { CalcBitBtnClick(); }));
    connect(StdInsertBitBtn, &QPushButton::clicked, this, guarded([this] { StdInsertBitBtnClick(); }));
    connect(StdDeleteBitBtn, &QPushButton::clicked, this, guarded([this] { StdDeleteBitBtnClick(); }));
    connect(StdZeitBitBtn, &QPushButton::clicked, this, guarded([this] { StdZeitBitBtnClick(); }));
    connect(ZuschlagBitBtn, &QPushButton::clicked, this, guarded([this] { ZuschlagBitBtnClick(); }));
    // A double-click in either line grid opens the line editor, just like the edit button.
    connect(AbzugGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { AbzugEditBitBtnClick(); }));
    connect(monthLinesGrid, &DBGrid::cellDoubleClicked, this, guarded([this] { AbzugEditBitBtnClick(); }));
    // Both a click and a key release in the month grid recompute the current month, so keyboard
    // navigation refreshes the tabs too.
    connect(BasisGrid, &QAbstractItemView::clicked, this, guarded([this] { BasisGridCellClick(); }));
    onKeyUp(BasisGrid, guarded([this] { BasisGridCellClick(); }));
    // Leaving the pensioner box applies the switch through the month instead of posting the box's
    // buffer.
    onExit(DBFreiComboBox, guarded([this] { DBFreiComboBoxExit(); }));
    onKeyPress(edStunden, [this](QChar& k) { edStundenKeyPress(k); });
    connect(edStunden, &QLineEdit::textChanged, this, [this] { edStundenChange(); });

    BasisGrid->onDrawCell = [this](CellStyle& st, int row, const QString& f) {
        BasisGridDrawColumnCell(st, row, f);
    };
    for (DBGrid* g : {AbzugGrid, monthLinesGrid, AbzugArtikelGrid})
        g->onDrawCell = [this, g](CellStyle& st, int row, const QString& f) {
            ArtDrawColumnCell(g, st, row, f);
        };
    for (DBGrid* g : {StundenGrid, monthHoursGrid})
        g->onDrawCell = [g](CellStyle& st, int row, const QString& f) {
            if (f == QLatin1String("ART") && g->dataSet())
                showStoredWord(st, *g->dataSet(), row, f);
        };

    // The report module's hours total feeds the hours panel, and the holiday hint is re-evaluated
    // each time it arrives.
    connect(CDSModule(), &TCDSModule::hoursComputed, pStunden, &QLabel::setText);
    connect(CDSModule(), &TCDSModule::hoursComputed, this, guarded([this] { showHolidayHoursHint(); }));
    // Other windows ask for a rebind through this launcher. The lambda checks that the window
    // still exists, and the destructor clears the launcher.
    launchers().rebindWageField = [](const QString& einheit) {
        if (TLohnDetailForm* f = LohnDetailForm())
            f->rebindWageField(einheit);
    };
    // Until an employment is bound, the tabs stay hidden and the header edits have no field.
    unbind();
}

TLohnDetailForm::~TLohnDetailForm() {
    launchers().rebindWageField = nullptr;
}

QWidget* TLohnDetailForm::activeMonthLabel(QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(tr("Aktive Abrechnung: "), w));
    // The stored month name in the run's language, so no data field of its own.
    auto* t = new QLabel(w);
    RecordSet* basis = db()->FDLohnBasisQuery;
    // The label is empty while the basis set is closed or has no rows.
    const auto show = [t, basis] {
        t->setText(basis->isActive() && !basis->isEmpty()
                       ? displayWord(basis->fieldByName(QStringLiteral("MONAT")).asString())
                       : QString());
    };
    // Four signals cover moving, editing, reloading and cell changes, so the label follows every
    // way the month can change.
    connect(basis, &RecordSet::currentChanged, t, show);
    connect(basis, &RecordSet::fieldChanged, t, show);
    connect(basis, &QAbstractItemModel::modelReset, t, show);
    connect(basis, &QAbstractItemModel::dataChanged, t, show);
    show();
    l->addWidget(t);
    l->addStretch();
    return w;
}

QWidget* TLohnDetailForm::buildMonthsTab() {
    TDBModule* d = db();
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet1"));
    auto* l = new QVBoxLayout(tab);
    l->addWidget(activeMonthLabel(tab));
    auto* top = new QHBoxLayout;
    BasisGrid = grid(QStringLiteral("BasisGrid"), tab, d->FDLohnBasisQuery,
                     {{QStringLiteral("MONAT"), tr("Monat"), 100, true},
                      {QStringLiteral("YAER"), tr("Jahr"), 50, true},
                      {QStringLiteral("MONATSLOHN"), tr("Monatslohn"), 90, true},
                      {QStringLiteral("STATUS"), tr("St"), 30, true},
                      {QStringLiteral("FREIGRENZE"), tr("Freigrenze"), 70, true},
                      {QStringLiteral("BEMERKUNGEN"), tr("Bemerkungen"), 150, true}});
    // Column 3 is STATUS, whose cells are coloured by BasisGridDrawColumnCell.
    alignGridColumn(BasisGrid, 3, Qt::AlignCenter);
    top->addWidget(BasisGrid, 1);
    auto* buttons = new QVBoxLayout;
    BasisPlusBitBtn = makeButton(QStringLiteral("BasisPlusBitBtn"), tr("Abrechnung"), tab);
    BasisDeleteBitBtn = makeButton(QStringLiteral("BasisDeleteBitBtn"), tr("Löschen"), tab);
    InfoBitBtn = makeButton(QStringLiteral("InfoBitBtn"), tr("Info Abrechnung"), tab);
    buttons->addWidget(BasisPlusBitBtn);
    buttons->addWidget(BasisDeleteBitBtn);
    buttons->addWidget(InfoBitBtn);
    pRentner = new QFrame(tab);
    pRentner->setObjectName(QStringLiteral("pRentner"));
    auto* rl = new QVBoxLayout(pRentner);
    rl->addWidget(new QLabel(tr("  Freigrenze Rentner aktiv/deaktiv"), pRentner));
    DBFreiComboBox = new DBComboBox(pRentner);
    DBFreiComboBox->setObjectName(QStringLiteral("DBFreiComboBox"));
    // The items are the stored German values; DBFreiComboBoxExit compares FREIGRENZE against "Ja".
    DBFreiComboBox->addItems({QStringLiteral("Nein"), QStringLiteral("Ja")});
    DBFreiComboBox->setDataField(d->FDLohnBasisQuery, QStringLiteral("FREIGRENZE"));
    rl->addWidget(DBFreiComboBox);
    buttons->addWidget(pRentner);
    buttons->addStretch();
    top->addLayout(buttons);
    l->addLayout(top, 2);

    // What the active month pays, as its payslip will print it.
    auto* totals = new QHBoxLayout;
    for (auto [value, name, title] : {std::tuple{&pBrutto, "pBrutto", QT_TR_NOOP("Bruttolohn")},
                                      std::tuple{&pNetto, "pNetto", QT_TR_NOOP("Nettolohn")},
                                      std::tuple{&pAuszahlung, "pAuszahlung", QT_TR_NOOP("Auszahlung")}}) {
        // QT_TR_NOOP only marks the titles for translation; tr translates them when the labels are
        // made.
        totals->addWidget(makeLabel(tr(title), tab, true));
        *value = new QLabel(tab);
        (*value)->setObjectName(QString::fromLatin1(name));
        (*value)->setMinimumWidth(90);
        (*value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(*value);
        totals->addSpacing(16);
    }
    totals->addStretch();
    l->addLayout(totals);
    for (RecordSet* set :
         {static_cast<RecordSet*>(d->FDLohnAbzugQuery), static_cast<RecordSet*>(d->FDLohnBasisQuery)}) {
        // The totals are recomputed on any reset, edit, removal or move in either the lines or the
        // basis set.
        connect(set, &QAbstractItemModel::modelReset, this, [this] { showMonthTotals(); });
        connect(set, &QAbstractItemModel::dataChanged, this, [this] { showMonthTotals(); });
        connect(set, &QAbstractItemModel::rowsRemoved, this, [this] { showMonthTotals(); });
        connect(set, &RecordSet::currentChanged, this, [this] { showMonthTotals(); });
    }

    auto* g1 = new QGroupBox(tr("Übersicht Zulagen/Abzüge"), tab);
    (new QVBoxLayout(g1))
        ->addWidget(monthLinesGrid = grid(QStringLiteral("DBGrid1"), g1, d->FDLohnAbzugQuery, lineColumns()));
    auto* g3 = new QGroupBox(tr("Übersicht Stunden"), tab);
    (new QVBoxLayout(g3))
        ->addWidget(monthHoursGrid =
                        grid(QStringLiteral("DBGrid3"), g3, d->FDLohnStundenQuery, hoursColumns()));
    auto* g4 = new QGroupBox(tr("Übersicht Zuschläge + Ferienenschädigung/+ Anteil 13. Monatslohn/+ "
                                "Feiertagsentschädigung"),
                             tab);
    (new QVBoxLayout(g4))
        ->addWidget(monthSupplementsGrid =
                        grid(QStringLiteral("DBGrid4"), g4, d->FDZuschlagQuery, supplementColumns()));
    auto* linesRow = new QHBoxLayout;
    linesRow->addWidget(g1, 3);
    // The employer panel is bound to the same basis set as the month grid.
    linesRow->addWidget(new EmployerPanel(d->FDLohnBasisQuery, tab), 1);
    l->addLayout(linesRow, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(g3, 1);
    bottom->addWidget(g4, 2);
    l->addLayout(bottom, 1);
    return tab;
}

QWidget* TLohnDetailForm::buildHoursTab() {
    TDBModule* d = db();
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet2"));
    auto* l = new QVBoxLayout(tab);
    l->addWidget(activeMonthLabel(tab));
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(tr("Stunden"), tab));
    edStunden = new QLineEdit(QStringLiteral("0"), tab);
    edStunden->setObjectName(QStringLiteral("edStunden"));
    entry->addWidget(edStunden);
    StdInsertBitBtn = makeButton(QStringLiteral("StdInsertBitBtn"), tr("Einfügen"), tab);
    StdDeleteBitBtn = makeButton(QStringLiteral("StdDeleteBitBtn"), tr("Löschen           "), tab);
    StdZeitBitBtn = makeButton(QStringLiteral("StdZeitBitBtn"), tr("Stunden aus Zeiterfassung  "), tab);
    entry->addWidget(StdInsertBitBtn);
    entry->addWidget(StdDeleteBitBtn);
    entry->addWidget(StdZeitBitBtn);
    entry->addStretch();
    l->addLayout(entry);
    StundenGrid = grid(QStringLiteral("StundenGrid"), tab, d->FDLohnStundenQuery, hoursColumns());
    l->addWidget(StundenGrid, 2);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(tr("Total"), tab));
    pStunden = new QLabel(QStringLiteral("0.00"), tab);
    pStunden->setObjectName(QStringLiteral("pStunden"));
    pStunden->setFrameShape(QFrame::Panel);
    total->addWidget(pStunden);
    total->addWidget(new QLabel(tr("Stunden"), tab));
    total->addStretch();
    ZuschlagBitBtn = makeButton(QStringLiteral("ZuschlagBitBtn"), tr("Lohn-Zuschläge bearbeiten"), tab);
    total->addWidget(ZuschlagBitBtn);
    l->addLayout(total);
    pFerienHinweis = new QLabel(tab);
    pFerienHinweis->setObjectName(QStringLiteral("pFerienHinweis"));
    pFerienHinweis->setWordWrap(true);
    pFerienHinweis->setStyleSheet(QStringLiteral("color: #a05000"));
    pFerienHinweis->setVisible(false);
    l->addWidget(pFerienHinweis);
    supplementsGrid = grid(QStringLiteral("DBGrid2"), tab, d->FDZuschlagQuery, supplementColumns());
    // The supplements grid is view-only here; the supplements are edited in the dialog opened by
    // ZuschlagBitBtn.
    supplementsGrid->setEnabled(false);
    l->addWidget(supplementsGrid, 1);
    return tab;
}

QWidget* TLohnDetailForm::buildLinesTab() {
    TDBModule* d = db();
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet3"));
    auto* l = new QVBoxLayout(tab);
    l->addWidget(activeMonthLabel(tab));
    auto* ga = new QGroupBox(tr("Lohnabzüge/Lohnzulagen in Prozent oder Betrag"), tab);
    auto* gal = new QHBoxLayout(ga);
    AbzugArtikelGrid = grid(QStringLiteral("AbzugArtikelGrid"), ga, d->FDLohnArtikelQuery,
                            {{QStringLiteral("LOHNARTIKEL_ID"), tr("Id"), 40, true},
                             {QStringLiteral("LOHNART"), tr("Lohnart"), 200, true},
                             {QStringLiteral("ART"), tr("Art"), 60, true},
                             {QStringLiteral("PROZENT"), tr("Ansatz %"), 70, true},
                             {QStringLiteral("BETRAG"), tr("Betrag"), 80, true},
                             {QStringLiteral("BEMERKUNGEN"), tr("BEMERKUNGEN"), 150, true}});
    gal->addWidget(AbzugArtikelGrid, 1);
    AbzugPlusBitBtn = makeButton(QStringLiteral("AbzugPlusBitBtn"), tr("Einfügen"), ga);
    gal->addWidget(AbzugPlusBitBtn, 0, Qt::AlignTop);
    l->addWidget(ga, 1);
    auto* gl = new QGroupBox(tr("Lohnberechnung gemäss Lohnabzüge oder Lohnzulagen"), tab);
    auto* gll = new QHBoxLayout(gl);
    AbzugGrid = grid(QStringLiteral("AbzugGrid"), gl, d->FDLohnAbzugQuery, lineColumns());
    gll->addWidget(AbzugGrid, 1);
    auto* lb = new QVBoxLayout;
    AbzugDeleteBitBtn = makeButton(QStringLiteral("AbzugDeleteBitBtn"), tr("Löschen"), gl);
    AbzugEditBitBtn = makeButton(QStringLiteral("AbzugEditBitBtn"), tr("Bearbeiten"), gl);
    CalcBitBtn = makeButton(QStringLiteral("CalcBitBtn"), tr("Calc"), gl);
    CalcBitBtn->setToolTip(tr("Abrechnung neu durchrechnen"));
    // The button stays hidden; its handler is still run by leaving the pensioner box while the
    // basis set is browsing.
    CalcBitBtn->setVisible(false);
    lb->addWidget(AbzugDeleteBitBtn);
    lb->addWidget(AbzugEditBitBtn);
    lb->addWidget(CalcBitBtn);
    lb->addStretch();
    gll->addLayout(lb);
    l->addWidget(gl, 1);
    return tab;
}

QWidget* TLohnDetailForm::buildPrintTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet4"));
    auto* l = new QVBoxLayout(tab);
    l->addWidget(activeMonthLabel(tab));
    pZuschlagPrt = new QFrame(tab);
    pZuschlagPrt->setObjectName(QStringLiteral("pZuschlagPrt"));
    pZuschlagPrt->setFrameShape(QFrame::StyledPanel);
    // The payslip printing places its buttons into this layout.
    auto* pl = new QVBoxLayout(pZuschlagPrt);
    pl->setObjectName(QStringLiteral("pZuschlagPrtLayout"));
    // A print panel is added only when the launcher is set and returns a widget.
    if (launchers().createPrintPanel) {
        if (QWidget* panel = launchers().createPrintPanel(pZuschlagPrt))
            pl->addWidget(panel);
    }
    // The print frame stays disabled until a month is chosen in the month grid.
    pZuschlagPrt->setEnabled(false);
    l->addWidget(pZuschlagPrt, 1);
    return tab;
}

// ---------------------------------------------------------------- binding

bool TLohnDetailForm::bound() const {
    // Both the id and a header field are needed. unbind clears both, and bindEmployment always
    // sets the header field.
    return m_employmentId != 0 && !MitarbeiterBzDBEdit->link.fieldName().isEmpty();
}

void TLohnDetailForm::bindEmployment() {
    Dataset* a = db()->FDAnstellungQuery;
    // The window binds to the current row of the module's employment list, or to 0 when that list
    // is closed or empty.
    bindEmployment(a->isActive() && !a->isEmpty() ? a->fieldByName(QStringLiteral("ANSTELLUNG_ID")).asInt()
                                                  : 0);
}

void TLohnDetailForm::bindEmployment(int anstellungId) {
    m_employmentId = anstellungId;
    // The header reads its own row: other windows move the module's employment list as they like.
    payrollsql::openEmploymentRow(employmentHead, anstellungId);
    MitarbeiterBzDBEdit->setDataField(employmentHead, QStringLiteral("MITNAME1"));
    AbrechnungDBEdit->setDataField(employmentHead, QStringLiteral("ABRECHNUNGSEINHEIT"));
    rebindWageField(employmentHead->fieldByName(QStringLiteral("ABRECHNUNGSEINHEIT")).asString());
    // The pensioner allowance box is shown only when MITRENTNER is "Ja" after trimming.
    pRentner->setVisible(employmentHead->fieldByName(QStringLiteral("MITRENTNER")).asString().trimmed() ==
                         QLatin1String("Ja"));
    QPalette pal = pKopf->palette();
    pal.setColor(QPalette::Window, delphiColor(0xC0DCC0)); // clMoneyGreen
    pKopf->setPalette(pal);
    // The article query is opened here, so the lines tab has articles to insert as soon as the
    // window is bound.
    ensureArticleQueryOpen();
    pages->setVisible(true);
    pages->setCurrentIndex(0);
}

void TLohnDetailForm::unbind() {
    m_employmentId = 0;
    for (DBEdit* e : {MitarbeiterBzDBEdit, AbrechnungDBEdit, LohnDBEdit})
        e->setDataField(nullptr, QString());
    pages->setVisible(false);
    pKopf->setPalette(QPalette());
    pZuschlagPrt->setEnabled(false);
}

void TLohnDetailForm::rebindWageField(const QString& einheit) {
    // While unbound the call does nothing. Otherwise the header reloads, and the wage edit shows
    // GRUNDLOHN for an hourly wage and LOHNEINHEIT for any other unit.
    if (!bound())
        return;
    // Called after the employment was changed elsewhere: the header shows it anew.
    if (employmentHead->isActive())
        employmentHead->refresh();
    LohnDBEdit->setDataField(employmentHead, einheit.trimmed() == QLatin1String("Stundenlohn")
                                                 ? QStringLiteral("GRUNDLOHN")
                                                 : QStringLiteral("LOHNEINHEIT"));
}

void TLohnDetailForm::moveSharedEmployment() {
    // The payroll dialogs and the payslip read the module's employment row: it must be this window's.
    if (m_employmentId != 0)
        moveToEmployment(db(), m_employmentId);
}

bool TLohnDetailForm::hasMonth() const {
    Dataset* b = db()->FDLohnBasisQuery;
    return b->isActive() && !b->isEmpty();
}

bool TLohnDetailForm::showsMonth(int monthCode) const {
    Dataset* b = db()->FDLohnBasisQuery;
    const int col = b->fieldIndex(QStringLiteral("MONATSCODE"));
    // The rows are read by index, so the basis set's current row does not move during the scan.
    for (int r = 0; b->isActive() && col >= 0 && r < b->recordCount(); ++r)
        if (b->valueAt(r, col).toInt() == monthCode)
            return true;
    return false;
}

int TLohnDetailForm::monthCode() const {
    // 0 stands for no month; showMonth treats a code of 0 as "keep the previous month".
    return hasMonth() ? db()->FDLohnBasisQuery->fieldByName(QStringLiteral("MONATSCODE")).asInt() : 0;
}

PayrollMonth TLohnDetailForm::currentMonth() const {
    return PayrollMonth(m_employmentId, monthCode());
}

bool TLohnDetailForm::monthClosed() const {
    // STATUS "0" marks a closed month; BasisGridDrawColumnCell paints "0" red and "1" green.
    return hasMonth() && db()->FDLohnBasisQuery->fieldByName(QStringLiteral("STATUS")).asString().trimmed() ==
                             QLatin1String("0");
}

bool TLohnDetailForm::monthlyWage() const {
    return hasMonth() &&
           db()->FDLohnBasisQuery->fieldByName(QStringLiteral("MONATSABRECHNUNG")).asString().trimmed() ==
               QLatin1String("Monatslohn");
}

bool TLohnDetailForm::hoursOpen() const {
    return db()->FDLohnStundenQuery->isActive() && hasMonth();
}

// ---------------------------------------------------------------- months and computation

void TLohnDetailForm::showMonth(int code) {
    TDBModule* d = db();
    // showMonth does nothing while unbound. It reopens the employment's months and moves to the
    // month code if it exists, otherwise to the month shown before.
    if (m_employmentId == 0)
        return;
    // The previous code is read before reopening, because reopening moves the basis set's current
    // row.
    const int previous = monthCode();
    Dataset* basis = d->openEmploymentMonths(m_employmentId);
    // A month that is not there (any more) leaves the window on the month it showed.
    if (!(code != 0 && basis->locate(QStringLiteral("MONATSCODE"), code)))
        basis->locate(QStringLiteral("MONATSCODE"), previous);
    // Without any month the dependent sets are closed, so their grids show nothing from another
    // employment or month.
    if (basis->isEmpty()) {
        for (Dataset* s : {d->FDLohnAbzugQuery, d->FDLohnStundenQuery, d->FDZuschlagQuery})
            s->close();
        return;
    }
    openMonthSets(d, true);
    // The hours total is computed after the month's sets are open, since it reads the current
    // month's hours.
    if (TCDSModule* cds = CDSModule())
        cds->Stundenberechnung();
}

void TLohnDetailForm::showComputed(const MonthComputed& r) {
    // The outcome is shown whatever happened, but the sums and bases are kept only from a
    // successful computation. The month is reloaded in both cases.
    showOutcome(r);
    if (r.ok) {
        Sum1 = r.figures.sum1;
        Sum2 = r.figures.sum2;
        AHVBasis = r.figures.ahvBasis;
        UVGBasis = r.figures.uvgBasis;
    }
    showMonth(monthCode());
}

void TLohnDetailForm::OpenTbl() {
    if (!hasMonth())
        return;
    if (!bound()) {
        info(kOpenPayrollFirst);
        return;
    }
    // OpenTbl does nothing without a month and reports an unbound window. Otherwise it recomputes
    // the whole month and reloads it.
    showComputed(currentMonth().recompute());
}

void TLohnDetailForm::CalcBitBtnClick() {
    if (!bound()) {
        info(kOpenPayrollFirst);
        return;
    }
    if (hasMonth())
        showComputed(currentMonth().recompute());
}

void TLohnDetailForm::StdNeuBerechnen() {
    if (hasMonth())
        showComputed(currentMonth().recomputeHoursWage());
}

void TLohnDetailForm::showMonthTotals() {
    Dataset* basis = db()->FDLohnBasisQuery;
    const bool shown = basis->isActive() && !basis->isEmpty();
    // Gross, net and payout come from the month's MONATSLOHN and its lines. All three fields are
    // blank without a month.
    const MonthTotals t = shown ? monthTotals(basis->fieldByName(QStringLiteral("MONATSLOHN")).asDecimal(),
                                              *db()->FDLohnAbzugQuery)
                                : MonthTotals{};
    pBrutto->setText(shown ? formatAmount(t.gross) : QString());
    pNetto->setText(shown ? formatAmount(t.net) : QString());
    pAuszahlung->setText(shown ? formatAmount(t.payout) : QString());
}

void TLohnDetailForm::BasisGridCellClick() {
    if (!hasMonth())
        return;
    OpenTbl();
    // Choosing a month is what enables payslip printing.
    pZuschlagPrt->setEnabled(true);
}

void TLohnDetailForm::BasisPlusBitBtnClick() {
    if (!payrollStarted()) {
        info(kStartProgramFirst);
        return;
    }
    if (!bound()) {
        info(kOeffnen);
        return;
    }
    Dataset* basis = db()->FDLohnBasisQuery;
    // A year holds at most 12 months, so a 12th month leaves nothing to offer.
    if (basis->isActive() && basis->recordCount() >= 12) {
        info(tr("Keine weiteren Monate zum Berechnen vorhanden!"));
        return;
    }
    Dataset* a = employmentHead;
    // The employment row is re-read, so month state columns set elsewhere exclude those months.
    a->refresh();
    bool notice = false;
    const QStringList months = offerableMonths(
        a->fieldByName(QStringLiteral("MITEINTRITT")).asDate(), QDate::currentDate().year(),
        [a](const QString& col) { return a->fieldByName(col).isNull(); }, &notice);
    if (notice)
        info(tr("Dieser Mitarbeiter wurde neu in diesem Jahr in die Lohnliste aufgenommen! Möglicherweise "
                "werden nicht alle Monate angezeigt."));
    // The month choice dialog receives only the offerable months.
    TMonatAuswahlForm form(this, months);
    execModal(&form);
}

void TLohnDetailForm::BasisDeleteBitBtnClick() {
    TDBModule* d = db();
    if (!bound()) {
        info(kOeffnen);
        return;
    }
    if (!hasMonth()) {
        info(kNoDataToDelete);
        return;
    }
    if (monthClosed()) {
        info(tr("Monat kann nicht gelöscht werden, ist bereits abgeschlossen!"));
        return;
    }
    // The month's removal runs as a single call. The header and the employment list are re-read
    // afterwards, since they carry the month state.
    if (dialogs().question(tr("Möchten Sie diese Monatsabrechnung wirklich löschen?"), false, true)) {
        const Outcome removed = currentMonth().remove();
        showOutcome(removed);
        employmentHead->refresh();
        if (d->FDAnstellungQuery->isActive())
            refreshQuietly({d->FDAnstellungQuery});
        // On failure the same month is shown again; on success the months are reopened and the
        // sets of the removed month are closed.
        if (!removed) {
            showMonth(monthCode());
            return;
        }
        d->openEmploymentMonths(m_employmentId);
        for (Dataset* s : {d->FDLohnAbzugQuery, d->FDLohnStundenQuery, d->FDZuschlagQuery})
            s->close();
        pZuschlagPrt->setEnabled(false);
    }
    // This also runs when the question was declined. Any month still current is then recomputed
    // and printing is enabled.
    if (hasMonth()) {
        OpenTbl();
        pZuschlagPrt->setEnabled(true);
    }
}

void TLohnDetailForm::InfoBitBtnClick() {
    if (!hasMonth()) {
        info(tr("Keine aktiven Abrechnungen vorhanden!"));
        return;
    }
    // The info dialog copies the note from the module's employment row, so that row must be this
    // window's employment.
    moveSharedEmployment();
    TAbrInfoForm form(TAbrInfoForm::Mode::Payroll, this);
    execModal(&form);
}

// ---------------------------------------------------------------- lines

void TLohnDetailForm::AbzugPlusBitBtnClick() {
    TDBModule* d = db();
    Dataset* lines = d->FDLohnAbzugQuery;
    Dataset* art = d->FDLohnArtikelQuery;
    if (!bound()) {
        info(kOpenPayrollFirst);
        return;
    }
    if (monthClosed()) {
        info(tr("Abzüge/Zulagen können nicht eingefügt werden, Monat bereits abgeschlossen!"));
        return;
    }
    if (!hasMonth() || !lines->isActive()) {
        info(tr("Bitte zuerst eine Monatsabrechnung erstellen!"));
        return;
    }
    // Without a selected article the button does nothing.
    if (!art->isActive() || art->isEmpty())
        return;
    const int artikel = art->fieldByName(QStringLiteral("LOHNARTIKEL_ID")).asInt();
    PayrollMonth month = currentMonth();
    // A duplicate is refused before the rate question, so the clerk is not asked for an article
    // that cannot be added.
    if (month.hasLine(artikel)) {
        dialogs().warning(tr("Doppelte Datensätze nicht erlaubt!"));
        return;
    }
    // The rate for men or women is asked before the change starts: no question while it is open.
    QVariant rate;
    // Declining the question leaves the rate null, and the month then decides the rate without
    // this choice.
    if (const std::optional<RateChoice> choice = month.rateChoice(artikel))
        if (ask(choice->question))
            rate = choice->rate;
    const LineAdded added = month.addLine(artikel, rate);
    // addLine can still find a duplicate inside its change; then its first message is shown and
    // nothing is recomputed.
    if (added.duplicate) {
        dialogs().warning(added.first());
        return;
    }
    showComputed(added);
    // The cursor moves to the new line so that it is the one selected.
    d->FDLohnAbzugQuery->locate(QStringLiteral("LOHNARTIKELID"), artikel);
}

void TLohnDetailForm::AbzugDeleteBitBtnClick() {
    Dataset* lines = db()->FDLohnAbzugQuery;
    if (!bound()) {
        info(kOeffnen);
        return;
    }
    if (!lines->isActive() || lines->isEmpty()) {
        info(kNoDataToDelete);
        return;
    }
    if (monthClosed()) {
        info(tr("Abzüge/Zulagen können nicht gelöscht werden, Monat bereits abgeschlossen!"));
        return;
    }
    // The line is removed by its ABZUG_ID, and the month recomputes within the same call.
    showComputed(currentMonth().removeLine(lines->fieldByName(QStringLiteral("ABZUG_ID")).asInt()));
    db()->FDLohnAbzugQuery->last();
}

void TLohnDetailForm::AbzugEditBitBtnClick() {
    Dataset* lines = db()->FDLohnAbzugQuery;
    if (!lines->isActive() || lines->isEmpty()) {
        info(kNoDataToEdit);
        return;
    }
    if (monthClosed()) {
        info(tr("Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!"));
        return;
    }
    // The values are read before the dialog edits the buffer, so editLine gets the old values and
    // the new ones.
    const LineEdit read = lineValues(*lines);
    TLohnAbzugMut dlg(this);
    dlg.setupLineMode();
    // The dialog calls back on saving, and the result of the month's change decides whether saving
    // succeeded.
    dlg.saveLine = [this, read](RecordSet& line) { return saveEditedLine(line, read); };
    execModal(&dlg);
}

bool TLohnDetailForm::saveEditedLine(RecordSet& line, const LineEdit& read) {
    // The dialog edited the line's buffer; the month writes it and recomputes in one change.
    const LineEdit now = lineValues(line);
    const int id = line.fieldByName(QStringLiteral("ABZUG_ID")).asInt();
    // The buffer is cancelled before the month writes the line, so only the month's change stores
    // the values.
    line.cancel();
    const MonthComputed r = currentMonth().editLine(id, read, now);
    showComputed(r);
    db()->FDLohnAbzugQuery->locate(QStringLiteral("ABZUG_ID"), id);
    return r.ok;
}

// ---------------------------------------------------------------- hours

void TLohnDetailForm::edStundenKeyPress(QChar& key) {
    if (isAmountSpecialChar(key)) {
        info(QCoreApplication::translate("FormKit", kSpecialOrMinus));
        // A special character or minus sign is reported and then blanked, so it never reaches the
        // edit.
        key = QChar();
    }
}

void TLohnDetailForm::edStundenChange() {
    if (edStunden->text().isEmpty())
        edStunden->setText(QStringLiteral("0"));
}

void TLohnDetailForm::StdInsertBitBtnClick() {
    if (!bound()) {
        info(kOeffnen);
        return;
    }
    if (monthlyWage()) {
        info(tr("Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Stundeneintrag nicht möglich!"));
        return;
    }
    if (!hoursOpen()) {
        info(kKeineAbrechnung);
        return;
    }
    if (edStunden->text().trimmed().isEmpty()) {
        info(tr("Stunden braucht einen Wert!"));
        return;
    }
    if (monthClosed()) {
        info(tr("Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!"));
        return;
    }
    // A text the pattern refuses is reported and the focus is put back on the edit.
    const std::optional<Decimal> hours = parseHours(edStunden->text());
    if (!hours) {
        return refuseEntry(this, tr("'%1' ist kein gültiger Wert.").arg(edStunden->text()), edStunden);
    }
    // m_hoursArt is empty for typed hours and holds the time-recording kind only while
    // StdZeitBitBtnClick runs this path.
    showComputed(currentMonth().addHours(*hours, m_hoursArt));
    // The edit returns to "0" after each insertion.
    edStunden->setText(QStringLiteral("0"));
}

void TLohnDetailForm::StdDeleteBitBtnClick() {
    Dataset* h = db()->FDLohnStundenQuery;
    if (!bound()) {
        info(kOeffnen);
        return;
    }
    if (!h->isActive() || h->isEmpty()) {
        info(kNoDataToDelete);
        return;
    }
    if (monthlyWage()) {
        info(tr("Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Löschen nicht möglich!"));
        return;
    }
    if (monthClosed()) {
        info(tr("Stunden können nicht gelöscht werden, Monat bereits abgeschlossen!"));
        return;
    }
    // The line is removed by its STUNDEN_ID, and the month recomputes within the same call.
    showComputed(currentMonth().removeHours(h->fieldByName(QStringLiteral("STUNDEN_ID")).asInt()));
}

void TLohnDetailForm::StdZeitBitBtnClick() {
    if (!bound()) {
        info(kOeffnen);
        return;
    }
    if (monthlyWage()) {
        info(tr("Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Stunden aus "
                "Zeiterfassung nicht möglich!"));
        return;
    }
    if (!hoursOpen()) {
        info(kKeineAbrechnung);
        return;
    }
    std::optional<Decimal> recorded;
    // A failure to read the time recording is reported as a failed change. An empty result means
    // no hours were recorded.
    try {
        recorded = currentMonth().recordedHours();
    } catch (const std::exception&) {
        info(kChangeFailed);
        return;
    }
    if (!recorded) {
        info(tr("Keine Stunden in der Zeiterfassung!"));
        return;
    }
    Dataset* h = db()->FDLohnStundenQuery;
    // Pressed a second time: the line taken before is replaced on request, never added once more.
    if (h->isActive() && h->locate(QStringLiteral("ART"), kFromTimeRecording)) {
        if (monthClosed()) {
            info(tr("Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!"));
            return;
        }
        // For example, the question could show "40.00" already taken against "42.50" recorded now.
        const QString before = h->fieldByName(QStringLiteral("STUNDEN")).asDecimal().toFixed(2);
        if (!ask(tr("Die Stunden der Zeiterfassung (%1) sind in dieser Abrechnung bereits "
                    "eingefügt. Durch die aktuellen Stunden der Zeiterfassung (%2) ersetzen?")
                     .arg(before, recorded->toFixed(2)),
                 false))
            return;
        const MonthComputed r =
            currentMonth().setHours(h->fieldByName(QStringLiteral("STUNDEN_ID")).asInt(), *recorded);
        showComputed(r);
        // A failed replacement shows only its outcome, without the success message.
        if (!r)
            return;
        info(withHolidayHint(tr("Alle Stunden der Zeiterfassung wurden eingefügt!"), showHolidayHoursHint()));
        return;
    }
    // New time-recording hours take the normal insertion path, with their kind set for that one
    // call.
    edStunden->setText(recorded->toString());
    {
        // The guard's destructor clears the kind however StdInsertBitBtnClick ends, so a later
        // typed entry is not marked as time recording.
        struct Reset {
            QString& art;
            ~Reset() { art.clear(); }
        } reset{m_hoursArt};
        m_hoursArt = kFromTimeRecording;
        StdInsertBitBtnClick();
    }
    info(withHolidayHint(tr("Alle Stunden der Zeiterfassung wurden eingefügt!"), showHolidayHoursHint()));
}

QString TLohnDetailForm::showHolidayHoursHint() {
    Dataset* b = db()->FDLohnBasisQuery;
    QString text;
    // Only an hourly month with supplements on its rate can pay holidays twice; others ask nothing.
    if (hasMonth() &&
        b->fieldByName(QStringLiteral("MONATSABRECHNUNG")).asString().trimmed() ==
            QLatin1String("Stundenlohn") &&
        b->fieldByName(QStringLiteral("STDZULAGEN")).asString().trimmed() == QLatin1String("Wahr"))
        text = holidayHoursHint(b->fieldByName(QStringLiteral("BASIS_ID")).asInt());
    pFerienHinweis->setText(text);
    pFerienHinweis->setVisible(!text.isEmpty());
    // The text is also returned, so the success messages can add it.
    return text;
}

// ---------------------------------------------------------------- pensioner, employment, supplements

void TLohnDetailForm::DBFreiComboBoxExit() {
    Dataset* basis = db()->FDLohnBasisQuery;
    if (!hasMonth())
        return;
    // In browse state the box changed nothing, and leaving it only recomputes the whole month.
    if (basis->state() == RecordSet::State::Browse) {
        CalcBitBtnClick();
        return;
    }
    // The box edited the month's buffer; the month takes the switch and recomputes in one change.
    const bool on =
        basis->fieldByName(QStringLiteral("FREIGRENZE")).asString().trimmed() == QLatin1String("Ja");
    // The new value is read from the buffer before cancelling it; the month then stores it and
    // recomputes.
    basis->cancel();
    showComputed(currentMonth().setPensionerAllowance(on));
}

void TLohnDetailForm::SchnellBitBtnClick() {
    if (!bound()) {
        info(kOeffnen);
        return;
    }
    // The quick-change dialog edits the module's employment row, so that row is moved to this
    // window's employment first. The header is re-read afterwards.
    moveSharedEmployment();
    TLohnFormMut dlg(this);
    execModal(&dlg);
    employmentHead->refresh();
}

void TLohnDetailForm::ZuschlagBitBtnClick() {
    TDBModule* d = db();
    Dataset* basis = d->FDLohnBasisQuery;
    if (!hoursOpen()) {
        info(kKeineAbrechnung);
        return;
    }
    if (monthlyWage()) {
        info(tr("Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Zuschläge nicht möglich!"));
        return;
    }
    if (monthClosed()) {
        info(tr("Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!"));
        return;
    }
    // A month without its own GRUNDLOHN takes the employment's base rate first. The month is
    // reloaded so the supplement dialog sees that rate.
    if (basis->fieldByName(QStringLiteral("GRUNDLOHN")).isNull()) {
        showOutcome(currentMonth().takeEmploymentBaseRate());
        showMonth(monthCode());
    }
    // The supplements are opened by BASIS_ID before the dialog, which works on them and on the
    // shared employment row.
    d->openSupplements(basis->fieldByName(QStringLiteral("BASIS_ID")).value());
    moveSharedEmployment();
    TZuschlagForm form(this);
    execModal(&form);
}

// ---------------------------------------------------------------- drawing

void TLohnDetailForm::BasisGridDrawColumnCell(CellStyle& st, int row, const QString& field) {
    // Stored words are translated for display. Only the STATUS cell is coloured, and a status
    // other than "0" or "1" keeps the default colours.
    if (field == QLatin1String("MONAT") || field == QLatin1String("FREIGRENZE") ||
        field == QLatin1String("BEMERKUNGEN"))
        showStoredWord(st, *db()->FDLohnBasisQuery, row, field);
    if (field != QLatin1String("STATUS"))
        return;
    const QString s = textAt(*db()->FDLohnBasisQuery, row, QStringLiteral("STATUS"));
    if (s == QLatin1String("1"))
        st.background = kGreen;
    else if (s == QLatin1String("0"))
        st.background = kRed;
    else
        return;
    st.foreground = Qt::white;
}

void TLohnDetailForm::ArtDrawColumnCell(DBGrid* g, CellStyle& st, int row, const QString& field) {
    // The same handler serves the two line grids and the article grid. The kind cell is red for
    // "Abzug" and green for "Zulage", with white text.
    if (!g->dataSet())
        return;
    if (field == QLatin1String("ART") || field == QLatin1String("AHVPFLICHT") ||
        field == QLatin1String("UVGPFLICHT") || field == QLatin1String("BEMERKUNGEN"))
        showStoredWord(st, *g->dataSet(), row, field);
    if (field != QLatin1String("ART"))
        return;
    const QString s = textAt(*g->dataSet(), row, QStringLiteral("ART"));
    if (s == QLatin1String("Abzug"))
        st.background = kRed;
    else if (s == QLatin1String("Zulage"))
        st.background = kGreen;
    else
        return;
    st.foreground = Qt::white;
}

} // namespace lp
