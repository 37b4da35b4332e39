#pragma once
// Edit dialog of one employee, on the current row of the employee query (insert or edit state).

#include "widgets/FormKit.h"

#include <QComboBox>

class QLabel;
class QPushButton;

namespace lp {

class Dataset;
class DBDateField;
class DBEdit;
class DBCheckBox;
class DBComboBox;
class DBMemo;
class FieldLink;

// An editable combo box showing its field with the field's display format ("0.00").
class FormattedDBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FormattedDBComboBox(QWidget* parent = nullptr);
    void setDataField(RecordSet* set, const QString& field);
    FieldLink* link;
};

class TMitarbeiterMut : public MasterDialog {
    Q_OBJECT
public:
    explicit TMitarbeiterMut(QWidget* parent = nullptr);

    void FormActivate() override;
    void PLZDBEditExit();
    void PLZDBEditKeyPress(QChar& key);
    void OrtDBEditExit();
    void SaveBitBtnClick();
    void AbortBitBtnClick();
    bool FormCloseQuery() override;

    QLabel* pTitel;
    DBEdit* AHVDBEdit;
    DBComboBox* AnschriftDBComboBox;
    DBComboBox* RentDBComboBox;
    DBEdit* Name1DBEdit;
    DBEdit* Name2DBEdit;
    DBEdit* PostfachDBEdit;
    DBEdit* StrasseDBEdit;
    DBEdit* StrasseNrDBEdit;
    DBEdit* PLZDBEdit;
    DBEdit* OrtDBEdit;
    DBEdit* KurzbzDBEdit;
    DBEdit* Telefon1DBEdit;
    DBEdit* Mobil1DBEdit;
    DBEdit* EMail1DBEdit;
    DBComboBox* ArbZeitDBComboBox;
    DBEdit* EingestelltDBEdit;
    DBEdit* SteuerNrDBEdit;
    DBDateField* GBDatumDBEdit;
    DBEdit* GBOrtDBEdit;
    DBDateField* EintrittDBEdit;
    DBDateField* AustrittDBEdit;
    FormattedDBComboBox* RentDBComboBox2;
    QLabel* RentnerAbgeleitetLabel;
    DBCheckBox* TransportDBCheckBox;
    DBCheckBox* KantineDBCheckBox;
    DBEdit* IbanDBEdit;
    DBMemo* InfoDBMemo;
    // Group "Quellensteuer"
    DBComboBox* QstModusDBComboBox;
    DBComboBox* QstKantonDBComboBox;
    DBEdit* QstCodeDBEdit;
    DBEdit* QstGemeindeDBEdit;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    void showDerivedPensionAge();
    QWidget* makeTaxGroup(QWidget* parent);
    // Refuses a malformed tariff code or municipality number; upper-cases the code.
    bool checkTaxFields();
    Dataset* m_set;
    QString m_proposedShortName; // the last short name proposed from name and place
};

} // namespace lp
