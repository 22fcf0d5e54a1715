#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

// What one rich text of a canvas may hold, counted the same way wherever a
// text is made (a paste, the editor) and wherever one is read back from a
// project, so that every text the application lets a user make opens again.
//
// A text costs the characters a user sees in it, not the HTML it is stored
// as: an untouched new text is its own couple of dozen characters, although
// its HTML runs to some 600. The markup beside the characters (tags, styles,
// the document's head) is allowed in proportion to them, loosely enough for
// a text formatted anew every few characters, and bounds what a crafted
// text can hide outside its characters.
class RichTextBounds
{
    Q_DECLARE_TR_FUNCTIONS(RichTextBounds)

public:
    // Characters a user sees in one text: a long pasted document (some
    // forty pages), laid out and drawn in well under a second.
    static constexpr qint64 MaximumCharacters = 100000;
    // Markup allowed beside n characters: MarkupBase + MarkupPerCharacter * n.
    // The base holds a document's head and body styles with any font name;
    // Qt writes a run of its own formatting in about 60 to 180 characters of
    // markup, so 32 a character allows a new run every few characters.
    static constexpr qint64 MarkupBase = 8192;
    static constexpr qint64 MarkupPerCharacter = 32;
    // How deep elements may nest: the rich-text parser's work on each
    // element grows with the elements open around it (16,000 nested
    // elements take seconds). What the application stores nests a few
    // levels, and three more a table inside a table.
    static constexpr int MaximumNesting = 128;

    struct Size
    {
        qint64 characters = 0;
        qint64 markup = 0;
        int nesting = 0; // deepest nesting of elements
    };

    // Counts an HTML text given in pieces, as a stream reader hands it over.
    // Markup is everything inside tags, a style sheet's text, white space
    // that breaks a line and stands alone between tags (the layout between
    // blocks, which the parser drops) and the spelling of an entity beyond
    // the one character it stands for. Nesting is counted as the parser
    // nests, never less: a start tag opens an element (blanks before its
    // name and a closing "/" change nothing) unless it is one that holds
    // nothing, such as "br"; an end tag closes the innermost open element
    // of its name and those inside it, and is passed over when none is open.
    class Counter
    {
    public:
        void feed(QStringView html);
        Size size() const;

    private:
        enum State { Text, Tag, Entity, StyleSheet };
        enum TagKind { StartTag, EndTag, OtherTag };

        void tagNameCharacter(QChar c);
        void endTag();
        // The white space seen last, as text or markup as its run tells.
        void settleBlanks();

        State m_state = Text;
        QChar m_quote;
        TagKind m_tagKind = StartTag;
        QString m_tagName; // lower case
        bool m_tagNameDone = false;
        // The open elements' names, innermost last; those past the bound
        // only counted, as nothing would close them sooner.
        QStringList m_open;
        int m_openBeyond = 0;
        int m_deepest = 0;
        qint64 m_characters = 0;
        qint64 m_markup = 0;
        qint64 m_blanks = 0; // white space not yet known to be text or markup
        bool m_runHasText = false; // since the last tag
        bool m_blanksBreakLine = false;
        int m_entityLength = 0;
    };

    static Size measure(QStringView html);

    static qint64 markupAllowance(qint64 characters) { return MarkupBase + MarkupPerCharacter * characters; }
    // Within the bounds of one text.
    static bool fits(const Size &size)
    {
        return size.characters <= MaximumCharacters && size.markup <= markupAllowance(size.characters)
            && size.nesting <= MaximumNesting;
    }
    // Why a text of this size cannot be kept, for the user; empty when it
    // fits.
    static QString refusal(const Size &size);
};
