#pragma once
// Files with salaries, AHV numbers or IBANs: owner-only from the first byte, replaced atomically,
// in folders the program creates owner-only.

#include <QFile>
#include <QString>
#include <memory>

namespace lp {

// Creates dir and its missing parents with mode 0700; folders that exist keep their mode.
// False when the folder cannot be created or is not a folder.
bool makePrivateDir(const QString& dir);

// Writes to a temporary file (mode 0600) beside path; commit() flushes it to disk and renames it
// over path, so readers see the old file or the whole new one. Without commit() the temporary file
// is removed and path stays untouched.
class PrivateSaveFile {
public:
    explicit PrivateSaveFile(const QString& path);
    ~PrivateSaveFile();
    PrivateSaveFile(const PrivateSaveFile&) = delete;
    PrivateSaveFile& operator=(const PrivateSaveFile&) = delete;

    bool open();
    QIODevice* device() { return &m_file; }
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QString m_tmp;
    QFile m_file;
    QString m_error;
};

} // namespace lp
