/*
 * Runs the software update: it reads the update server from the settings and checks that the
 * server can be reached. It refreshes the local version file only when one already exists in the
 * data root and only with a valid detached signature, then compares that file's first line with
 * the installed version's first line. updateCheckAtStart and softwareUpdate share this check
 * through the program state: Updateverifizieren fills it and they read it afterwards, so it must
 * run before any comparison. The download window fetches the installer into a ".neu" file,
 * verifies it, renames it over the old installer, saves the working file and ends the program,
 * opening the installer first if asked. A package installation never downloads and only shows
 * notes.
 */
#include "maintenance/uDownloadForm.h"

#include "app/uMasterForm.h"
#include "core/Log.h"
#include "core/PrivateFile.h"
#include "db/Config.h"
#include "db/Context.h"
#include "db/DatabaseSetup.h"
#include "db/uDBModule.h"
#include "maintenance/QuietDatabase.h"
#include "net/Ftp.h"
#include "net/Signature.h"
#include "widgets/Dialogs.h"
#include "widgets/FormKit.h"
#include "widgets/WindowLook.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace lp {

namespace {

// Empty when no database module exists, so paths built on it become relative, and
// updatePublicKeyFile then refuses any configured key.
QString dataRoot() {
    return DBModule() ? DBModule()->Stammverzeichnis : QString();
}

// Returns the first line without surrounding whitespace, or an empty string when the file can't be
// opened, e.g. when it doesn't exist; callers read an empty result as no version known.
QString firstLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed();
}

// Decimal megabytes with two places: 1,234,567 bytes gives "1.23 MB".
QString mb(qint64 bytes) {
    return QString::asprintf("%.2f", double(bytes) / 1000000.0) + QStringLiteral(" MB");
}

// Gives the shared program state from the context; without one, a function-local static takes its
// place, so callers always get a reference and its fields persist between calls in this file.
ProgramState& state() {
    static ProgramState fallback;
    return ctx().state ? *ctx().state : fallback;
}

// Shows the download window modally over the master form, with the given line above the progress
// bar; the window is destroyed when this returns.
void openDownload(const QString& versionLine) {
    TDownlaodForm form(MasterForm());
    form.pVersion->setText(versionLine);
    execModal(&form);
}

// The detached signature "<name>.sig" published beside a file.
bool fetchSignature(const FtpSettings& ftp, const QString& name, QByteArray* signature, QString* why) {
    // Only FtpResult::Ok counts as fetched; for any other result the reason is left in why for the
    // caller's log.
    return Ftp::fetch(ftp, name + QStringLiteral(".sig"), signature, 4096, why) == FtpResult::Ok;
}

// Joins the available version with the package-update text, as "Neue Version <version> ist
// vorhanden. Das Lohnprogramm ist als Paket installiert; …", for package installations that learn
// of a different version.
QString newerVersionNote(const ProgramState& st) {
    return QCoreApplication::translate("lp::TDownlaodForm", "Neue Version ") + st.availableVersion +
           QCoreApplication::translate("lp::TDownlaodForm", " ist vorhanden. ") +
           QCoreApplication::translate("lp::TDownlaodForm", kPackageUpdates);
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
    // Only the exact value "1" allows unencrypted transfer; any other value, empty included,
    // leaves it off.
    s.allowPlain = setting("UpdatePlainFtp") == QLatin1String("1");
    s.caFile = setting("UpdateCaFile");
    return s;
}

// Without the setting, the key is expected in the program folder; a configured key is returned
// only after the location check below.
QString updatePublicKeyFile() {
    const QString configured = setting("UpdatePublicKey");
    if (configured.isEmpty())
        return (DBModule() ? DBModule()->FVerzeichnis : QString()) + QStringLiteral("Lohn_Update.pub");
    // What the program trusts never comes from the data root, where an archive or another user of
    // the folder could have put it.
    const QString root = QFileInfo(dataRoot()).canonicalFilePath();
    // canonicalFilePath resolves links and yields an empty string for a path that doesn't exist,
    // so a missing key file isn't "inside" by itself, but its folder is still checked.
    const QString key = QFileInfo(configured).canonicalFilePath();
    const QString keyFolder = QFileInfo(QFileInfo(configured).absolutePath()).canonicalFilePath();
    // Comparing against root plus '/' keeps siblings apart: with root /data/lohn,
    // /data/lohn/keys/k.pub is inside and refused, while /data/lohn2/k.pub is not.
    const auto inside = [&root](const QString& p) {
        return !p.isEmpty() && (p == root || p.startsWith(root + QLatin1Char('/')));
    };
    // A data root that can't be resolved refuses every configured key, since there is nothing to
    // compare against.
    if (root.isEmpty() || inside(key) || inside(keyFolder)) {
        logfile::write(QStringLiteral("Schlüssel für Updates im Datenverzeichnis abgelehnt"));
        return QString();
    }
    return configured;
}

