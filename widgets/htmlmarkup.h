#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Rich text read as Qt's rich-text parser reads it, for what its cost
// depends on: the elements it builds, how deep they nest, how deep tables
// nest, and where its style sheets are. A check that reads the text in its
// own way (a tag found by a pattern, an end tag closing whatever is open)
// can be led around: the parser skips blanks after "<", reads names in any
// case and with character references in them, ignores an end tag that
// matches no open element, moves some elements up (a second paragraph, a
// cell outside its row) and adds the table and row a cell needs. So every
// count here is taken from one reading that follows those rules.
class HtmlMarkup
{
public:
    // The text of a <style> element, read as a style sheet each time an end
    // tag arrives while the element still holds nothing but text (an end
    // tag that matches nothing included): charged bytes times that many.
    struct StyleSheet
    {
        qsizetype begin = 0; // the text after the start tag
        qsizetype end = 0; // where the next element or closing tag starts
        qint64 charged = 0; // characters the parser reads as style sheets
    };

    // Elements built from tags, those the parser adds of its own included.
    qint64 elements = 0;
    // The deepest any element nests, counting the element itself.
    int deepest = 0;
    // The deepest table elements nest inside each other (one that holds no
    // cell is counted, though Qt lays none out for it).
    int tableDepth = 0;
    QList<StyleSheet> styleSheets;

    static HtmlMarkup read(QStringView html);
};
