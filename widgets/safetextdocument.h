#pragma once

#include <QHash>
#include <QImage>
#include <QTextDocument>

class RichTextReading;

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
// that fails cannot be tried again for free. Style sheets have budgets of
// their own, for all sheets of the document together, those the text holds
// in its <style> elements included. Their cost is the matching of every rule
// against every element of the text, each through the element's ancestors:
// it grows with the sheets' bytes times the text's elements times how deep
// they nest. So a document's sheets are bound in bytes and in that product,
// and while a StyleSheetAllowance is open (a project being read) every
// document's product is charged to it as well, so that many texts cannot
// multiply it. A resource beyond the rule is left out: an image shows as
// nothing, a style sheet is not applied.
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
    // the text's own): a few hand-written sheets.
    static constexpr qint64 StyleSheetBudget = 16 * 1024;
    // Their matching work: sheet bytes times the text's elements times its
    // nesting depth. Matching this much takes some 20 to 40 ns a unit, so a
    // document's sheets cost at most a tenth of a second or so.
    static constexpr qint64 StyleSheetWork = 4000000;
    // What all texts of one project may do together: twice one document's.
    static constexpr qint64 ProjectStyleSheetWork = 2 * StyleSheetWork;
    // How deep tables may nest in a text. Laying a text out takes twice as
    // long with each level: at eight, a few milliseconds, which the editor
    // spends again at every key.
    static constexpr int MaximumTableNesting = 8;

    // How deep the tables of html from elsewhere (a paste) nest, as the
    // rich-text parser builds them, however the html is spelled.
    static int tableNesting(QStringView html);

    // The style-sheet work all documents on this thread may do together
    // while it lives (opening a project): each document's sheets are
    // charged to it as they are admitted, and those beyond what is left of
    // it are not applied. Allowances do not nest; the innermost counts.
    class StyleSheetAllowance
    {
    public:
        explicit StyleSheetAllowance(qint64 work);
        ~StyleSheetAllowance();
        StyleSheetAllowance(const StyleSheetAllowance &) = delete;
        StyleSheetAllowance &operator=(const StyleSheetAllowance &) = delete;

        qint64 left() const { return m_left; }

    private:
        friend class SafeTextDocument;
        qint64 m_left;
        StyleSheetAllowance *m_outer;
    };

    // The memory the images of all texts of one project may take
    // together: four documents' budgets.
    static constexpr qint64 ProjectResourceBudget = 4 * ResourceBudget;

    // The image memory all documents on this thread may take together
    // while it lives (opening a project), on top of each document's own
    // budget. An image file is decoded once under it, however many texts
    // show it, and charged once, to the allowance and to the first document
    // that shows it; the others share its pixels, and so do the pixmaps Qt
    // makes of it for each text's backgrounds, since a picture is kept in
    // the form a pixmap holds it. Allowances do not nest; the innermost
    // counts.
    class ImageAllowance
    {
    public:
        explicit ImageAllowance(qint64 bytes);
        ~ImageAllowance();
        ImageAllowance(const ImageAllowance &) = delete;
        ImageAllowance &operator=(const ImageAllowance &) = delete;

        qint64 left() const { return m_left; }

    private:
        friend class SafeTextDocument;
        qint64 m_left;
        // The pictures decoded so far, by what they are.
        QHash<QString, QImage> m_decoded;
        ImageAllowance *m_outer;
    };

    explicit SafeTextDocument(QObject *parent = nullptr);

    // QTextDocument::setHtml, once the text's own style sheets (its <style>
    // elements, in order) are charged to the style-sheet budget in place of
    // those of the text it replaces; those beyond what is left of it are
    // emptied. A text outside the form RichTextReading follows shows as
    // plain text: no stored text is outside it, and no text a user makes
    // reaches here outside it (the editor's text and pastes are brought into
    // the form first, RichTextForm); only a direct call can hand one over.
    // Hides the base class's function, which the rule would not bind.
    void setHtml(const QString &html);
    // The same with html's reading (RichTextReading::read) made already.
    void setHtml(const QString &html, const RichTextReading &reading);
    // Qt's own reading of html, whatever its form: for HTML that Qt wrote,
    // on its way into the form (RichTextForm). The resources it names still
    // pass the rule; its style sheet is Qt's own, which Qt writes into every
    // text, and is not charged.
    void readAsQt(const QString &html) { QTextDocument::setHtml(html); }

    // What of the budgets is still open, in bytes: an image counts four
    // bytes a pixel, a style sheet its size. Clearing the document, which
    // drops its resources, opens both budgets again.
    qint64 resourceBudgetLeft() const { return ResourceBudget - m_spent; }
    // For style sheets, the bytes still admitted for this text, by every
    // budget that binds it.
    qint64 styleSheetBudgetLeft() const;
    // The matching work of the style sheets admitted: their bytes times the
    // text's elements and nesting depth.
    qint64 styleSheetWork() const { return (m_sheetBytes + m_ownSheetBytes) * m_sheetWeight; }

    // The memory of every image the text shows (its pictures and the
    // backgrounds of its tables, cells and paragraphs), by what each image
    // is, so that texts showing one file count it once. Those not loaded yet
    // (a layout loads pictures, painting backgrounds) are loaded first,
    // under the budgets.
    QHash<QString, qint64> imageBytes();

    void clear() override;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QVariant admit(int type, const QUrl &name, const QString &identity, qint64 *imageBytes);
    QImage admitImage(const QUrl &name, const QString &identity, qint64 *imageBytes);
    // Counts bytes of style sheet as admitted, in every budget.
    void chargeStyleSheet(qint64 bytes, qint64 *to);

    // Each resource met, by what it is, with the name it first came under
    // and what it gave.
    struct Loaded
    {
        QUrl name;
        QVariant value;
        // For an image, what it counts: its decode's charge, or four bytes
        // a pixel when another text's decode is shared.
        qint64 imageBytes = 0;
    };
    QHash<QString, Loaded> m_loaded;
    qint64 m_spent = 0;
    // The style sheets the text names, and those it holds.
    qint64 m_sheetBytes = 0;
    qint64 m_ownSheetBytes = 0;
    // Elements of the text times their deepest nesting, at least one: what
    // each byte of style sheet costs to match against it.
    qint64 m_sheetWeight = 1;
};
