#pragma once
// The employee master: employees above, the current employee's deduction templates below.

#include "core/Decimal.h"
#include "masterdata/EmployeeRules.h"
#include "widgets/FormKit.h"

#include <optional>

class QLabel;
class QPushButton;

namespace lp {

class Dataset;
class DBGrid;
struct CellStyle;

// Re-opens the template query on the current employee's templates (nothing to show when there is
// no employee). Callers of the employee window run it before opening the window.
void openEmployeeTemplates();
// The employment query with its employee columns, opened when it is not yet.
void ensureEmploymentQueryOpen();
// Favourite initialisation of the wage articles: when the current article's FAVORITEN is null,
// every article computed by the program ("Automatic") becomes a favourite. Throws on database errors.
void initFavourites();
// The wage-article query, opened in article order when it is not yet.
void ensureArticleQueryOpen();
// The company-wide rate a template of article 3 (NBUV) or 14 (KTG) takes for a salutation
// ("Herr" the men's rate, "Frau" the women's); none for other articles and salutations.
std::optional<Decimal> socialRate(int articleId, const QString& anschrift);

class TMitarbeiterForm : public MasterDialog {
    Q_OBJECT
public:
    // fromOverview: opened by the payroll overview's "Mitarbeiter hinzufügen"; shows the button that
    // takes the current employee into the payroll.
    explicit TMitarbeiterForm(QWidget* parent = nullptr, bool fromOverview = false);

    void FormActivate() override;
    void NeuBitBtnClick();
    void EditBitBtnClick();
    void DeleteBitBtnClick();
    void PrtBitBtnClick();
    void AnstellungBitBtnClick();
    void ArbeiterGridCellClick();
    void ArbeiterGridKeyUp();
    void StandardBitBtnClick();
    void AddVorlageBitBtnClick();
    void Edit2BitBtnClick();
    void VorlageDelBitBtnClick();
    void RefreshBitBtnClick();
    void AbzugVorlageGridDrawColumnCell(CellStyle& style, int row, const QString& field);
    void HelpBitBtnClick();

    // Refreshes both count panels.
    void updateCounts();

    QLabel* pTitel;
    DBGrid* ArbeiterGrid;
    DBGrid* AbzugVorlageGrid;
    QLabel* pDBCount;
    QLabel* pVorlageCount;
    QPushButton* NeuBitBtn;
    QPushButton* EditBitBtn;
    QPushButton* DeleteBitBtn;
    QPushButton* PrtBitBtn;
    QPushButton* AnstellungBitBtn;
    QPushButton* StandardBitBtn;
    QPushButton* AddVorlageBitBtn;
    QPushButton* Edit2BitBtn;
    QPushButton* VorlageDelBitBtn;
    QPushButton* RefreshBitBtn;
    QPushButton* HelpBitBtn;

private:
    // The rules of the current employee.
    EmployeeRules rules() const;
    Dataset* m_emp;
    Dataset* m_tpl;
};

} // namespace lp
