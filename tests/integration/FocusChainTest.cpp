// The Tab key walks every window in the order the eye reads it: down a column of fields before the
// next column, never back up. A field reached out of turn takes the keys meant for another one (a
// salutation's type-ahead setting "Rentner/in" changes the pay).
#include "../documents/PayslipFixture.h"
#include "EveryWindow.h"
#include "TestEnv.h"
#include "app/uAGBForm.h"
#include "app/uBasicForm.h"
#include "app/uBuchjahrMut.h"
#include "app/uEditUserForm.h"
#include "app/uHelpForm.h"
#include "app/uInternForm.h"
#include "app/uMasterForm.h"
#include "app/uPasswordDlg.h"
#include "db/AccountStore.h"
#include "db/YearList.h"
#include "documents/PrintModule.h"
#include "documents/uAuswertungForm.h"
#include "documents/uDruckPanel.h"
#include "documents/uLohnausweisPrt.h"
#include "maintenance/uBackupForm.h"
#include "maintenance/uDownloadForm.h"
#include "maintenance/uMonatFreigabeForm.h"
#include "maintenance/uRestoreForm.h"
#include "masterdata/uAnstellungMut.h"
#include "masterdata/uLohnAbzugForm.h"
#include "masterdata/uLohnAbzugMut.h"
#include "masterdata/uLohnVorlageMut.h"
#include "masterdata/uMandantForm.h"
#include "masterdata/uMitarbeiterForm.h"
#include "masterdata/uMitarbeiterMut.h"
#include "masterdata/uZuschlagVorlageMut.h"
#include "payments/uZahlAuftragDetailForm.h"
#include "payments/uZahlAuftragForm.h"
#include "payroll/MonthSets.h"
#include "payroll/ReportRecordSets.h"
#include "payroll/uLohnDetailForm.h"
#include "payroll/uLohnForm.h"
#include "payroll/uMonatAuswahlForm.h"
#include "payroll/uZuschlagForm.h"
#include "time/uZeitForm.h"
#include "time/uZeitMutForm.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace lp;

namespace {

// A widget the Tab key stops at, not a part of a compound control (the line edit inside a combo box).
bool isTabStop(QWidget* w, QWidget* window) {
    if (!w->isVisible() || w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
            qobject_cast<QAbstractScrollArea*>(p))
            return false;
    return true;
}

struct Stop {
    QWidget* w;
    QRect r;       // in window coordinates
    QWidget* area; // fields of one container are read as one form
};

QString nameOf(QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Steps of the focus chain that go against the reading order, as "A -> B (why)".
QStringList wrongSteps(QWidget* window) {
    std::vector<Stop> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (isTabStop(w, window)) {
            // A tab bar stands for its whole tab widget, which spans the columns above it.
            QWidget* shape = qobject_cast<QTabWidget*>(w->parentWidget()) ? w->parentWidget() : w;
            chain.push_back({w, QRect(shape->mapTo(window, QPoint(0, 0)), shape->size()), w->parentWidget()});
        }
    const int tol = 4;
    const auto overlapX = [&](const QRect& a, const QRect& b) {
        return a.left() < b.right() - tol && b.left() < a.right() - tol;
    };
    const auto overlapY = [&](const QRect& a, const QRect& b) {
        return a.top() < b.bottom() - tol && b.top() < a.bottom() - tol;
    };
    QStringList wrong;
    if (qEnvironmentVariableIsSet("LP_SHOW_FOCUS_CHAIN")) { // for looking at a window's order
        QStringList names;
        for (const Stop& s : chain)
            names << nameOf(s.w);
        qInfo("%s: %s", qPrintable(nameOf(window)), qPrintable(names.join(QStringLiteral(", "))));
    }
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        const Stop& a = chain[i];
        const Stop& b = chain[i + 1];
        if (a.area != b.area)
            continue;
        const QString step = nameOf(a.w) + QStringLiteral(" -> ") + nameOf(b.w);
        if (b.r.bottom() <= a.r.top() + tol && b.r.left() < a.r.right() - tol) {
            wrong << step + QStringLiteral(" (back up)");
            continue;
        }
        if (b.r.top() >= a.r.bottom() - tol)
            continue; // down to the next row or the next part of the form
        if (overlapY(a.r, b.r) && b.r.right() <= a.r.left() + tol) {
            wrong << step + QStringLiteral(" (back left)");
            continue;
        }
        // Beside a: the two parts of one field (a date and its picker) sit next to each other.
        if (overlapY(a.r, b.r) && b.r.left() >= a.r.right() - tol && b.r.left() - a.r.right() <= 16)
            continue;
        // Leaving a's column sideways is right only once nothing below a in that column is left.
        for (size_t j = i + 2; j < chain.size(); ++j) {
            const Stop& c = chain[j];
            if (c.area == a.area && c.r.top() >= a.r.bottom() - tol && overlapX(c.r, a.r) &&
                !overlapX(c.r, b.r)) {
                wrong << step + QStringLiteral(" (before ") + nameOf(c.w) + QStringLiteral(" below)");
                break;
            }
        }
    }
    return wrong;
}

// Checks the window on every page of each of its tabs.
QStringList wrongStepsOnEveryPage(QWidget* window) {
    window->resize(window->size().expandedTo(QSize(900, 650)));
    window->show();
    QApplication::processEvents();
    QStringList wrong = wrongSteps(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == was)
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            for (const QString& s : wrongSteps(window))
                if (!wrong.contains(s))
                    wrong << s;
        }
        tabs->setCurrentIndex(was);
    }
    window->hide();
    return wrong;
}

} // namespace

