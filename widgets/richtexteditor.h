#pragma once

#include "richtextreading.h"

#include <QTextDocumentFragment>
#include <QTextEdit>

#include <functional>

// A text editor whose formatting slots always act on the whole text: a canvas
// text item is styled as one block, not character by character. The text is
// shown on a light paper, as it will be seen on the canvas, whatever the
// look of the dialog around it.
class RichTextEditor : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextEditor(QWidget *parent = nullptr);

    // Loads text to be edited, as the "Edit Text" dialog shows it: rich text
    // or plain, black where it has no colour of its own, the caret at its
    // end.
    void load(const QString &text);
    // Plain text, HTML, or (any other format) the plain text while nothing
    // is formatted beyond what plain text gives, else the HTML.
    QString text(Qt::TextFormat format) const;
    void setDefaultFont(const QFont &font);

    // What a text is stored as, as HTML, or why it cannot be kept (for the
    // user; empty when it can).
    struct CheckedText
    {
        QString html;
        QString refusal;
        // The reading of html the check made, which whoever stores it uses.
        RichTextReading reading;
        // The check was not finished (what the text was for is gone, or the
        // process is ending): nothing is made of it, and nothing said.
        bool abandoned = false;
    };
    // Checks the document a text would be: the editor's own, or a copy with
    // a paste tried on it. A paste that would make a refused text is not
    // made, and the user is told why.
    using TextCheck = std::function<CheckedText(QTextDocument &document)>;
    void setTextCheck(const TextCheck &check) { m_textCheck = check; }

    // What a paste or drop brings, in the one format the editor takes of it
    // (as QTextEdit chooses: Markdown when it comes first, then its own
    // rich-text format, HTML, and plain text), without the characters a
    // project cannot hold. Null format when it brings nothing the editor
    // takes.
    struct Pasted
    {
        QString format;
        QString data;
        bool isNull() const { return format.isEmpty(); }
    };
    Pasted pasted(const QMimeData &source) const;
    // Qt's import of what a paste brings.
    QTextDocumentFragment fragmentOf(const Pasted &pasted) const;
    // Inserts what a paste brings at the caret, untried.
    void insertPasted(const Pasted &pasted);
    // Tries what a paste brings before anything imports it, for the text at
    // the caret (the selection it replaces): a refusal is told and nothing
    // is pasted; without a trial every paste is imported and then checked.
    using PasteTrial = std::function<CheckedText(const Pasted &pasted, const QTextCursor &at)>;
    void setPasteTrial(const PasteTrial &trial) { m_pasteTrial = trial; }
    // The check's answer for the text as it stands; without a check, Qt's
    // HTML of it.
    CheckedText checkText();

signals:
    void wheelScrolled(int steps);
    void stateChanged();

public slots:
    void setFontBold(bool b);
    void setFontItalic(bool b);
    void setFontUnderline(bool b);
    void setFontPointSize(double size);
    void setText(QString text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // True, once the user is told, when the rich text of source would nest
    // tables at the caret deeper than a text may hold them.
    bool nestsTablesTooDeep(const QMimeData *source);

    // Selects everything, applies `change`, then drops the selection with
    // the caret at the end and takes the focus.
    template <typename Change> void applyToAll(Change change);

    TextCheck m_textCheck;
    PasteTrial m_pasteTrial;
};
