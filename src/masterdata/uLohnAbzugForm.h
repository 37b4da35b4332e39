#pragma once
// Wage articles with the company-wide NBUV/KTG rates; also the place where an article becomes a
// template of the current employee.

#include "widgets/FormKit.h"
#include <array>

class QLabel;
class QPushButton;

namespace lp {

class Dataset;
class DBEdit;
class DBGrid;
struct CellStyle;

// The two passes run before the window is opened from the main window: favourite initialisation
// and STATUS "1" on every article not computed by the program. Leaves the articles on the first row.
void wageArticleFixUp();

class TLohnAbzugForm : public MasterDialog {
    Q_OBJECT
public:
    // fromEmployeeList: opened by "Vorlage einfügen"; shows "Übernehmen in die  Vorlage".
    explicit TLohnAbzugForm(QWidget* parent = nullptr, bool fromEmployeeList = false);

    void FormActivate() override;
    void EditBitBtnClick();
    void StandardBitBtnClick();
    void OKBitBtnClick();
    void SaveBitBtnClick();
    void AbortBitBtnClick();
    void AbzugArtikelGridDrawColumnCell(CellStyle& style, int row, const QString& field);
    bool FormCloseQuery() override;
    void FormClose() override;
    void HelpBitBtnClick();
    void QstTarifBitBtnClick(); // opens "Quellensteuertarife"

    QLabel* pTitel;
    DBGrid* AbzugArtikelGrid;
    QLabel* pDBCount;
    QPushButton* EditBitBtn;
    QPushButton* StandardBitBtn;
    QPushButton* OKBitBtn;
    QPushButton* QstTarifBitBtn;
    DBEdit* NBUVFrauDBEdit;
    DBEdit* KTGFrauDBEdit;
    DBEdit* NBUVMannDBEdit;
    DBEdit* KTGMannDBEdit;
    DBEdit* ALVHoechstDBEdit; // the year's ceilings, saved and cancelled with the rates
    DBEdit* UVGHoechstDBEdit;
    // The year's employer contribution rates (and the BVG factor), in the order of employerKinds().
    std::array<DBEdit*, 7> AGSatzDBEdits{};
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;
    QLabel* pStatus; // says that the rates were saved
    QPushButton* HelpBitBtn;

private:
    Dataset* m_art;
    Dataset* m_sozial;
    Dataset* m_settings;
    bool ratesEdited() const;
};

} // namespace lp
