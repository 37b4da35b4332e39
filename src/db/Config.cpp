/*
 * Resolves named settings in a fixed order: an environment variable, then the ini file in the data
 * root, then the built-in default. Each value read for a secret key is registered with the log's
 * masking. load writes the file once, with every default and owner-only permissions; setValue
 * writes single keys into it. The free function setting reads through the Config held in the
 * shared context, or falls back to the defaults when none is loaded.
 */
#include "db/Config.h"

#include "core/Log.h"
#include "db/Context.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSettings>

namespace lp {

namespace {
const QHash<QString, QString>& defaults() {
    // Built once on first use. A key missing from the table yields an empty string through
    // QHash::value.
    static const QHash<QString, QString> d{
        {QStringLiteral("DbPassword"), QStringLiteral("masterke")},
        {QStringLiteral("AccountStoreHost"), QString()}, // empty: embedded file in the data root
        {QStringLiteral("AccountStorePath"), QStringLiteral("COSTUMER.FDB")},
        {QStringLiteral("AccountStorePort"), QStringLiteral("3050")},
        {QStringLiteral("DatabaseServer"), QString()},     // empty: year databases embedded
        {QStringLiteral("DatabaseServerPath"), QString()}, // the server's folder of the year folders
        {QStringLiteral("ServiceAccessCode"), QStringLiteral("kalvimo27")},
        {QStringLiteral("InitialPassword"), QStringLiteral("Lohn2026")},
        {QStringLiteral("SmtpUrl"), QStringLiteral("smtp://localhost:587")},
        {QStringLiteral("SmtpUser"), QString()},
        {QStringLiteral("SmtpPassword"), QString()},
        {QStringLiteral("ServiceMailbox"), QStringLiteral("service@localhost")},
        {QStringLiteral("SmtpRequireTls"), QStringLiteral("1")},
        {QStringLiteral("FtpUrl"), QString()},
        {QStringLiteral("FtpUser"), QString()},
        {QStringLiteral("FtpPassword"), QString()},
        {QStringLiteral("FtpFolder"), QString()},
        {QStringLiteral("UpdateInstaller"), QStringLiteral("Tavo-Lohn_3.0.exe")},
        {QStringLiteral("SupportMailbox"), QStringLiteral("support@localhost")},
        {QStringLiteral("SupportUser"), QString()},
        {QStringLiteral("SupportPassword"), QString()},
        {QStringLiteral("Sprache"), QString()}, // de or fr; empty: the system's language
        {QStringLiteral("FirebirdClientCandidates"),
         QStringLiteral("/usr/lib/libfbclient.so.2;/usr/lib/x86_64-linux-gnu/libfbclient.so.2;"
                        "/opt/firebird/lib/libfbclient.so.2")},
    };
    return d;
}
} // namespace

QStringList Config::secretKeys() {
    return {QStringLiteral("DbPassword"),      QStringLiteral("ServiceAccessCode"),
            QStringLiteral("SmtpPassword"),    QStringLiteral("FtpPassword"),
            QStringLiteral("SupportPassword"), QStringLiteral("InitialPassword")};
}

bool Config::isSecretKey(const QString& key) {
    // Matching ignores case, so "smtppassword" counts as secret.
    return secretKeys().contains(key, Qt::CaseInsensitive);
}

bool Config::isMachineKey(const QString& key) {
    static const char* const prefixes[] = {"Database", "AccountStore", "Smtp",    "Ftp",
                                           "Update",   "Support",      "Service", "FirebirdClient"};
    // Only the part after the last '/' counts. For example, "General/SmtpUrl" becomes "SmtpUrl",
    // which matches the prefix "Smtp".
    const QString k = key.section(QLatin1Char('/'), -1);
    // The language belongs to the workstation's user, not to the payroll restored onto it.
    if (isSecretKey(k) || k.compare(QLatin1String("Sprache"), Qt::CaseInsensitive) == 0)
        return true;
    for (const char* p : prefixes)
        if (k.startsWith(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    return false;
}

namespace {
QString remembered(const QString& key, const QString& v) {
    // Every read of a secret key, including a read of its default, registers the value with the
    // log's masking.
    if (Config::isSecretKey(key))
        logfile::addSecret(v);
    return v;
}
} // namespace

Config::Config(const QString& dataRoot) {
    if (!dataRoot.isEmpty())
        load(dataRoot);
}

QString Config::defaultValue(const QString& key) {
    return remembered(key, defaults().value(key));
}

QString Config::storedValue(const QString& dataRoot, const QString& key) {
    Config c;
    // Only the path is set, without load, so reading never creates the file or its directory.
    c.m_path = QDir(dataRoot).filePath(QStringLiteral("lohnprogramm.conf"));
    return c.value(key);
}

void Config::load(const QString& dataRoot) {
    m_path = QDir(dataRoot).filePath(QStringLiteral("lohnprogramm.conf"));
    // An existing file is left as it is, so keys added to the defaults later are never written
    // into it; rawValue still falls back to them.
    if (QFile::exists(m_path))
        return;
    {
        // Owner-only before any secret is written into it.
        QFile f(m_path);
        // The empty file is created and restricted before QSettings writes any value into it.
        if (f.open(QIODevice::WriteOnly))
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        QSettings s(m_path, QSettings::IniFormat);
        for (auto it = defaults().begin(); it != defaults().end(); ++it)
            s.setValue(it.key(), it.value());
        s.sync();
    }
    // Applied again after the write, so the finished file is owner-only.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

QString Config::value(const QString& key) const {
    return remembered(key, rawValue(key));
}

QString Config::rawValue(const QString& key) const {
    // The variable's name is the prefix plus the upper-cased key, for example "SmtpUrl" becomes
    // "..._SMTPURL". A variable that is set but empty still wins.
    const QByteArray env = "MAROLIND_" + key.toUpper().toUtf8();
    if (qEnvironmentVariableIsSet(env.constData()))
        return qEnvironmentVariable(env.constData());
    // Without a path or an existing file, the default is used.
    if (!m_path.isEmpty() && QFile::exists(m_path)) {
        QSettings s(m_path, QSettings::IniFormat);
        if (s.contains(key))
            return s.value(key).toString();
    }
    return defaultValue(key);
}

void Config::setValue(const QString& key, const QString& value) {
    // Without a loaded path, nothing is written.
    if (m_path.isEmpty())
        return;
    {
        QSettings s(m_path, QSettings::IniFormat);
        s.setValue(key, value);
        s.sync();
    }
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

QString setting(const QString& key) {
    return ctx().config ? ctx().config->value(key) : Config::defaultValue(key);
}

} // namespace lp
