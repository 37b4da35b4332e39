#pragma once
// The salary certificate: which box each wage article goes into (LAZIFFERN), the computation from
// the printed payslips of one employment, and the window that prepares and shows it.

#include "core/Decimal.h"
#include "widgets/FormKit.h"

#include <QByteArray>
#include <QStringList>
#include <array>

class QComboBox;
class QPushButton;

namespace lp {

class DBGrid;

// Choices and standard box of assignment row N (1 to 21).
QStringList certificateChoices(int n);
QString certificateStandard(int n);

// Computes the certificate of the current employment row (FDAnstellungQuery) into cdsKopf.
void fillCertificate();

// Boxes that make up box 8 (gross): 1, 2.1, 2.2, 2.3 and 3.
bool boxFeedsGross(int article, const QString& ziffer);
// The stored assignment, ZIFFER of rows 1 to 21 (index 0 unused; missing rows empty).
std::array<QString, 22> certificateAssignment();

QString certificatePdfName(const QString& mitName1, const QString& year);
// The certificate now in cdsKopf as CSV: "Ziffer;Betrag;Text" and one row per box.
QByteArray certificateCsv();
// Sum of the box 13 amounts of the certificate now in cdsKopf (expenses the employer reimbursed).
Decimal certificateBox13Total();

class TLaVorPrt : public MasterDialog {
    Q_OBJECT
public:
    explicit TLaVorPrt(QWidget* parent = nullptr);

    void FormActivate() override;
    void ComboBoxChange(int n); // choice of combo box n stored in LAZIFFERN row n
    void StandartBitBtnClick();
    void BemBitBtnClick();
    void LohnausweisBitBtnClick();

    DBGrid* AbzugArtikelGrid;
    DBGrid* ZifferDBGrid;
    std::array<QComboBox*, 22> ComboBoxes{}; // ComboBox1 .. ComboBox21 at 1..21
    QPushButton* StandartBitBtn;
    QPushButton* BemBitBtn;
    QPushButton* LohnausweisBitBtn;

private:
    void showAssignment();
};

} // namespace lp
