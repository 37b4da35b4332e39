#pragma once
// The shared help window: a read-only rich-text area showing a help file of the program folder.

#include <QDialog>
#include <QPointer>

class QTextEdit;

namespace lp {

class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);
    // Loads an RTF file into the area; false (and a message in the area) when it cannot be read.
    bool loadFile(const QString& path);
    QTextEdit* RichEdit1;
};

// Closes an open help window, opens a new one with the given file of the program folder, non-modal.
THelpForm* showHelp(const QString& rtfFileName);

// Converts RTF text into HTML (paragraphs, bold, italics, underline, escapes, Unicode); used by every
// window that shows RTF (help, terms).
QString rtfToHtml(const QByteArray& rtf);

} // namespace lp
