#pragma once

#include "richtextform.h"

#include <QTextCursor>

// Qt's readings of a text, made to fail as no real document has made them
// fail, for the tests of what storing a text does when they fail.
namespace zt::test {

// Each reading written back outside the form in a new way: they never settle.
class NeverSettling : public RichTextForm::QtReading
{
public:
    QString written(const SafeTextDocument &document) const override
    {
        return QtReading::written(document) + QStringLiteral("<!-- cut short %1").arg(++m_readings);
    }

private:
    mutable int m_readings = 0;
};

// A reading that adds a character to the text.
class AddingCharacters : public RichTextForm::QtReading
{
public:
    void read(SafeTextDocument &into, const QString &html) const override
    {
        QtReading::read(into, html);
        QTextCursor(&into).insertText(QStringLiteral("!"));
    }
};

} // namespace zt::test
