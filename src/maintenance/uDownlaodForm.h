#pragma once
// Software update: the version check against the update server and the download window that
// fetches the installer, checks it against the published hash and starts it.

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QUrl;

namespace lp {

struct FtpSettings;

// Server, account and remote folder of the update server from the settings.
FtpSettings updateServerSettings();
QString installerName(); // setting UpdateInstaller

// Version-file refresh. Returns whether the update server could be reached; shows
// "Ob ein Programm-Update vorhanden ist, ist zur Zeit nicht möglich!" when not, and a failed
// version-file download with its reason.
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
