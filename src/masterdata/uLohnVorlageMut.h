/*
 * Declares TLohnVorlageMut, whose rate and amount handlers match those of TLohnAbzugMut. Its
 * widgets are public members.
 */
#pragma once
// Edit dialog of one deduction template of the current employee.

#include "widgets/FormKit.h"

class QLabel;
class QPushButton;

namespace lp {

class Dataset;
class DBEdit;

class TLohnVorlageMut : public MasterDialog {
    Q_OBJECT
public:
    explicit TLohnVorlageMut(QWidget* parent = nullptr);

    void SaveBitBtnClick();
    void AbortBitBtnClick();
    bool FormCloseQuery() override;
    void AnsatzDBEditKeyPress(QChar& key);
    void AnsatzDBEditKeyUp();
    void AnsatzDBEditExit();
    void BetragDBEditKeyPress(QChar& key);
    void BetragDBEditKeyUp();
    void BetragDBEditExit();

    QLabel* pTitel;
    DBEdit* LohnartDBEdit;
    DBEdit* AnsatzDBEdit;
    DBEdit* BetragDBEdit;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    // This is the data module's template query, taken at construction. Every handler reads and
    // writes through it.
    Dataset* m_set;
};

} // namespace lp
