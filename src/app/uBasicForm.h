#pragma once
// Settings window: percent decimal places and the PDF folder; entry to the internal window.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QMenuBar;

namespace lp {

class TBasicForm : public QDialog {
    Q_OBJECT
public:
    explicit TBasicForm(QWidget* parent = nullptr);
    QComboBox* KommaComboBox;
    QPushButton* MengeBitBtn;
    QLabel* pDir;
    QPushButton* ExplorerBitBtn;
    QPushButton* PathSaveBitBtn;
    QPushButton* CloseBitBtn;
    QMenuBar* MainMenu1;

    void MengeBitBtnClick();
    void ExplorerBitBtnClick();
    void PathSaveBitBtnClick();
    void ProgrammIntern1Click();
};

} // namespace lp
