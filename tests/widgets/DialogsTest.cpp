// The message boxes themselves: whatever text a caller built, no secret reaches the screen.

#include "widgets/Dialogs.h"
#include "core/Log.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace lp;

TEST(Dialogs, EveryMessageKindMasksSecrets) {
    // With no replacement set, the real message boxes are used, so masking is checked where the
    // text is actually shown.
    setDialogs(nullptr); // the real message boxes
    logfile::addSecret(QStringLiteral("Geheim-4711"));
    const std::function<void()> kinds[] = {
        [] { dialogs().information(QStringLiteral("Anmeldung mit Geheim-4711 fehlgeschlagen")); },
        [] { dialogs().warning(QStringLiteral("Anmeldung mit Geheim-4711 fehlgeschlagen")); },
        [] { dialogs().error(QStringLiteral("Anmeldung mit Geheim-4711 fehlgeschlagen")); },
        [] {
            // question defaults to false here, and rejecting the box must yield false.
            EXPECT_FALSE(
                dialogs().question(QStringLiteral("Anmeldung mit Geheim-4711 fehlgeschlagen"), false));
        },
    };
    for (const auto& show : kinds) {
        QString shown;
        // Each box is modal and blocks inside show(). A zero-delay timer runs within its event
        // loop, reads the box text and rejects it, so show() returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->text();
            box->reject();
        });
        show();
        // The registered secret becomes "***" in every kind.
        EXPECT_EQ(shown, QStringLiteral("Anmeldung mit *** fehlgeschlagen"));
    }
}
