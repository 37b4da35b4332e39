#pragma once
// What an operation reports back to whoever called it: whether it succeeded and the messages the
// window shows (or the command prints), in the order they arose. Operations never show them.

#include <QString>
#include <QStringList>

namespace lp {

struct Outcome {
    bool ok = true;
    QStringList messages;

    explicit operator bool() const { return ok; }

    static Outcome failed(const QString& message) {
        Outcome o;
        o.fail(message);
        return o;
    }
    // Marks the failure; an empty message adds none.
    Outcome& fail(const QString& message) {
        ok = false;
        note(message);
        return *this;
    }
    // A message that does not make the operation fail.
    Outcome& note(const QString& message) {
        if (!message.isEmpty())
            messages << message;
        return *this;
    }
    // Another operation's messages after these; fails when it failed.
    Outcome& add(const Outcome& other) {
        ok = ok && other.ok;
        messages += other.messages;
        return *this;
    }
    QString first() const { return messages.value(0); }
};

} // namespace lp
