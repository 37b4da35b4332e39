#include "TestEnv.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// The file dialog's date column is formatted by Qt with the system locale; the program sets it at
// start-up (the test program the same way), so a clerk reads Swiss dates, not "5 Mar 2026".
TEST(FileDialogLocale, DateColumnIsSwissGerman) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Lohn.pdf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(
        f.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 30)), QFileDevice::FileModificationTime));
    f.close();

    QFileDialog dialog(nullptr, "Öffnen", dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QEventLoop loop;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (model->rowCount(model->index(dir.path())) == 0)
        loop.exec();
    const QModelIndex file = model->index(path);
    ASSERT_TRUE(file.isValid());
    const QString shown = model->index(file.row(), 3, file.parent()).data().toString();
    EXPECT_TRUE(shown.startsWith("05.03.")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("Mar")) << shown.toStdString();
}
