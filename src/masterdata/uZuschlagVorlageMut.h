#pragma once
// Supplement templates (ZUSCHLAGVORLAGE): the edit dialog and the add/edit/delete operations that
// the supplements window of a payroll places on its template grid.

#include "widgets/FormKit.h"

class QLabel;
class QPushButton;

namespace lp {

class Dataset;
class DBEdit;

class TZuschlagVorlageMut : public MasterDialog {
    Q_OBJECT
public:
    explicit TZuschlagVorlageMut(QWidget* parent = nullptr);

    void SaveBitBtnClick();
    void AbortBitBtnClick();
    bool FormCloseQuery() override;

    QLabel* pTitel;
    DBEdit* ZulageTextDBEdit;
    DBEdit* ProzentDBEdit;
    DBEdit* BemerkungenDBEdit;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

private:
    Dataset* m_set;
};

// "hinzufügen": appends a template (today's date) and opens the dialog on it.
void addSupplementTemplate(QWidget* parent = nullptr);
// "Bearbeiten" and double click: the dialog on the current template.
void editSupplementTemplate(QWidget* parent = nullptr);
// "Löschen": deletes the current template without a question.
void deleteSupplementTemplate();

} // namespace lp
