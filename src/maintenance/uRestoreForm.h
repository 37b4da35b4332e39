#pragma once
// "Datenwiederherstellung": replaces the data root with the content of a backup archive and ends
// the program.

#include <QDialog>

class QLabel;
class QPushButton;

namespace lp {

class TRestoreForm : public QDialog {
    Q_OBJECT
public:
    explicit TRestoreForm(QWidget* parent = nullptr);

    QLabel* pDir2;
    QPushButton* DirBitBtn;
    QPushButton* RestoreBitBtn;
    QPushButton* AbortBitBtn;

    void DirBitBtnClick();
    void RestoreBitBtnClick();
    void AbortBitBtnClick();
};

} // namespace lp
