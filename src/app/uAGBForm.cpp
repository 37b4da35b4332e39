/*
 * Shows the terms from the data root's localized AGB.rtf, converted to HTML, in a read-only
 * editor. The accept button appears only with withAccept. Clicking it records acceptance through
 * the clients module, and the dialog closes as accepted only when that succeeded. The close button
 * always rejects.
 */
#include "app/uAGBForm.h"

#include "app/uHelpForm.h"
#include "core/Language.h"
#include "db/AccountStore.h"
#include "widgets/Dialogs.h"
#include "widgets/WindowLook.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace lp {

TAGBForm::TAGBForm(TDMClients* clients, const QString& dataRoot, bool withAccept, QWidget* parent)
    : QDialog(parent), m_clients(clients) {
    setObjectName(QStringLiteral("TAGBForm"));
    applyWindowLook(this);
    setWindowTitle(tr("Allgemeine Geschäftsbedingungen"));
    AGBRichEdit = new QTextEdit(this);
    AGBRichEdit->setObjectName(QStringLiteral("AGBRichEdit"));
    AGBRichEdit->setReadOnly(true);
    // The data root gets a trailing slash when it lacks one, so the file name follows a slash; an
    // empty root is left empty.
    QString root = dataRoot;
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    // The main window copies the terms of the run's language into the data root.
    QFile f(localizedFile(root, QStringLiteral("AGB.rtf")));
    // A missing or unreadable file leaves the editor empty; the dialog still opens.
    if (f.open(QIODevice::ReadOnly))
        AGBRichEdit->setHtml(rtfToHtml(f.readAll()));
    OkBitBtn = new QPushButton(tr("Einverstanden"), this);
    OkBitBtn->setObjectName(QStringLiteral("OkBitBtn"));
    OkBitBtn->setVisible(withAccept);
    CloseBitBtn = new QPushButton(tr("Schliessen"), this);
    CloseBitBtn->setObjectName(QStringLiteral("CloseBitBtn"));
    connect(OkBitBtn, &QPushButton::clicked, this, [this] { OkBitBtnClick(); });
    connect(CloseBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(AGBRichEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBitBtn);
    buttons->addWidget(CloseBitBtn);
    lay->addLayout(buttons);
    resize(700, 560);
}

void TAGBForm::showEvent(QShowEvent* e) {
    // The look is applied again on every show, which resets the caption; the title is therefore
    // set again after it.
    applyWindowLook(this);
    // The window look sets the main window's caption; this window keeps its own title.
    setWindowTitle(tr("Allgemeine Geschäftsbedingungen"));
    QDialog::showEvent(e);
}

void TAGBForm::OkBitBtnClick() {
    // Without a clients module the button does nothing; a failed acceptance shows its message and
    // the dialog stays open.
    if (m_clients && showOutcome(m_clients->acceptTerms()))
        accept();
}

} // namespace lp
