#pragma once
// Maker-supplied values (administrator password, account store, service code, mail, update server).
// Stored in "lohnprogramm.conf" in the data root (mode 0600); MAROLIND_<KEY> in the environment wins.
// Values are never logged or shown.

#include <QString>
#include <QStringList>

namespace lp {

class Config {
public:
    explicit Config(const QString& dataRoot = {});
    void load(const QString& dataRoot); // creates the file with the defaults when missing

    QString value(const QString& key) const;
    void setValue(const QString& key, const QString& value); // written to the file
    QString filePath() const { return m_path; }

    // Known keys
    QString dbPassword() const { return value(QStringLiteral("DbPassword")); }
    QString accountStoreHost() const { return value(QStringLiteral("AccountStoreHost")); }
    QString accountStorePath() const { return value(QStringLiteral("AccountStorePath")); }
    QString serviceAccessCode() const { return value(QStringLiteral("ServiceAccessCode")); }

    static QString defaultValue(const QString& key);
    // A value as load() would give it, without creating the file (the data root may not exist yet).
    static QString storedValue(const QString& dataRoot, const QString& key);

    // Passwords and access codes: masked in every logged text, never written into a backup.
    static bool isSecretKey(const QString& key);
    static QStringList secretKeys();
    // The machine's settings: where it connects (databases, account store, mail, FTP), its mode,
    // what it trusts and runs for an update, its client library and every secret. A restore keeps
    // them as the workstation has them; any other key is the payroll's own.
    static bool isMachineKey(const QString& key);

private:
    QString rawValue(const QString& key) const;
    QString m_path;
};

// A setting of the running program (its Config), or the key's default when none is loaded.
QString setting(const QString& key);

} // namespace lp
