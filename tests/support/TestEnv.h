#pragma once
// Test environment: a fresh temporary data root, the program's own database creation path,
// and a recording Dialogs implementation that answers questions from a script.

#include "db/Config.h"
#include "db/Context.h"
#include "db/DatabaseSetup.h"
#include "db/uDBModule.h"
#include "widgets/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

namespace lp::test {

struct Message {
    enum Kind { Information, Warning, Error, Question } kind;
    QString text;
};

class RecordingDialogs : public Dialogs {
public:
    std::vector<Message> messages;
    std::deque<bool> answers; // answers to questions, in order; default answer when empty
    bool defaultAnswer = false;
    // Callbacks run instead of exec() for modal windows, in order; the result code is returned.
    std::deque<std::function<int(QDialog*)>> modalScripts;
    QStringList modalTitles; // objectName() or class name of every window run modally
    std::deque<QString> folders, openFiles, saveFiles;

    void information(const QString& t) override { messages.push_back({Message::Information, t}); }
    void warning(const QString& t) override { messages.push_back({Message::Warning, t}); }
    void error(const QString& t) override { messages.push_back({Message::Error, t}); }
    bool question(const QString& t, bool, bool) override;
    int execModal(QDialog* d) override;
    void showModeless(QWidget* w) override;
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return pop(folders); }
    QString chooseOpenFile(QWidget*, const QString&, const QString&, const QString&) override {
        return pop(openFiles);
    }
    QString chooseSaveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return pop(saveFiles);
    }
    void setWaitCursor(bool) override {}

    QStringList texts() const;
    QString last() const { return messages.empty() ? QString() : messages.back().text; }
    bool saw(const QString& text) const;
    void clear() { messages.clear(); }

private:
    static QString pop(std::deque<QString>& q);
};

// Creates a data root and (optionally) the working database through TDatenbank.
class TestEnv {
public:
    explicit TestEnv(bool createDatabase = true);
    ~TestEnv();
    // A folder inside a private temporary one: what lies beside the data root ("../x") is this test's
    // own, not another program's in the shared temporary folder.
    QString dataRoot() const { return m_root.path() + QStringLiteral("/data/"); }
    QString programDir() const;
    TDBModule& db() { return *m_db; }
    RecordingDialogs& dialogs() { return m_dialogs; }
    ProgramState& state() { return m_state; }
    Config& config() { return m_config; }
    void createDatabase();

private:
    QTemporaryDir m_root;
    Config m_config;
    ProgramState m_state;
    RecordingDialogs m_dialogs;
    std::unique_ptr<TDBModule> m_db;
};

// The network as the update check and the mail sender see it, fixed for one test.
struct FixedNetwork : NetworkState {
    bool up;
    explicit FixedNetwork(bool u) : up(u) { setNetworkState(this); }
    ~FixedNetwork() override { setNetworkState(nullptr); }
    bool online() const override { return up; }
};

// The start of a child process that a kill test starts on an existing data root: an offscreen
// application and the program context on DATAROOT PROGRAMDIR, its first two arguments.
class ChildEnv {
public:
    ChildEnv(int& argc, char** argv);
    ~ChildEnv();
    TDBModule& db() { return m_db; }
    RecordingDialogs& dialogs() { return m_dialogs; }
    ProgramState& state() { return m_state; }

private:
    QApplication m_app;
    Config m_config;
    ProgramState m_state;
    RecordingDialogs m_dialogs;
    TDBModule m_db;
};

// Copies the shipped files of the program folder into dir, leaving out except; the build's program
// folder also holds every test program, which a copy does without.
void copyShippedFiles(const QString& programDir, const QString& dir, const QStringList& except);

} // namespace lp::test
