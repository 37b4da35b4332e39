/*
 * Update check and installer download over FTP. Updateverifizieren reads the published and
 * installed version lines into the program state; the start-up check and the manual update compare
 * them and open the download window. The download window loads the installer under a temporary
 * name and checks it against a published SHA-256 when the server has one. It then renames the file
 * into place, saves the working file and ends the program through endProgram.
 */
#include "maintenance/uDownlaodForm.h"

#include "app/uMasterForm.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/uDBModule.h"
#include "db/uDatenbank.h"
#include "maintenance/QuietDatabase.h"
#include "net/Ftp.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/WindowLook.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace lp {

namespace {

QString dataRoot() {
    return DBModule() ? DBModule()->Stammverzeichnis : QString();
}

QString firstLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

QString mb(qint64 bytes) {
    // Decimal megabytes with two places: 1,234,567 bytes give "1.23 MB".
    return QString::asprintf("%.2f", double(bytes) / 1000000.0) + QStringLiteral(" MB");
}

// Without a program state, reads and writes go to a function-local object that persists between
// calls.
ProgramState& state() {
    static ProgramState fallback;
    return ctx().state ? *ctx().state : fallback;
}

void openDownload(const QString& versionLine) {
    TDownlaodForm form(MasterForm());
    form.pVersion->setText(versionLine);
    execModal(&form);
}

// SHA-256 of a file, read in pieces.
QByteArray fileSha256(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

} // namespace

FtpSettings updateServerSettings() {
    FtpSettings s;
    QString url = setting("FtpUrl");
    const QString folder = setting("FtpFolder");
    if (!url.isEmpty() && !folder.isEmpty()) {
        if (!url.endsWith(QLatin1Char('/')))
            url += QLatin1Char('/');
        url += folder;
    }
    s.url = url;
    s.user = setting("FtpUser");
    s.password = setting("FtpPassword");
    return s;
}

QString installerName() {
    const QString n = setting("UpdateInstaller");
    return n.isEmpty() ? QStringLiteral("Tavo-Lohn_3.0.exe") : n;
}

bool Updateverifizieren() {
    const FtpSettings ftp = updateServerSettings();
    if (Ftp::probe(ftp) != FtpResult::Ok) {
        info(QStringLiteral("Ob ein Programm-Update vorhanden ist, ist zur Zeit nicht möglich!"));
        return false;
    }
    const QString root = dataRoot();
    const QString updateFile = root + QStringLiteral("Lohn_Update.txt");
    // The update file is fetched only when a copy already exists in the data root. Otherwise
    // firstLine finds no file and the available version stays empty.
    if (QFile::exists(updateFile)) {
        QString why;
        if (Ftp::download(ftp, QStringLiteral("Lohn_Update.txt"), updateFile, {}, &why) != FtpResult::Ok) {
            dialogs().error(why);
            // After a failed download the error is shown and true is returned before the versions
            // are read, so the state keeps its earlier values.
            return true;
        }
    }
    ProgramState& st = state();
    // Both versions are cleared first, so a file that cannot be read leaves an empty version
    // rather than an old one.
    st.availableVersion.clear();
    st.installedVersion.clear();
    st.availableVersion = firstLine(updateFile);
    st.installedVersion = firstLine(root + QStringLiteral("Lohn_Version.txt"));
    return true;
}

void updateCheckAtStart() {
    // Without an update server in the settings there is nothing to check at every start.
    if (!TDatenbank::IsInternetConnected() || updateServerSettings().url.isEmpty())
        return;
    if (!Updateverifizieren())
        return;
    const ProgramState& st = state();
    // An empty published version means nothing is known to offer.
    if (st.availableVersion.isEmpty() || st.installedVersion == st.availableVersion)
        return;
    if (dialogs().question(QStringLiteral("Neues Update ist vorhanden, installieren?")))
        openDownload(QStringLiteral("Aktuelle Version: ") + st.installedVersion +
                     QStringLiteral(" | Neue Update Version: ") + st.availableVersion);
}

void softwareUpdate() {
    if (!TDatenbank::IsInternetConnected())
        return;
    bool connected = false;
    {
        WaitCursor wait;
        connected = Updateverifizieren();
    }
    const ProgramState& st = state();
    // The manual update opens the download only when the check connected and the installed version
    // equals a non-empty published version.
    if (connected && !st.availableVersion.isEmpty() && st.installedVersion == st.availableVersion)
        openDownload(QStringLiteral("Diese Version: ") + st.installedVersion +
                     QStringLiteral(" wird aktualisiert!"));
}

std::function<bool(const QUrl&)>& TDownlaodForm::opener() {
    // One shared function object is returned by reference, so it can be replaced. By default it
    // hands the URL to the desktop's handler.
    static std::function<bool(const QUrl&)> f = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    return f;
}

TDownlaodForm::TDownlaodForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DownlaodForm"));
    applyWindowLook(this);
    setWindowTitle(QStringLiteral("Tavo-Download Service"));
    auto* l = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Marolind-Update Service"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);
    l->addWidget(title);
    pVersion = new QLabel(this);
    pVersion->setObjectName(QStringLiteral("pVersion"));
    l->addWidget(pVersion);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    l->addWidget(ProgressBar1);
    auto* sizes = new QHBoxLayout();
    pReceived = new QLabel(QStringLiteral("0.00 MB"), this);
    pReceived->setObjectName(QStringLiteral("pReceived"));
    pTotal = new QLabel(this);
    pTotal->setObjectName(QStringLiteral("pTotal"));
    sizes->addStretch();
    sizes->addWidget(pReceived);
    sizes->addWidget(new QLabel(QStringLiteral("/"), this));
    sizes->addWidget(pTotal);
    l->addLayout(sizes);
    DownloadBitBtn = new QPushButton(QStringLiteral("Download Starten"), this);
    DownloadBitBtn->setObjectName(QStringLiteral("DownloadBitBtn"));
    l->addWidget(DownloadBitBtn);
    pProzent = new QLabel(this);
    pProzent->setObjectName(QStringLiteral("pProzent"));
    l->addWidget(pProzent);
    resize(520, 220);
    connect(DownloadBitBtn, &QPushButton::clicked, this, guarded([this] { DownloadBitBtnClick(); }));
}

