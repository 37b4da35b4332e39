#pragma once
// Payroll overview: the employments of the open year with their month states; the door to the
// payroll window.

#include "widgets/FormKit.h"

#include <functional>

class QLabel;
class QPushButton;

namespace lp {

class DBGrid;
struct CellStyle;

class TLohnForm : public MasterDialog {
    Q_OBJECT
public:
    explicit TLohnForm(QWidget* parent = nullptr);

    void FormActivate() override;
    void UebernehmenBitBtnClick();
    void EditBitBtnClick();
    void DeleteBitBtnClick();
    void NeuBitBtnClick();
    void PrtBitBtnClick();
    void FreigabeBitBtnClick();
    void HelpBitBtnClick();
    void AnstellungGridKeyUp();
    void AnstellungGridDrawColumnCell(CellStyle& st, int row, const QString& field);

    DBGrid* AnstellungGrid;
    QLabel* pDbCount;
    QPushButton* NeuBitBtn;
    QPushButton* EditBitBtn;
    QPushButton* DeleteBitBtn;
    QPushButton* PrtBitBtn;
    QPushButton* FreigabeBitBtn;
    QPushButton* UebernehmenBitBtn;
    QPushButton* HelpBitBtn;

    // "Drucken     " (employment list) and "Monatsabrechnungen freigeben" come from the document
    // and maintenance windows through Launchers.

private:
    void openTemplatesOfCurrent();
};

} // namespace lp
