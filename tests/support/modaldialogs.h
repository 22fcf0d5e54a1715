#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace zt::test {

// Runs action on the next modal dialog of type Dialog once it is up (the file
// dialog a click opens, a message box), looking every 10 ms for up to
// waitMs (longer where a trial of texts comes first). A
// dialog the action leaves open is rejected, so a failed check inside the
// action never leaves the test waiting on it. The returned watcher deletes
// itself once done; a test that expects no dialog deletes it, so it cannot
// catch a later test's dialog.
template <typename Dialog>
QPointer<QTimer> whenModalShown(const std::function<void(Dialog *)> &action, int waitMs = 60000)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, tries, waitMs] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog && ++*tries < waitMs / 10)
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

// A message box as the user saw it, and how many were seen.
struct Box
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int shown = 0;
};

// Notes the next message box and answers it with its accepting button.
inline QPointer<QTimer> noteMessageBox(Box *box, int waitMs = 60000)
{
    return whenModalShown<QMessageBox>(
        [box](QMessageBox *shown) {
            box->title = shown->windowTitle();
            box->text = shown->text();
            box->icon = shown->icon();
            ++box->shown;
            shown->accept();
        },
        waitMs);
}

// Answers the next file dialog with a typed name (accepted) or cancels it on
// an empty one; notes the folder it opened in.
inline QPointer<QTimer> answerFileDialog(const QString &name, QString *openedIn = nullptr)
{
    return whenModalShown<QFileDialog>([name, openedIn](QFileDialog *dialog) {
        if (openedIn)
            *openedIn = dialog->directory().absolutePath();
        if (name.isEmpty())
            return;
        typeFileName(dialog, name);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace zt::test
