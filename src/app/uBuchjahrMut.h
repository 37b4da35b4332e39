#pragma once
// Year dialog: enters the new payroll year of the row the year list has just appended.

#include <QDialog>

class QLabel;
class QPushButton;

namespace lp {

class DBComboBox;
class YearList;

class TBuchjahrMut : public QDialog {
    Q_OBJECT
public:
    explicit TBuchjahrMut(YearList& years, QWidget* parent = nullptr);

    // "Neu": appends a row to the year list and runs this dialog on it; true when a year was added.
    static bool addYear(YearList& years, QWidget* parent = nullptr);
    // "Löschen": asks, then removes the selected year (its saved database file and its row).
    static bool deleteYear(YearList& years);

    QLabel* pTitel;
    QLabel* Label1;
    DBComboBox* BuchJahrDBComboBox;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

    void SaveBitBtnClick();
    void AbortBitBtnClick();
    // Asks about an unsaved row; the close always ends with "Abbrechen".
    void FormCloseQuery();
    void reject() override; // Escape

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void finish(int code);
    YearList& m_years;
    bool m_finishing = false;
};

} // namespace lp
