#pragma once

#include <QStringView>

// How deep the tables of HTML from elsewhere (a paste from another program)
// nest as Qt's rich-text parser builds them, read before the parser sees it:
// its layout takes twice as long with each level. Such HTML is not in the
// form stored texts are (RichTextReading), so it is read here as the parser
// reads it: blanks after "<" skipped, names in any case and with character
// references in them, an end tag that matches no open element ignored, some
// elements moved up (a second paragraph, a cell outside its row), the table
// and row a cell needs added, and a table right in a table, section or row
// nested in the last cell.
class HtmlMarkup
{
public:
    // The deepest table elements nest inside each other (one that holds no
    // cell is counted, though Qt lays none out for it).
    int tableDepth = 0;

    static HtmlMarkup read(QStringView html);
};
