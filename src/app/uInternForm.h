#pragma once
// Internal window: program-wide working values and a raw editor for the wage articles.
// Its start-up work (version file, percent format) runs once at program start.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QLabel;

namespace lp {

class DBGrid;
struct ProgramState;

// Start-up: the version file gets the program version, "KommaStellen.rtf" is created with "0.000"
// when missing and loaded into the percent format.
void InternFormCreate(const QString& dataRoot, const QString& version, ProgramState& state);

class TInternForm : public QDialog {
    Q_OBJECT
public:
    explicit TInternForm(QWidget* parent = nullptr);
    QTabWidget* internPages;
    QLabel* Image1;
    QPlainTextEdit* KommaMemo;
    QPlainTextEdit* FirebirdMemo;
    QPlainTextEdit* BackupMemo;
    QPlainTextEdit* VersionMemo;
    QPlainTextEdit* UpdateMemo;
    QPlainTextEdit* ImageMemo;
    DBGrid* AbzugDBGrid;
    QPushButton* SaveBitBtn;

    void SaveBitBtnClick();
};

} // namespace lp
