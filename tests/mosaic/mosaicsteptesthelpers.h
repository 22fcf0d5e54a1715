#pragma once

#include "modaldialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace zt::test {

// The widget called name under root; the test fails when there is none.
template <typename Widget> Widget *child(const QObject *root, const char *name)
{
    auto *widget = root ? root->findChild<Widget *>(QLatin1String(name)) : nullptr;
    if (!widget)
        qWarning("no %s named %s", Widget::staticMetaObject.className(), name);
    return widget;
}

// Chooses files of one folder in the next file dialog as a user would: the
// folder opened, the names typed into the name field, then Open. A file that
// is not there fails the test and cancels the dialog (accepting would open
// the dialog's own "file not found" box inside it).
inline QPointer<QTimer> chooseFiles(const QStringList &paths)
{
    return whenModalShown<QFileDialog>([paths](QFileDialog *dialog) {
        QVERIFY(!paths.isEmpty());
        const QString folder = QFileInfo(paths.first()).absolutePath();
        QStringList names;
        for (const QString &path : paths) {
            QVERIFY2(QFileInfo::exists(path), qPrintable(QStringLiteral("no file %1 to choose").arg(path)));
            QCOMPARE(QFileInfo(path).absolutePath(), folder);
            names << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
        }
        dialog->setDirectory(folder);
        typeFileName(dialog, names.size() == 1 ? QFileInfo(paths.first()).fileName() : names.join(QLatin1Char(' ')));
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace zt::test