TEST(FocusChain, CheckerCatchesARowByRowOrderInATwoColumnForm) {
    QWidget w;
    auto* g = new QGridLayout(&w);
    QLineEdit left1, left2, right1;
    g->addWidget(new QLabel("Anschrift"), 0, 0);
    g->addWidget(&left1, 0, 1);
    g->addWidget(new QLabel("Rentner/in"), 0, 2);
    g->addWidget(&right1, 0, 3);
    g->addWidget(new QLabel("Name 1"), 1, 0);
    g->addWidget(&left2, 1, 1);
    QWidget::setTabOrder(&left1, &right1);
    QWidget::setTabOrder(&right1, &left2);
    w.setObjectName("Probe");
    left1.setObjectName("left1");
    left2.setObjectName("left2");
    right1.setObjectName("right1");
    EXPECT_EQ(wrongStepsOnEveryPage(&w), QStringList{"left1 -> right1 (before left2 below)"});
    QWidget::setTabOrder(&left1, &left2);
    QWidget::setTabOrder(&left2, &right1);
    EXPECT_EQ(wrongStepsOnEveryPage(&w), QStringList());
}

TEST(FocusChain, EveryWindowFollowsItsVisualOrder) {
    test::PayslipDb t; // a company, the record-set and print modules
    const int a = t.addEmployment(t.addEmployee(QStringLiteral("Keller Anna"), QStringLiteral("Frau")),
                                  QStringLiteral("Monatslohn"), "5000");
    t.addMonth(a, 1, "5000");
    t.openForWindows(a);
    test::TestEnv& env = t.env;
    YearList years(env.dataRoot());
    TDMClients clients(env.dataRoot(), env.programDir());

    const auto windows = test::everyWindow(env, years, clients);
    for (const auto& [name, make] : windows) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> w = make();
        const QStringList wrong = wrongStepsOnEveryPage(w.get());
        EXPECT_TRUE(wrong.isEmpty()) << name << ": " << wrong.join(QStringLiteral("; ")).toStdString();
    }
    {
        // The payroll window with an employee open, and the windows opened from it and the time window.
        TLohnDetailForm payroll;
        {
            TLohnForm overview;
            overview.UebernehmenBitBtnClick();
        }
        EXPECT_EQ(wrongStepsOnEveryPage(&payroll), QStringList()) << "TLohnDetailForm with an employee";
        TMonatAuswahlForm months(&payroll, {QStringLiteral("JANUAR"), QStringLiteral("FEBRUAR")});
        EXPECT_EQ(wrongStepsOnEveryPage(&months), QStringList()) << "TMonatAuswahlForm";
        TZuschlagForm supplements(&payroll);
        EXPECT_EQ(wrongStepsOnEveryPage(&supplements), QStringList()) << "TZuschlagForm";
        TZeitForm time;
        TZeitMutForm day(&time);
        EXPECT_EQ(wrongStepsOnEveryPage(&day), QStringList()) << "TZeitMutForm";
    }
}
