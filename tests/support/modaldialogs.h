#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace zt::test {

// Runs action on the next modal dialog of type Dialog once it is up (the file
// dialog a click opens, a message box), looking every 10 ms for up to 5 s. A
// dialog the action leaves open is rejected, so a failed check inside the
// action never leaves the test waiting on it. The returned watcher deletes
// itself once done; a test that expects no dialog deletes it, so it cannot
// catch a later test's dialog.
template <typename Dialog> QPointer<QTimer> whenModalShown(const std::function<void(Dialog *)> &action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, tries] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog && ++*tries < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (!dialog)
            return;
        action(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
    return timer;
}

// What a user types into a file dialog's name field (selectFile leaves a
// focused field alone, so it cannot stand in for typing).
inline void typeFileName(QFileDialog *dialog, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(text);
}

} // namespace zt::test
