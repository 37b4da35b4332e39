#pragma once
// Content of the payroll window's print tab (panel pZuschlagPrt): the two payslip buttons, the
// supplements switch, where the PDF copy goes, and the company logos with the active choice.

#include "documents/PayslipPrint.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSvgWidget;

namespace lp {

class DBCheckBox;

// What both payslip buttons do: the payslip, its messages, the preview (whose export proposes the
// same name and asks before overwriting) and, once the preview closes, the closing question.
PayslipResult printPayslipWithPreview(const PayslipRequest& request);

class TZuschlagPrtPanel : public QWidget {
    Q_OBJECT
public:
    explicit TZuschlagPrtPanel(QWidget* parent = nullptr);

    // Window created: missing logo files from the program folder, pictures and Image.txt loaded.
    void FormCreate();
    // Window activated: the active logo into pAktivLogo.
    void FormActivate();
    // Print tab shown: sMonat and the PDF notice from the current month and the settings.
    void TabSheetShow();

    // JPEG logo
    void JpgDurchsuchenBitBtnClick();
    void JpgSpeichernBitBtnClick();
    void JpgAbbrechenBitBtnClick();
    void JpgAktivierenBitBtnClick();
    void KeinBildBitBtnClick();
    // Vector logo
    void SvgDurchsuchenBitBtnClick();
    void SvgSpeichernBitBtnClick();
    void SvgAbbrechenBitBtnClick();
    void SvgAktivierenBitBtnClick();
    // Leaving the supplements switch stores it in the month row.
    void DBCheckBox1Exit();
    // The two payslip buttons.
    void StandardBitBtnClick();
    void LogoPrtBitBtnClick();

    // 1 while a chosen picture is not saved (JPEG / vector).
    int jpegUnsaved = 0;
    int svgUnsaved = 0;
    QString jpegPath, svgPath; // full names of the saved Logo.jpg and Logo.svg
    QString sMonat;            // current month, two digits
    QStringList ImageMemo;     // lines of Image.txt; the first one selects the active logo

    QLabel* pAktivLogo;
    QLabel* LogoImage1;
    QSvgWidget* SVGImage1;
    QPushButton* JpgDurchsuchenBitBtn;
    QPushButton* JpgSpeichernBitBtn;
    QPushButton* JpgAktivierenBitBtn;
    QPushButton* JpgAbbrechenBitBtn;
    QPushButton* KeinBildBitBtn;
    QPushButton* SvgDurchsuchenBitBtn;
    QPushButton* SvgSpeichernBitBtn;
    QPushButton* SvgAktivierenBitBtn;
    QPushButton* SvgAbbrechenBitBtn;
    DBCheckBox* DBCheckBox1;
    QPlainTextEdit* Memo2;
    QPlainTextEdit* PDFMemo;
    QPushButton* StandardBitBtn;
    QPushButton* LogoPrtBitBtn;

    // The bytes of the pictures shown (what "Speichern" writes).
    QByteArray jpgData, svgData;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool showJpg(const QByteArray& data);
    bool showSvg(const QByteArray& data);
    bool saveImageMemo(const QString& choice);
    bool employeeOpen() const;
    void print(bool withLogo);
};

} // namespace lp
