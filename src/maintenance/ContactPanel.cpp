#include "maintenance/ContactPanel.h"

#include "app/uMasterForm.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/Mailer.h"
#include "db/uDatenbank.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lp {

ContactPanel::ContactPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ContactPanel"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    auto field = [&](int row, const char* name, const QString& label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        markCompulsory(e);
        g->addWidget(new QLabel(label, this), row, 0);
        g->addWidget(e, row, 1);
        return e;
    };
    edName = field(0, "edName", QStringLiteral("Ihr Name*"));
    edMail = field(1, "edMail", QStringLiteral("Ihre E-Mail*"));
    edOrt = field(2, "edOrt", QStringLiteral("Ihr Ort*"));
    g->addWidget(new QLabel(QStringLiteral("Ihre Nachricht*"), this), 3, 0, Qt::AlignTop);
    NachrichtMemo = new QPlainTextEdit(this);
    NachrichtMemo->setObjectName(QStringLiteral("NachrichtMemo"));
    NachrichtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    markCompulsory(NachrichtMemo);
    g->addWidget(NachrichtMemo, 3, 1);
    auto* row = new QHBoxLayout();
    lSending = new QLabel(QStringLiteral("Wird gesendet..."), this);
    lSending->setObjectName(QStringLiteral("lSending"));
    lSending->hide();
    SendBitBtn = new QPushButton(QStringLiteral("Senden"), this);
    SendBitBtn->setObjectName(QStringLiteral("SendBitBtn"));
    ClearBitBtn = new QPushButton(QStringLiteral("Löschen"), this);
    ClearBitBtn->setObjectName(QStringLiteral("ClearBitBtn"));
    row->addWidget(lSending);
    row->addStretch();
    row->addWidget(SendBitBtn);
    row->addWidget(ClearBitBtn);
    g->addLayout(row, 4, 1);
    connect(SendBitBtn, &QPushButton::clicked, this, guarded([this] { SendBitBtnClick(); }));
    connect(ClearBitBtn, &QPushButton::clicked, this, guarded([this] { ClearBitBtnClick(); }));
}

QString ContactPanel::messageBody() const {
    return QStringLiteral("Neue Nachricht von DovuvoRove-Rure:  \n") + edName->text() +
           QStringLiteral("; \n") + edMail->text() + QStringLiteral("; \n") + edOrt->text() +
           QStringLiteral("; ") + QStringLiteral("\n") + NachrichtMemo->toPlainText();
}

void ContactPanel::SendBitBtnClick() {
    auto refuse = [](const QString& text, QWidget* focus) {
        info(text);
        focus->setFocus();
    };
    if (edName->text().isEmpty())
        return refuse(QStringLiteral("Bitte Namen eingeben!"), edName);
    if (edMail->text().isEmpty())
        return refuse(QStringLiteral("Bitte E-Mail eingeben!"), edMail);
    if (edOrt->text().isEmpty())
        return refuse(QStringLiteral("Bitte Ort eingeben!"), edOrt);
    if (NachrichtMemo->toPlainText().split(QLatin1Char('\n')).value(0).isEmpty())
        return refuse(QStringLiteral("Bitte Nachricht eingeben!"), NachrichtMemo);
    if (!edMail->text().contains(QLatin1Char('@')))
        return refuse(kInvalidEmail, edMail);
    if (!TDatenbank::IsInternetConnected())
        return;

    bool sent = false;
    {
        WaitCursor wait;
        lSending->show();
        QApplication::processEvents();
        MailMessage m;
        m.from = setting("SupportMailbox");
        m.to = m.from;
        const QString caption = MasterForm() ? MasterForm()->windowTitle() : QStringLiteral("Lohnprogramm");
        m.subject = QStringLiteral("Nachricht von ") + caption;
        m.body = messageBody();
        MailSettings s = MailSettings::fromConfig();
        s.user = setting("SupportUser");
        s.password = setting("SupportPassword");
        sent = sendMail(s, m);
        lSending->hide();
    }
    if (!sent) {
        // The fields stay, so the message can be sent again later.
        info(QStringLiteral("Die Nachricht konnte nicht gesendet werden, bitte später nochmals versuchen."));
        return;
    }
    info(QStringLiteral(
        "Ihre Nachricht wurde gesendet. Wir werden uns so schnell wie möglich bei Ihnen melden!"));
    ClearBitBtnClick();
}

void ContactPanel::ClearBitBtnClick() {
    edName->clear();
    edMail->clear();
    edOrt->clear();
    NachrichtMemo->clear();
}

} // namespace lp
