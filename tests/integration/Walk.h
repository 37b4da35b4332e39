#pragma once
// The first steps of every walk through the main window: a new year in the year list, "Los geht's"
// on it (the company window that opens for the new company row is closed untouched) and the login.
#include "TestEnv.h"
#include "app/uMasterForm.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace lp::test {

// True when the login page shows afterwards.
inline bool prepareNewYear(TMasterForm& master, TestEnv& env, const QString& year) {
    env.dialogs().modalScripts.push_back([year](QDialog* d) {
        d->findChild<QComboBox*>("BuchJahrDBComboBox")->setCurrentText(year);
        d->findChild<QPushButton*>("SaveBitBtn")->click();
        return int(QDialog::Accepted);
    });
    master.NeuBitBtnClick();
    env.dialogs().modalScripts.push_back([](QDialog*) { return int(QDialog::Rejected); });
    master.VorStartBitBtnClick();
    return master.startPages->currentWidget() == master.loginPage;
}

inline void logIn(TMasterForm& master, TestEnv& env) {
    master.edPassword->setText(env.config().value("InitialPassword"));
    master.AnmeldenBitBtnClick();
}

} // namespace lp::test