bool installedAsPackage() {
    // The package installs this file into its program folder; a build tree never has it.
    return DBModule() && QFile::exists(DBModule()->FVerzeichnis + QStringLiteral("Paketinstallation.txt"));
}

// Falls back to the built-in installer name when the setting is empty.
QString installerName() {
    const QString n = setting("UpdateInstaller");
    return n.isEmpty() ? QStringLiteral("Tavo-Lohn_3.0.exe") : n;
}

// Fails without a server setting or when the probe fails. After a successful probe, a failed fetch
// or a failed local write still returns true because the server was reached; only a rejected
// signature returns false.
bool Updateverifizieren() {
    const FtpSettings ftp = updateServerSettings();
    if (ftp.url.isEmpty()) {
        info(QCoreApplication::translate("lp::TDownlaodForm", "Kein Update-Server eingestellt"));
        return false;
    }
    QString why;
    if (Ftp::probe(ftp, &why) != FtpResult::Ok) {
        logfile::write(QStringLiteral("Update-Server nicht erreichbar: ") + why);
        info(QCoreApplication::translate(
            "lp::TDownlaodForm", "Ob ein Programm-Update vorhanden ist, ist zur Zeit nicht möglich!"));
        return false;
    }
    const QString root = dataRoot();
    const QString updateFile = root + QStringLiteral("Lohn_Update.txt");
    // The version file is refreshed only when a local copy already exists; otherwise nothing is
    // fetched and the available version below comes out empty.
    if (QFile::exists(updateFile)) {
        const QString name = QStringLiteral("Lohn_Update.txt");
        QByteArray text, signature;
        if (Ftp::fetch(ftp, name, &text, 64 * 1024, &why) != FtpResult::Ok) {
            dialogs().error(why);
            return true;
        }
        // A version number without the maker's signature never reaches the data root: a forged one
        // would offer downloads over and over.
        if (!fetchSignature(ftp, name, &signature, &why) ||
            !verifySignature(text, signature, updatePublicKeyFile(), &why)) {
            logfile::write(QStringLiteral("Versionsdatei abgelehnt: ") + why);
            dialogs().error(QCoreApplication::translate("lp::TDownlaodForm", kUnsignedUpdate));
            return false;
        }
        // The verified text replaces the local file only after the signature check, so a rejected
        // file leaves the previous version file in place.
        if (!writePrivateFile(updateFile, text, &why)) {
            dialogs().error(why);
            return true;
        }
    }
    ProgramState& st = state();
    st.availableVersion.clear();
    st.installedVersion.clear();
    // Only first lines count; a missing file gives an empty string, which callers treat as nothing
    // to offer.
    st.availableVersion = firstLine(updateFile);
    st.installedVersion = firstLine(root + QStringLiteral("Lohn_Version.txt"));
    return true;
}

namespace {
// Asks whether to install the newer version the server offers and opens the download for it.
void offerNewerVersion(const ProgramState& st) {
    if (dialogs().question(
            QCoreApplication::translate("lp::TDownlaodForm", "Neues Update ist vorhanden, installieren?")))
        openDownload(QCoreApplication::translate("lp::TDownlaodForm", "Aktuelle Version: ") +
                     st.installedVersion +
                     QCoreApplication::translate("lp::TDownlaodForm", " | Neue Update Version: ") +
                     st.availableVersion);
}
} // namespace

// Stays silent when there is no connection or server; a failed check has already shown its own
// message.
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
    // A package installation only hears of the different version; it never gets the download
    // offer.
    if (installedAsPackage()) {
        info(newerVersionNote(st));
        return;
    }
    offerNewerVersion(st);
}

// Unlike the start check, equal versions open the download to reinstall that same version. A
// package installation is told where its updates come from even when no newer version is known.
void softwareUpdate() {
    if (installedAsPackage()) {
        // The check may still tell that a newer version exists; the package manager brings it.
        bool newer = false;
        if (TDatenbank::IsInternetConnected() && !updateServerSettings().url.isEmpty()) {
            WaitCursor wait;
            // Short-circuiting means the state is compared only after Updateverifizieren succeeded
            // and filled it, not with values left from an earlier call.
            newer = Updateverifizieren() && !state().availableVersion.isEmpty() &&
                    state().availableVersion != state().installedVersion;
        }
        info(newer ? newerVersionNote(state())
                   : QCoreApplication::translate("lp::TDownlaodForm", kPackageUpdates));
        return;
    }
    if (!TDatenbank::IsInternetConnected())
        return;
    bool connected = false;
    {
        // The wait cursor lives only in this block, so it is gone before any dialog opens.
        WaitCursor wait;
        connected = Updateverifizieren();
    }
    const ProgramState& st = state();
    if (!connected || st.availableVersion.isEmpty())
        return;
    if (st.installedVersion == st.availableVersion) {
        openDownload(QCoreApplication::translate("lp::TDownlaodForm", "Diese Version: ") +
                     st.installedVersion +
                     QCoreApplication::translate("lp::TDownlaodForm", " wird aktualisiert!"));
        return;
    }
    // A newer version is offered as the check at start offers it.
    offerNewerVersion(st);
}

