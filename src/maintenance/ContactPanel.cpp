/*
 * The main window's contact form, which mails a short message to the support mailbox. "Senden"
 * first runs checkContact on the four fields and focuses the first one at fault. It then tests the
 * internet connection, builds the body with messageBody and sends it through sendSupportMessage
 * under a wait cursor. The fields are cleared only after a message went out, so a failed send
 * keeps the text for another try.
 */
#include "maintenance/ContactPanel.h"

#include "app/uMasterForm.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/DatabaseSetup.h"
#include "db/Mailer.h"
#include "widgets/DataWidgets.h"
#include "widgets/Dialogs.h"
#include "widgets/EmailCheck.h"
#include "widgets/FormKit.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace lp {

ContactPanel::ContactPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ContactPanel"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    // Builds one labelled, compulsory line edit in column 1 of the given row, with its label in
    // column 0. The edit is returned so that the caller can keep it as a member.
    auto field = [&](int row, const char* name, const QString& label) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        markCompulsory(e);
        g->addWidget(new QLabel(label, this), row, 0);
        g->addWidget(e, row, 1);
        return e;
    };
    edName = field(0, "edName", tr("Ihr Name*"));
    edMail = field(1, "edMail", tr("Ihre E-Mail*"));
    edOrt = field(2, "edOrt", tr("Ihr Ort*"));
    // The message label is top-aligned so that it stays level with the first line of the taller
    // text box.
    g->addWidget(new QLabel(tr("Ihre Nachricht*"), this), 3, 0, Qt::AlignTop);
    NachrichtMemo = new QPlainTextEdit(this);
    NachrichtMemo->setObjectName(QStringLiteral("NachrichtMemo"));
    NachrichtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    markCompulsory(NachrichtMemo);
    g->addWidget(NachrichtMemo, 3, 1);
    auto* row = new QHBoxLayout();
    lSending = new QLabel(tr("Wird gesendet..."), this);
    lSending->setObjectName(QStringLiteral("lSending"));
    lSending->hide();
    SendBitBtn = new QPushButton(tr("Senden"), this);
    SendBitBtn->setObjectName(QStringLiteral("SendBitBtn"));
    ClearBitBtn = new QPushButton(tr("Löschen"), this);
    ClearBitBtn->setObjectName(QStringLiteral("ClearBitBtn"));
    row->addWidget(lSending);
    row->addStretch();
    row->addWidget(SendBitBtn);
    row->addWidget(ClearBitBtn);
    g->addLayout(row, 4, 1);
    connect(SendBitBtn, &QPushButton::clicked, this, guarded([this] { SendBitBtnClick(); }));
    connect(ClearBitBtn, &QPushButton::clicked, this, guarded([this] { ClearBitBtnClick(); }));
}

// The fields are joined in a fixed order, each followed by "; " and a line break. Example: name
// "A", mail "b@c", place "D", message "Hi" give the header line, then "A; ", "b@c; ", "D; " and
// "Hi" on separate lines.
QString ContactPanel::messageBody() const {
    // The support reads its mail in German, whatever language the sender's program runs in.
    return QStringLiteral("Neue Nachricht von DovuvoRove-Rure:  \n") + edName->text() +
           QStringLiteral("; \n") + edMail->text() + QStringLiteral("; \n") + edOrt->text() +
           QStringLiteral("; ") + QStringLiteral("\n") + NachrichtMemo->toPlainText();
}

ContactCheck checkContact(const QString& name, const QString& mail, const QString& place,
                          const QString& message) {
    // Each refusal carries a failed Outcome and the index of the field to focus, matching the
    // order of the array in SendBitBtnClick.
    const auto refuse = [](const QString& text, int field) {
        return ContactCheck{Outcome::failed(text), field};
    };
    if (name.isEmpty())
        return refuse(QCoreApplication::translate("lp::ContactPanel", "Bitte Namen eingeben!"), 0);
    if (mail.isEmpty())
        return refuse(QCoreApplication::translate("lp::ContactPanel", "Bitte E-Mail eingeben!"), 1);
    if (place.isEmpty())
        return refuse(QCoreApplication::translate("lp::ContactPanel", "Bitte Ort eingeben!"), 2);
    // Only the first line of the message is tested. "\nHallo" is refused with field 3, while
    // "Hallo\n" passes.
    if (message.split(QLatin1Char('\n')).value(0).isEmpty())
        return refuse(QCoreApplication::translate("lp::ContactPanel", "Bitte Nachricht eingeben!"), 3);
    // The '@' test comes after all the emptiness tests. With an empty place and a mail without
    // '@', the place is reported first.
    if (!mail.contains(QLatin1Char('@')))
        return refuse(invalidEmail(QCoreApplication::translate("lp::ContactPanel", "\"Ihre E-Mail\"")), 1);
    // A default ContactCheck has an ok Outcome and field -1.
    return {};
}

Outcome sendSupportMessage(const QString& subject, const QString& body) {
    MailMessage m;
    // Sender and receiver are both the support mailbox. The sender's own address only travels
    // inside the body.
    m.from = setting("SupportMailbox");
    m.to = m.from;
    m.subject = subject;
    m.body = body;
    // Server details come from the general mail configuration, but the login is replaced by the
    // support account from the settings.
    MailSettings s = MailSettings::fromConfig();
    s.user = setting("SupportUser");
    s.password = setting("SupportPassword");
    if (!sendMail(s, m))
        return Outcome::failed(QCoreApplication::translate(
            "lp::ContactPanel",
            "Die Nachricht konnte nicht gesendet werden, bitte später nochmals versuchen."));
    return Outcome().note(QCoreApplication::translate(
        "lp::ContactPanel",
        "Ihre Nachricht wurde gesendet. Wir werden uns so schnell wie möglich bei Ihnen melden!"));
}

void ContactPanel::SendBitBtnClick() {
    const ContactCheck check =
        checkContact(edName->text(), edMail->text(), edOrt->text(), NachrichtMemo->toPlainText());
    // On a failed check, field is always 0 to 3, which keeps the index into the four widgets
    // within range.
    if (!showOutcome(check.outcome)) {
        const std::array<QWidget*, 4> fields{edName, edMail, edOrt, NachrichtMemo};
        fields[size_t(check.field)]->setFocus();
        return;
    }
    // Without a connection the click ends here and the fields are kept.
    if (!TDatenbank::IsInternetConnected())
        return;

    Outcome sent;
    {
        WaitCursor wait;
        lSending->show();
        // Lets the "Wird gesendet..." label paint before sendMail blocks the event loop.
        QApplication::processEvents();
        // The subject names the main window's title, or a fixed name when no main window exists.
        const QString caption = MasterForm() ? MasterForm()->windowTitle() : QStringLiteral("Lohnprogramm");
        sent = sendSupportMessage(QStringLiteral("Nachricht von ") + caption, messageBody());
        lSending->hide();
    }
    // On failure the fields stay, so the message can be sent again later.
    if (showOutcome(sent))
        ClearBitBtnClick();
}

void ContactPanel::ClearBitBtnClick() {
    edName->clear();
    edMail->clear();
    edOrt->clear();
    NachrichtMemo->clear();
}

} // namespace lp
