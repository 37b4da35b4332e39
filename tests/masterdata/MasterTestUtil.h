#pragma once
// Small helpers for driving master-data windows offscreen like a user would.

#include "TestEnv.h"
#include "db/Sql.h"
#include "widgets/DataWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace lp::test {

// Types a whole text into a line edit or combo box found by object name.
inline void typeInto(QWidget* form, const char* name, const QString& text) {
    QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(text);
    else
        FAIL() << "no text control " << name;
}

// One key stroke (press and release) as the keyboard delivers it.
inline void pressKey(QWidget* w, QChar c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
}

inline void leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

inline int countRows(const QString& table) {
    return scalarSql(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

} // namespace lp::test
