#pragma once
// Software update: the version check against the update server and the download window that
// fetches the installer and starts it. Version file and installer are taken only with the maker's
// signature; the transfer uses TLS unless the setting UpdatePlainFtp is 1. A program installed as a
// package is updated by the system's package manager: no download.

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QUrl;

namespace lp {

struct FtpSettings;

// Server, account, remote folder and transport security of the update server from the settings.
FtpSettings updateServerSettings();
QString installerName(); // setting UpdateInstaller
// The maker's public key: the setting UpdatePublicKey, else "Lohn_Update.pub" in the program folder.
QString updatePublicKeyFile();
// Whether the program folder is the one an installed package brought.
bool installedAsPackage();

// Shown through QCoreApplication::translate("lp::TDownlaodForm", …).
inline constexpr const char* kUnsignedUpdate = QT_TRANSLATE_NOOP(
    "lp::TDownlaodForm", "Das Update ist nicht vom Hersteller signiert und wird nicht installiert.");
inline constexpr const char* kPackageUpdates = QT_TRANSLATE_NOOP(
    "lp::TDownlaodForm",
    "Das Lohnprogramm ist als Paket installiert; Updates kommen über die Paketverwaltung des Systems.");

// Version-file refresh. Returns whether the update server could be reached and its version file (when
// fetched) was signed; shows "Kein Update-Server eingestellt" without one in the settings, "Ob ein
// Programm-Update vorhanden ist, ist zur Zeit nicht möglich!" when not reached, a failed version-file
// download with its reason, and an unsigned one as unsigned.
bool Updateverifizieren();
// "Los geht's" step 1: offers a different published version.
void updateCheckAtStart();
// "Software aktualisieren": re-installs the current published version.
void softwareUpdate();

class TDownlaodForm : public QDialog {
    Q_OBJECT
public:
    explicit TDownlaodForm(QWidget* parent = nullptr);

    QLabel* pVersion;
    QProgressBar* ProgressBar1;
    QPushButton* DownloadBitBtn;
    QLabel* pProzent;
    QLabel* pReceived; // MB received
    QLabel* pTotal;    // MB in all

    void DownloadBitBtnClick();

    // Opens the installer with the desktop's handler; tests replace it.
    static std::function<bool(const QUrl&)>& opener();
};

} // namespace lp
