#pragma once
// "Datensicherung": saves the whole data root into a verified zip archive in a chosen folder.

#include <QDateTime>
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace lp {

class TBackupForm : public QDialog {
    Q_OBJECT
public:
    explicit TBackupForm(QWidget* parent = nullptr);

    QString folder; // the chosen folder (preloaded by the caller from "Backup.rtf")
    void setFolder(const QString& f);

    QLabel* pDir;
    QPushButton* DirBitBtn;
    QPushButton* SaveBitBtn;
    QPushButton* AbortBitBtn;

    void DirBitBtnClick();
    void SaveBitBtnClick();
    void AbortBitBtnClick();

    QString lastArchive() const { return m_archive; }
    // The start time of a backup; tests fix it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    QString m_archive;
};

} // namespace lp
