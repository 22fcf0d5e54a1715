/*
 * Sends questions and notices to modal message boxes unless setInstance() has put another asker in
 * their place.
 */
#include "questionasker.h"

namespace {

QuestionAsker *installedAsker = nullptr;

} // namespace

QuestionAsker::~QuestionAsker() = default;

QMessageBox::StandardButton QuestionAsker::question(QWidget *parent, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void QuestionAsker::inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text);
}

QuestionAsker *QuestionAsker::instance()
{
    // Built on the first call and kept until the program ends, so callers never own or delete what
    // they get.
    static QuestionAsker messageBoxes;
    return installedAsker ? installedAsker : &messageBoxes;
}

void QuestionAsker::setInstance(QuestionAsker *asker)
{
    installedAsker = asker;
}
