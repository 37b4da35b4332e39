#pragma once
// Settings window: percent decimal places, the PDF folder and the language; entry to the internal window.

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
    QComboBox* languageChoice; // "SpracheComboBox": Deutsch or Français, the setting Sprache
    QPushButton* languageSave; // "SpracheBitBtn"
    QMenuBar* MainMenu1;

    void MengeBitBtnClick();
    void ExplorerBitBtnClick();
    void PathSaveBitBtnClick();
    void ProgrammIntern1Click();
    // Stores the chosen language in the settings; it applies from the next start.
    void saveLanguage();
};

} // namespace lp
