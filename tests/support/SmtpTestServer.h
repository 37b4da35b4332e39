#pragma once
// A minimal SMTP server on 127.0.0.1 for tests: accepts EHLO/HELO, MAIL, RCPT, DATA, RSET, NOOP,
// QUIT (no STARTTLS, no AUTH) and keeps every received message. Runs on its own thread.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace lp::test {

struct ReceivedMail {
    QString from;
    QStringList to;
    QByteArray data; // message text without the final dot line
};

class SmtpTestServer {
public:
    SmtpTestServer();
    ~SmtpTestServer();
    int port() const { return m_port; }
    QString url() const { return QStringLiteral("smtp://127.0.0.1:%1").arg(m_port); }
    std::vector<ReceivedMail> mails() const;

private:
    void run();
    void session(int fd);
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<ReceivedMail> m_mails;
};

} // namespace lp::test
