#pragma once

#include <QMessageBox>

// Where the workflow's yes/no questions go. The default shows a modal
// question box; tests install an asker that answers without a human.
class QuestionAsker
{
public:
    virtual ~QuestionAsker();

    // The button the user chose; Esc or closing the box gives Cancel (or the
    // box's escape button).
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

    // Tells the user something that needs no answer (a warning box with Ok).
    virtual void inform(QWidget *parent, const QString &title, const QString &text);

    // The installed asker, else the one that shows message boxes.
    static QuestionAsker *instance();
    // Not owned; null restores the message boxes.
    static void setInstance(QuestionAsker *asker);
};
