#pragma once

#include "richtextreading.h"
#include "safetextdocument.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <memory>

class QTextDocument;

// The HTML a document is stored as, in the one form every stored text is in
// (RichTextReading): an open refuses a project holding a text outside it. Qt's
// toHtml() does not always write that form: a table pasted before the first
// item of a list makes it close a list it never opened. Qt reads such a stray
// spelling one way and writes back what it read, so where its HTML is outside
// the form or holds stray end tags, Qt's own reading of it, written again,
// is stored; that is repeated until the text is in the form, a few readings
// at most, and given up when a spelling comes back. A reading may change the formatting (an item
// whose list was never opened is read as a plain paragraph), never the text:
// the stored text, as Qt reads it, holds the document's characters in as many
// blocks, or it is refused. The document's title is not stored: an item never
// shows it, and Qt writes it back unescaped. Nor are the characters XML
// forbids, which a project file cannot hold: a control character becomes a
// blank, the others go.
class RichTextForm
{
    Q_DECLARE_TR_FUNCTIONS(RichTextForm)

public:
    // Readings of Qt's tried before a text is given up: one has been
    // enough for every text Qt's editor made.
    static constexpr int MaximumReadings = 4;

    struct Stored
    {
        QString html; // in the form; empty when refused
        // The one reading of html, from which every count of the text is
        // taken (RichTextBounds::sizeOf) and with which it is shown
        // (SafeTextDocument::setHtml).
        RichTextReading reading;
        QString refusal; // why the text cannot be stored, for the user
        int readings = 0; // of Qt's, to bring the text into the form
        // The stored text as Qt reads it, with the default font it is
        // stored under and its resources under the budgets of a text.
        std::unique_ptr<SafeTextDocument> document;

        bool ok() const { return refusal.isEmpty(); }
    };

    // Qt's reading of HTML into a document, and the HTML Qt writes of what it
    // read (without the title and the characters a project cannot hold):
    // what store() repeats until the text is in the form.
    class QtReading
    {
    public:
        virtual ~QtReading() = default;
        virtual void read(SafeTextDocument &into, const QString &html) const;
        virtual QString written(const SafeTextDocument &document) const;
    };

    // The document's title goes; the document is otherwise left as it is.
    static Stored store(QTextDocument &document, const QFont &defaultFont, const QtReading &qt = QtReading());
    // Whether stored holds the characters of original in as many blocks, as
    // a project file holds them (without the characters XML forbids). Qt's
    // reading adds or drops an empty block beside the edge of a table or
    // cell even for what it wrote in the form (after a table followed by a
    // paragraph, before a list at the start of a cell), so those do not
    // count.
    static bool keepsText(const QTextDocument &original, const QTextDocument &stored);
    // Why a text cannot be stored, for the user.
    static QString refusal();
};
