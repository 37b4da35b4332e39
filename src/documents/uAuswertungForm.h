#pragma once
// "Lohnauswertungen": the year's employments with their months, the statement of one employment,
// the statement of the company, and the salary certificate of the selected employment.

#include "widgets/FormKit.h"

class QPushButton;

namespace lp {

class DBGrid;

class TAuswertungForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TAuswertungForm(QWidget* parent = nullptr);

    void MitarbeiterBitBtnClick();
    void FirmenBitBtnClick();
    void LohnausweisBitBtnClick();
    // Opens "Jahresmeldungen" for the year.
    void JahresmeldungenBitBtnClick();
    // Opens "Lohnjournal" (journal and postings) for the year.
    void LohnjournalBitBtnClick();
    // Builds the empty statement table in the seven statement sets.
    void GrundTabellenErstellen();

    DBGrid* AnstellungGrid;
    QPushButton* MitarbeiterBitBtn;
    QPushButton* FirmenBitBtn;
    QPushButton* LohnausweisBitBtn;
    QPushButton* JahresmeldungenBitBtn;
    QPushButton* LohnjournalBitBtn;

private:
    bool haveEmployments();
};

// Symbol shown for a month state in the employment grid: closed, open, or none.
QString monthStateSymbol(const QString& state);

// Statement windows' output: fills the employee statement of the current employment row or the
// company statement and shows it (with "Als CSV speichern").
void showEmployeeStatement();
void showCompanyStatement();

} // namespace lp
