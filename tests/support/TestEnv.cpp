#include "TestEnv.h"
#include "SeededDatabase.h"

#include "core/PrivateFile.h"
#include "db/DatabaseSetup.h"
#include "db/ScriptRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace lp::test {

bool RecordingDialogs::question(const QString& t, bool, bool) {
    messages.push_back({Message::Question, t});
    if (answers.empty())
        return defaultAnswer;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

int RecordingDialogs::execModal(QDialog* d) {
    modalTitles << (d->objectName().isEmpty() ? QString::fromLatin1(d->metaObject()->className())
                                              : d->objectName());
    if (modalScripts.empty())
        return QDialog::Rejected;
    auto f = std::move(modalScripts.front());
    modalScripts.pop_front();
    return f(d);
}

void RecordingDialogs::showModeless(QWidget* w) {
    w->show();
}

QStringList RecordingDialogs::texts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

bool RecordingDialogs::saw(const QString& text) const {
    for (const auto& m : messages)
        if (m.text == text)
            return true;
    return false;
}

QString RecordingDialogs::pop(std::deque<QString>& q) {
    if (q.empty())
        return {};
    QString s = q.front();
    q.pop_front();
    return s;
}

TestEnv::TestEnv(bool create) {
    makePrivateDir(dataRoot());
    m_config.load(dataRoot());
    ctx().config = &m_config;
    ctx().state = &m_state;
    setDialogs(&m_dialogs);
    m_db = std::make_unique<TDBModule>(dataRoot(), programDir());
    m_db->DataModuleCreate();
    if (create)
        createDatabase();
}

TestEnv::~TestEnv() {
    m_db.reset();
    setDialogs(nullptr);
    ctx().config = nullptr;
    ctx().state = nullptr;
}

namespace {
int& offscreen(int& argc) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}
} // namespace

ChildEnv::ChildEnv(int& argc, char** argv)
    : m_app(offscreen(argc), argv), m_config(QString::fromLocal8Bit(argv[1])),
      m_db(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) {
    ctx().config = &m_config;
    ctx().state = &m_state;
    setDialogs(&m_dialogs);
    m_db.DataModuleCreate();
}

ChildEnv::~ChildEnv() {
    m_db.disconnect();
    setDialogs(nullptr);
    ctx().config = nullptr;
    ctx().state = nullptr;
}

QString TestEnv::programDir() const {
    return QStringLiteral(LP_PROGRAM_DIR) + QLatin1Char('/');
}

namespace {
// The seeded database file; its marker "Lohn.sql" is written by opening the copy, so it names the
// copy's own path.
const QString kSeededFile = QStringLiteral("MAROLIND.FDB");

bool copyOwnerOnly(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

// A seeded database made by the creation path earlier in this process (the first test that asked
// for one), else the one CTest's setup of this test program made (LP_SEEDED_DB).
std::unique_ptr<QTemporaryDir>& seededHere() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

QString seededFile() {
    if (seededHere())
        return seededHere()->filePath(kSeededFile);
    const QString dir = qEnvironmentVariable("LP_SEEDED_DB");
    return !dir.isEmpty() && QFile::exists(QDir(dir).filePath(kSeededFile)) ? QDir(dir).filePath(kSeededFile)
                                                                            : QString();
}

// Tests kill processes, never the machine: what a commit handed to the system survives a kill without
// waiting for the disk, so the copies do without synchronous writes (a database created for real
// keeps them).
bool seedFrom(const QString& dataRoot, const QString& dir) {
    const QString seeded = QDir(dir).filePath(kSeededFile);
    if (!copyOwnerOnly(dataRoot + kSeededFile, seeded))
        return false;
    ScriptRunner::setForcedWrites(seeded, QStringLiteral("SYSDBA"), setting(QStringLiteral("DbPassword")),
                                  false);
    return true;
}

void keepSeeded(const QString& dataRoot) {
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lp-seeded-XXXXXX"));
    try {
        if (dir->isValid() && seedFrom(dataRoot, dir->path()))
            seededHere() = std::move(dir);
    } catch (const std::exception&) {
        // Without a seeded copy every test creates its own database.
    }
}
} // namespace

int seedDatabase(const QString& dir) {
    qunsetenv("LP_SEEDED_DB");
    try {
        TestEnv env(false);
        TDatenbank d(&env.db());
        d.FirebirdAbfragen();
        d.bringUp();
        env.db().disconnect();
        QDir(dir).removeRecursively();
        if (!makePrivateDir(dir) || !seedFrom(env.dataRoot(), dir)) {
            std::fprintf(stderr, "cannot write the seeded database into %s\n", qPrintable(dir));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "creating the seeded database failed: %s\n", e.what());
        return 1;
    }
    return 0;
}

bool copySeededDatabase(const QString& path) {
    if (seededFile().isEmpty()) {
        TestEnv env; // creates the database and keeps the seeded copy
    }
    return !seededFile().isEmpty() && makePrivateDir(QFileInfo(path).absolutePath()) &&
           copyOwnerOnly(seededFile(), path);
}

void TestEnv::createDatabase() {
    TDatenbank d(m_db.get());
    d.FirebirdAbfragen();
    // A data root without a database of its own gets a copy of the seeded one and opens it as a start
    // does; the first one in a process without a seeded copy creates it and keeps a copy.
    const bool fresh = !m_db->connected() && !QFile::exists(d.databasePath());
    const QString seeded = fresh ? seededFile() : QString();
    if (!seeded.isEmpty() && copyOwnerOnly(seeded, d.databasePath())) {
        d.bringUp();
        return;
    }
    d.bringUp();
    if (fresh && !seededHere()) {
        // Closed while it is copied, then opened again as every later test opens its copy.
        m_db->disconnect();
        keepSeeded(dataRoot());
        d.bringUp();
    }
}

void copyShippedFiles(const QString& programDir, const QString& dir, const QStringList& except) {
    for (const QFileInfo& f : QDir(programDir).entryInfoList(QDir::Files))
        if (!except.contains(f.fileName()) && !f.isExecutable())
            QFile::copy(f.absoluteFilePath(), QDir(dir).filePath(f.fileName()));
}

} // namespace lp::test
