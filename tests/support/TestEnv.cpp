#include "TestEnv.h"

#include "db/uDatenbank.h"

#include <QWidget>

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

void TestEnv::createDatabase() {
    TDatenbank d(m_db.get());
    d.FirebirdAbfragen();
    d.bringUp();
}

} // namespace lp::test
