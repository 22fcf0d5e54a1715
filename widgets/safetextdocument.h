#pragma once

#include <QHash>
#include <QTextDocument>

// A text document that fetches only what a user's own text could show. Rich
// text comes from project files too, and every resource the text names (an
// image, a table's or a paragraph's background image, a style sheet, a data:
// URL) would otherwise be read and decoded whole on the GUI thread, whatever
// it is. Each resource therefore passes one rule before it is read: it is a
// regular file, an application resource or a data: URL; it is no larger than
// the budget still open; an image is of a format whose header declares the
// picture it holds (PNG, JPEG, GIF, BMP, WebP), and the pixel count read from
// that header, before anything is decoded, fits the budget too. The budget
// covers everything the document holds, so six pictures within the rule one
// by one still cannot take more than one budget together, and a decode
// charges what its header declared whether it succeeds or not, so a picture
// that fails cannot be tried again for free. Style sheets have a budget of
// their own, for all sheets of the document together, those the text holds
// in its <style> elements included: their cost is the matching of every rule
// against every element of the text. A resource beyond the rule is left out:
// an image shows as nothing, a style sheet is not applied.
//
// A resource is what it is, whatever name the text gives it: one file is one
// resource under every URL that names it (a different query, another path),
// loaded and charged once. An image keeps showing under each of its names; a
// style sheet is applied once, and further names of it add nothing.
class SafeTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    // The memory a document's images may take together: 64 megapixels at
    // four bytes each.
    static constexpr qint64 ResourceBudget = qint64(64) * 1000 * 1000 * 4;
    // The bytes of all style sheets of a document together (characters, for
    // the text's own): several times what the rich-text editor writes, and
    // little enough that matching them against the largest text a project
    // may hold takes a small part of a second.
    static constexpr qint64 StyleSheetBudget = 1024;

    explicit SafeTextDocument(QObject *parent = nullptr);

    // QTextDocument::setHtml, once the text's own style sheets (its <style>
    // elements, in order) are charged to the style-sheet budget in place of
    // those of the text it replaces; those beyond what is left of it are
    // emptied. Hides the base class's function, which the rule would not
    // bind.
    void setHtml(const QString &html);

    // What of the budgets is still open, in bytes: an image counts four
    // bytes a pixel, a style sheet its size. Clearing the document, which
    // drops its resources, opens both budgets again.
    qint64 resourceBudgetLeft() const { return ResourceBudget - m_spent; }
    qint64 styleSheetBudgetLeft() const { return StyleSheetBudget - m_sheetBytes - m_ownSheetBytes; }

    void clear() override;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QVariant admit(int type, const QUrl &name);

    // Each resource met, by what it is, with the name it first came under
    // and what it gave.
    struct Loaded
    {
        QUrl name;
        QVariant value;
    };
    QHash<QString, Loaded> m_loaded;
    qint64 m_spent = 0;
    // The style sheets the text names, and those it holds.
    qint64 m_sheetBytes = 0;
    qint64 m_ownSheetBytes = 0;
};
