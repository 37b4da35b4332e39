#pragma once
// Edit dialog for one wage article (article mode) or one payroll line (payroll-line mode).
// The mode follows the title the opener puts into pAbzugTitel.
//
// Payroll window usage (line mode):
//     TLohnAbzugMut dlg(this);
//     dlg.setupLineMode();      // binds to FDLohnAbzugQuery's current line, kind box for 4 and 11
//     lp::execModal(&dlg);
//     dlg.saveLine = ...;       // the payroll month writes the edited line and recomputes
// Saving in line mode hands the edited buffer to saveLine; without one the line is posted as it is.

#include "core/Language.h"
#include "widgets/FormKit.h"

#include <functional>

class QLabel;
class QPushButton;

namespace lp {

class DBCheckBox;
class DBComboBox;
class DBEdit;

class TLohnAbzugMut : public MasterDialog {
    Q_OBJECT
public:
    static constexpr Translatable kArticleTitle{
        "TLohnAbzugMut", QT_TRANSLATE_NOOP("TLohnAbzugMut", "Abzüge und Zulagen bearbeiten")};
    static constexpr Translatable kLineTitle{"TLohnAbzugMut",
                                             QT_TRANSLATE_NOOP("TLohnAbzugMut", "Abzüge/Zulagen bearbeiten")};

    explicit TLohnAbzugMut(QWidget* parent = nullptr);

    // Article mode on the current row of FDLohnArtikelQuery; the text is read-only unless the
    // article's STATUS is "1"; kind and remark stay disabled.
    void setupArticleMode();
    // Payroll-line mode on the current row of FDLohnAbzugQuery; kind and remark are enabled (and
    // coloured) for articles 4 and 11 only; the favourite box is inactive.
    void setupLineMode();
    bool lineMode() const;
    RecordSet* dataSet() const;
    // Line mode: stores the edited line (its buffer still in edit state); false when it failed.
    std::function<bool(RecordSet& line)> saveLine;

    void SaveBitBtnClick();
    void AbortBitBtnClick();
    bool FormCloseQuery() override;
    void AnsatzDBEditKeyPress(QChar& key);
    void AnsatzDBEditKeyUp();
    void AnsatzDBEditExit();
    void BetragDBEditKeyPress(QChar& key);
    void BetragDBEditKeyUp();
    void BetragDBEditExit();
    void ARTDBComboBoxChange();
    void ARTDBComboBoxExit();

    QLabel* pAbzugTitel;
    DBEdit* LohnartDBEdit;
    DBEdit* AnsatzDBEdit;
    DBEdit* BetragDBEdit;
    DBComboBox* ARTDBComboBox;
    DBEdit* BemerkungenDBEdit;
    DBCheckBox* FavoritenDBCheckBox;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;
};

// Shared by the article and the template dialog: refuses special characters and the minus sign.
void amountKeyPress(QChar& key);
// A key released in one of rate/amount clears the other field of the record.
void clearOtherField(RecordSet* set, const QString& otherField);
// Leaving an emptied rate or amount field puts "0" into it.
void zeroWhenEmpty(DBEdit* edit);

} // namespace lp