// The function object is a static, so a replacement assigned through the returned reference
// applies to every later download window.
std::function<bool(const QUrl&)>& TDownlaodForm::opener() {
    static std::function<bool(const QUrl&)> f = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    return f;
}

TDownlaodForm::TDownlaodForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DownlaodForm"));
    applyWindowLook(this);
    setWindowTitle(tr("Tavo-Download Service"));
    auto* l = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Marolind-Update Service"), this);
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
    // The range 0 to 100 is only the idle look; the progress callback switches the maximum to
    // kilobytes.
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
    DownloadBitBtn = new QPushButton(tr("Download Starten"), this);
    DownloadBitBtn->setObjectName(QStringLiteral("DownloadBitBtn"));
    l->addWidget(DownloadBitBtn);
    pProzent = new QLabel(this);
    pProzent->setObjectName(QStringLiteral("pProzent"));
    l->addWidget(pProzent);
    resize(520, 220);
    connect(DownloadBitBtn, &QPushButton::clicked, this, guarded([this] { DownloadBitBtnClick(); }));
}

// Order matters: download to a side file, verify it, rename it over the target, then ask, save and
// end. A signature or rename failure removes the side file and leaves the old installer at the
// target name.
void TDownlaodForm::DownloadBitBtnClick() {
    if (installedAsPackage()) {
        info(tr(kPackageUpdates));
        return;
    }
    const QString target = dataRoot() + installerName();
    // The new installer arrives beside the old one and takes its place only once it is whole and
    // signed by the maker.
    const QString fresh = target + QStringLiteral(".neu");
    pProzent->setText(tr("Download ist gestartet, bitte warten..."));
    ProgressBar1->setValue(0);
    // Lets the label and bar repaint before the blocking download starts.
    QApplication::processEvents();
    const FtpSettings ftp = updateServerSettings();
    QString why;
    const FtpResult r = Ftp::download(
        ftp, installerName(), fresh,
        [this](qint64 received, qint64 total) {
            // For a total of 2,048,000 bytes the maximum becomes 2001 and the bar ends at 2000;
            // the +1 keeps the maximum above zero for files under 1 KiB. pTotal is filled only
            // from 1,000,000 bytes up, so smaller totals leave it blank.
            if (total > 0) {
                ProgressBar1->setMaximum(int(total / 1024) + 1);
                ProgressBar1->setValue(int(received / 1024));
                if (total > 999999)
                    pTotal->setText(mb(total));
            }
            pReceived->setText(mb(received));
            // Pumps events on each progress call so the window keeps redrawing during the
            // transfer.
            QApplication::processEvents();
            return true;
        },
        &why);
    if (r != FtpResult::Ok) {
        pProzent->clear();
        dialogs().error(why);
        return;
    }
    pProzent->setText(tr("Download abgeschlossen!"));
    QByteArray signature;
    if (!fetchSignature(ftp, installerName(), &signature, &why) ||
        !verifyFileSignature(fresh, signature, updatePublicKeyFile(), &why)) {
        QFile::remove(fresh);
        logfile::write(QStringLiteral("Installationsprogramm abgelehnt: ") + why);
        pProzent->clear();
        dialogs().error(tr(kUnsignedUpdate));
        return;
    }
    // Only a downloaded and verified file reaches the target name here.
    if (!renameIntoPlace(fresh, target)) {
        QFile::remove(fresh);
        dialogs().error(tr("Die Datei %1 kann nicht ersetzt werden.").arg(installerName()));
        return;
    }
    // The answer is taken before saving, but the working file is saved and the program ends either
    // way; only the opener depends on it.
    const bool install = dialogs().question(tr("Möchten Sie die neue Version installieren?"));
    // Whatever was entered since "Los geht's" goes back into the year folder before the program ends.
    if (MasterForm())
        MasterForm()->saveWorkingFile();
    if (install)
        opener()(QUrl::fromLocalFile(target));
    endProgram(1);
}

} // namespace lp
