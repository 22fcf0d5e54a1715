#pragma once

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

    // Plain text, HTML, or (any other format) the plain text while nothing
    // is formatted beyond what plain text gives, else the HTML.
    QString text(Qt::TextFormat format) const;
    void setDefaultFont(const QFont &font);

    // Why the text, as HTML, cannot be kept; empty when it can. A paste
    // that would make such a text is refused, and the user told why.
    using TextCheck = std::function<QString(const QString &html)>;
    void setTextCheck(const TextCheck &check) { m_textCheck = check; }
    // The check's answer for the text as it stands.
    QString textRefusal() const;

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
};
