/*
 * Serves SMTP on a loopback port for tests. The constructor binds a system-chosen port and starts
 * run on a thread. run polls the listening socket in 100 ms steps so it notices m_stop, and serves
 * connections one at a time through session. session answers commands and appends each message
 * ending a DATA to m_mails under m_mutex; mails returns a copy. The destructor sets m_stop, joins
 * the thread and closes the socket.
 */
#include "SmtpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lp::test {

SmtpTestServer::SmtpTestServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then reads back the assigned port, which stays 0
    // if bind or listen fails.
    a.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(m_listen, 4) == 0) {
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    m_thread = std::thread([this] { run(); });
}

SmtpTestServer::~SmtpTestServer() {
    // Set before the join: run and readLine check it after every 100 ms poll timeout, so the
    // thread ends shortly after.
    m_stop = true;
    m_thread.join();
    ::close(m_listen);
}

std::vector<ReceivedMail> SmtpTestServer::mails() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Copied under the lock because the server thread appends concurrently.
    return m_mails;
}

void SmtpTestServer::run() {
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Connections are handled one after another; others wait in the backlog of 4 meanwhile.
        session(fd);
        ::close(fd);
    }
}

void SmtpTestServer::session(int fd) {
    // Appends CRLF to each reply; the write result is ignored.
    auto reply = [fd](const char* text) {
        const std::string s = std::string(text) + "\r\n";
        (void)!::write(fd, s.data(), s.size());
    };
    QByteArray buffer;
    // One line (without CRLF), or false when the peer went away.
    auto readLine = [&](QByteArray& line) {
        while (true) {
            // Bytes after the line stay in buffer for the next call.
            const int eol = buffer.indexOf("\r\n");
            if (eol >= 0) {
                line = buffer.left(eol);
                buffer.remove(0, eol + 2);
                return true;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) {
                if (m_stop)
                    return false;
                continue;
            }
            char chunk[4096];
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            // 0 means the peer closed the connection, below 0 a read error.
            if (n <= 0)
                return false;
            buffer.append(chunk, int(n));
        }
    };
    reply("220 127.0.0.1 ESMTP test");
    ReceivedMail mail;
    QByteArray line;
    while (readLine(line)) {
        // Commands match on their first four characters, uppercased: "mail FROM:<a@b>" gives
        // "MAIL".
        const QByteArray cmd = line.left(4).toUpper();
        if (cmd == "EHLO") {
            reply("250-127.0.0.1");
            reply("250 8BITMIME");
        } else if (cmd == "HELO" || cmd == "NOOP") {
            reply("250 OK");
        } else if (cmd == "MAIL") {
            mail = ReceivedMail{};
            // Keeps everything after the first colon, trimmed: "MAIL FROM:<a@b>" gives "<a@b>",
            // brackets included.
            mail.from = QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
            reply("250 OK");
        } else if (cmd == "RCPT") {
            mail.to << QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
            reply("250 OK");
        } else if (cmd == "RSET") {
            mail = ReceivedMail{};
            reply("250 OK");
        } else if (cmd == "DATA") {
            reply("354 End data with <CR><LF>.<CR><LF>");
            QByteArray l;
            // Stops at a lone dot or when the peer goes away, storing what was read either way; a
            // leading ".." loses one dot, and lines are rejoined with CRLF.
            while (readLine(l) && l != ".") {
                if (l.startsWith(".."))
                    l.remove(0, 1);
                mail.data += l + "\r\n";
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_mails.push_back(mail);
            }
            reply("250 OK queued");
        } else if (cmd == "QUIT") {
            reply("221 Bye");
            // run closes the socket after the session returns.
            return;
        } else {
            reply("502 Command not implemented");
        }
    }
}

} // namespace lp::test
