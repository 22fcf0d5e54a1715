#pragma once

#include <QTextDocument>

// A text document that fetches only what a user's own text could show. Rich
// text comes from project files too, and every resource the text names (an
// image, a table's or a paragraph's background image, a style sheet, a data:
// URL) would otherwise be read and decoded whole on the GUI thread, whatever
// it is. Each resource therefore passes one rule before it is read: it is a
// regular file, an application resource or a data: URL; it is no larger than
// the budget still open; an image's pixel count, read from its header before
// anything is decoded, fits the budget too. The budget covers everything the
// document holds, so six pictures within the rule one by one still cannot
// take more than one budget together. A resource beyond the rule is left out:
// an image shows as nothing, a style sheet is not applied.
class SafeTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    // The memory a document's resources may take together: 64 megapixels
    // at four bytes each.
    static constexpr qint64 ResourceBudget = qint64(64) * 1000 * 1000 * 4;
    // A style sheet is text for the parser: far less than a picture.
    static constexpr qint64 StyleSheetLimit = 1 << 20;

    explicit SafeTextDocument(QObject *parent = nullptr);

    // What of the budget is still open, in bytes: an image counts four
    // bytes a pixel, a style sheet its size. Clearing the document, which
    // drops its resources, opens the whole budget again.
    qint64 resourceBudgetLeft() const { return ResourceBudget - m_spent; }

    void clear() override;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QVariant admit(int type, const QUrl &name);

    qint64 m_spent = 0;
};