void TDownlaodForm::DownloadBitBtnClick() {
    const QString target = dataRoot() + installerName();
    // The new installer arrives beside the old one and takes its place only once it is whole and,
    // when the server publishes a hash, matches it.
    const QString fresh = target + QStringLiteral(".neu");
    pProzent->setText(QStringLiteral("Download ist gestartet, bitte warten..."));
    ProgressBar1->setValue(0);
    QApplication::processEvents();
    const FtpSettings ftp = updateServerSettings();
    QString why;
    const FtpResult r = Ftp::download(
        ftp, installerName(), fresh,
        [this](qint64 received, qint64 total) {
            // A total of zero or less leaves the bar alone and updates only the received size.
            if (total > 0) {
                // The bar counts kibibytes so that large files fit in an int. Example: total
                // 2,500,000 bytes gives a maximum of 2442 (2441 + 1); the + 1 keeps the maximum at
                // least 1 for files under 1024 bytes.
                ProgressBar1->setMaximum(int(total / 1024) + 1);
                ProgressBar1->setValue(int(received / 1024));
                // The total is shown only for totals of a megabyte and above.
                if (total > 999999)
                    pTotal->setText(mb(total));
            }
            pReceived->setText(mb(received));
            QApplication::processEvents();
            return true;
        },
        &why);
    if (r != FtpResult::Ok) {
        pProzent->clear();
        dialogs().error(why);
        return;
    }
    pProzent->setText(QStringLiteral("Download abgeschlossen!"));
    QByteArray published;
    const FtpResult h = Ftp::fetch(ftp, QStringLiteral("Lohn_Update.sha256"), &published, 4096, &why);
    // A missing hash file skips the check. Any other fetch failure, an empty hash or a mismatch
    // removes the new file and keeps the old installer.
    if (h != FtpResult::NotFound) {
        // Only the first space-separated word is used, lower-cased to match the lower-case hex
        // that toHex produces. This accepts a line of the form "hash  filename".
        const QByteArray expected = published.trimmed().split(' ').value(0).trimmed().toLower();
        if (h != FtpResult::Ok || expected.isEmpty() || fileSha256(fresh) != expected) {
            QFile::remove(fresh);
            dialogs().error(QStringLiteral("Die heruntergeladene Datei ist beschädigt!"));
            return;
        }
    }
    // On a failed rename the new file is removed and the existing installer stays in place.
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(fresh);
        dialogs().error(QStringLiteral("Die Datei %1 kann nicht ersetzt werden.").arg(installerName()));
        return;
    }
    const bool install = dialogs().question(QStringLiteral("Möchten Sie die neue Version installieren?"));
    // Whatever was entered since "Los geht's" goes back into the year folder before the program ends.
    if (MasterForm())
        MasterForm()->saveWorkingFile();
    if (install)
        opener()(QUrl::fromLocalFile(target));
    // Ends with status 1 whether or not the installer was opened; the question only decides
    // whether it is launched.
    endProgram(1);
}

} // namespace lp
