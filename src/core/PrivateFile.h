#pragma once
// The program's one way to write files: files with salaries, account data or secrets are created
// owner-only (0600) from the first byte and replaced atomically (temporary file in the same folder,
// flushed to disk, renamed over the target, then the folder flushed so the new name survives a power
// cut). Folders it creates are owner-only (0700).

#include <QByteArray>
#include <QFile>
#include <QString>

namespace lp {

// Writes data to path. False (and the reason in error) when it failed; the old file is then untouched
// and no temporary file is left behind.
bool writePrivateFile(const QString& path, const QByteArray& data, QString* error = nullptr);

// Copies src over dst the same way (dst ends up 0600). A kill at any moment leaves dst either old or
// new; a left temporary file has the name privateTempName(dst).
bool copyPrivateFile(const QString& src, const QString& dst, QString* error = nullptr);

// Temporary name used while dst is being replaced by writePrivateFile or copyPrivateFile.
QString privateTempName(const QString& dst);

// Renames a finished file over another in the same folder and flushes the folder.
bool renameIntoPlace(const QString& from, const QString& to, QString* error = nullptr);

// For writers that commit first and rename afterwards: whether a finished file can later take the
// place of `to` (nothing there or a file, not a folder, in a writable folder); false with the reason.
bool canTakePlaceOf(const QString& to, QString* error = nullptr);

// Creates the folder with every missing level above it; each level created here is 0700.
bool makePrivateDir(const QString& dir);

// Copies the shipped file name from the program folder into the data folder (both with a trailing
// slash), written as above. onlyWhenMissing keeps a copy that is already there (the user's own);
// otherwise the copy is replaced unless it already holds the shipped bytes. False when the shipped
// file is missing or the copy cannot be written; an existing copy then stays as it was.
bool installProgramFile(const QString& programDir, const QString& dataDir, const QString& name,
                        bool onlyWhenMissing = false, QString* error = nullptr);

// Number of folders flushed to disk after a replacement since start (tests check it).
long long folderSyncs();

// Writes to a temporary file (mode 0600) beside path; commit() flushes it to disk, renames it over
// path and flushes the folder, so readers see the old file or the whole new one. Without commit()
// the temporary file is removed and path stays untouched.
class PrivateSaveFile {
public:
    // Fixed: the temporary file is privateTempName(path) (one writer per target, a leftover is found
    // by name); Unique: path + ".XXXXXX" with six random characters.
    enum class TempName { Fixed, Unique };
    explicit PrivateSaveFile(const QString& path, TempName temp = TempName::Unique);
    ~PrivateSaveFile();
    PrivateSaveFile(const PrivateSaveFile&) = delete;
    PrivateSaveFile& operator=(const PrivateSaveFile&) = delete;

    bool open();
    QIODevice* device() { return &m_file; }
    qint64 write(const QByteArray& data) { return m_file.write(data); }
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }

private:
    // Writes a block the system took only in part again, so a full disk ends as an error that
    // commit() sees, never as a shorter file.
    class WholeWrites : public QFile {
    protected:
        qint64 writeData(const char* data, qint64 len) override;
    };
    QString m_path;
    TempName m_temp;
    QString m_tmp;
    WholeWrites m_file;
    QString m_error;
};

} // namespace lp
