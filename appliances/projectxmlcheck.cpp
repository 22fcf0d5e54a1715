#include "projectxmlcheck.h"

#include "richtextreading.h"
#include "safetextdocument.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <optional>
#include <vector>

namespace {

// The file is read in pieces, each scanned before the reader sees it. The
// reader takes up a token cut off at the end of a piece again from its start
// when the next piece arrives, so each piece is twice as long as the one
// before: a token as long as the file is taken up a few times, not once per
// piece.
constexpr qint64 firstChunkBytes = 64 * 1024;

// An open "picture" or "text" element and what is below it so far. The
// reader of a picture takes every "fileUrl" below it and the reader of a
// text every character below its "html-text", so what an item inside
// another holds counts for both.
struct OpenItem
{
    int depth = 0;
    bool picture = false;
    int files = 0;
    int effects = 0;
    RichTextReading text; // what its "html-text" holds, for a text
};

// Counts the attributes of each start tag before the XML reader sees it:
// the reader compares every attribute of a tag with all before it, so one
// tag of 50,000 attributes (half a megabyte) would keep it busy for seconds
// before it reported the tag. A light scan of the markup finds each "=" that
// follows an attribute name; comments, character data sections, processing
// instructions and declarations are skipped, quoted values may hold
// anything. It reads characters as the reader decodes them (a UTF-16
// project has a zero byte beside each "<") and follows the document type
// declaration's internal subset as the reader does: a comment or a
// processing instruction there is no quoted text, only the values of the
// markup declarations are.
class StartTagScan
{
public:
    explicit StartTagScan(int limit)
        : m_limit(limit)
    {
    }

    // False once a start tag holds more than the limit.
    bool feed(const QByteArray &bytes)
    {
        if (!m_decoder.isValid())
            m_decoder = decoderFor(bytes);
        const QString text = m_decoder.decode(bytes);
        for (const QChar c : text)
            if (!step(c.unicode()))
                return false;
        return true;
    }

private:
    enum State {
        Text,
        Open,
        Bang,
        Comment,
        CharacterData,
        Instruction,
        Declaration,
        Subset,
        SubsetOpen,
        SubsetBang,
        MarkupDeclaration,
        StartTag,
        EndTag,
    };

    // The reader's choice: a byte order mark or the zero bytes of UTF-16
    // or UTF-32 around the first "<", else the encoding the XML
    // declaration names, else UTF-8.
    static QStringDecoder decoderFor(const QByteArray &start)
    {
        const std::optional<QStringConverter::Encoding> found = QStringConverter::encodingForData(start, u'<');
        if (found && *found != QStringConverter::Utf8)
            return QStringDecoder(*found);
        static const QRegularExpression declared(
            QStringLiteral("^<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
        const QRegularExpressionMatch name = declared.match(QString::fromLatin1(start.left(256)));
        if (name.hasMatch()) {
            QStringDecoder decoder(name.captured(1).toLatin1().constData());
            if (decoder.isValid())
                return decoder;
        }
        return QStringDecoder(QStringConverter::Utf8);
    }

    bool step(char16_t c)
    {
        switch (m_state) {
        case Text:
            if (c == u'<')
                m_state = Open;
            break;
        case Open:
            m_state = c == u'!' ? Bang : c == u'?' ? Instruction : c == u'/' ? EndTag : StartTag;
            m_resume = Text;
            m_quote = 0;
            m_attributes = 0;
            m_run = 0;
            break;
        case Bang:
            // "<!--" a comment, "<![" a character data section, any other
            // a declaration.
            m_state = c == u'-' ? Comment : c == u'[' ? CharacterData : Declaration;
            break;
        case Comment:
            // Ends at "-->".
            if (c == u'>' && m_run >= 2)
                m_state = m_resume;
            m_run = c == u'-' ? m_run + 1 : 0;
            break;
        case CharacterData:
            // Ends at "]]>".
            if (c == u'>' && m_run >= 2)
                m_state = Text;
            m_run = c == u']' ? m_run + 1 : 0;
            break;
        case Instruction:
            // Ends at "?>".
            if (c == u'>' && m_run >= 1)
                m_state = m_resume;
            m_run = c == u'?' ? 1 : 0;
            break;
        case Declaration:
            // The document type: a quoted identifier, then perhaps an
            // internal subset in brackets.
            if (quoted(c))
                break;
            if (c == u'[')
                m_state = Subset;
            else if (c == u'>')
                m_state = Text;
            break;
        case Subset:
            if (c == u'<')
                m_state = SubsetOpen;
            else if (c == u']')
                m_state = Declaration;
            break;
        case SubsetOpen:
            m_state = c == u'!' ? SubsetBang : c == u'?' ? Instruction : MarkupDeclaration;
            m_resume = Subset;
            m_run = 0;
            break;
        case SubsetBang:
            m_state = c == u'-' ? Comment : MarkupDeclaration;
            break;
        case MarkupDeclaration:
            if (quoted(c))
                break;
            if (c == u'>')
                m_state = Subset;
            break;
        case StartTag:
            if (quoted(c))
                break;
            if (c == u'=' && ++m_attributes > m_limit)
                return false;
            if (c == u'>')
                m_state = Text;
            break;
        case EndTag:
            if (c == u'>')
                m_state = Text;
            break;
        }
        return true;
    }

    // True when c opens, closes or lies inside a quoted value.
    bool quoted(char16_t c)
    {
        if (m_quote) {
            if (c == m_quote)
                m_quote = 0;
            return true;
        }
        if (c == u'"' || c == u'\'') {
            m_quote = c;
            return true;
        }
        return false;
    }

    const int m_limit;
    QStringDecoder m_decoder;
    State m_state = Text;
    State m_resume = Text; // where a comment or instruction returns to
    char16_t m_quote = 0;
    int m_attributes = 0;
    int m_run = 0; // closing characters seen in a row
};

// What the document holds so far, fed one token at a time.
class Counts
{
public:
    using Fault = ProjectXmlCheck::Fault;
    using Check = ProjectXmlCheck;

    Fault take(const QXmlStreamReader &reader)
    {
        switch (reader.tokenType()) {
        case QXmlStreamReader::DTD:
            // The stream reader would expand the entities as the parser
            // does; nothing past this token is read.
            if (!reader.entityDeclarations().isEmpty())
                return Check::EntityDeclarations;
            break;
        case QXmlStreamReader::StartElement:
            return startElement(reader);
        case QXmlStreamReader::EndElement:
            if (reader.name() == QLatin1String("html-text"))
                --m_openHtml;
            if (!m_items.empty() && m_items.back().depth == m_depth) {
                const OpenItem item = m_items.back();
                m_items.pop_back();
                if (!item.picture) {
                    // The text is whole: its markup is weighed against
                    // its characters as the canvas weighed it.
                    OpenItem whole = item;
                    whole.text.finish();
                    const RichTextBounds::Size size = RichTextBounds::sizeOf(whole.text);
                    if (const Fault fault = textFault(size); fault != Check::NoFault)
                        return fault;
                    if (!RichTextBounds::fits(size))
                        return size.characters > Check::MaximumTextCharacters ? Check::TextTooLong
                                                                              : Check::TooMuchMarkup;
                    m_characters += size.characters;
                }
            }
            --m_depth;
            break;
        case QXmlStreamReader::Characters:
            if (m_openHtml > 0) {
                // Refused as soon as no ending could bring it within bounds.
                for (OpenItem &item : m_items) {
                    if (item.picture)
                        continue;
                    item.text.feed(reader.text());
                    const RichTextBounds::Size size = RichTextBounds::sizeOf(item.text);
                    if (const Fault fault = textFault(size); fault != Check::NoFault)
                        return fault;
                    if (m_characters + size.characters > Check::MaximumProjectTextCharacters)
                        return Check::TooMuchText;
                }
            }
            break;
        default:
            break;
        }
        return Check::NoFault;
    }

private:
    // What a text read so far holds that no ending could bring within
    // bounds, the first such thing found.
    static Fault textFault(const RichTextBounds::Size &size)
    {
        if (size.unclear)
            return Check::UnclearText;
        if (size.characters > Check::MaximumTextCharacters)
            return Check::TextTooLong;
        if (size.markup > RichTextBounds::markupAllowance(Check::MaximumTextCharacters))
            return Check::TooMuchMarkup;
        if (size.nesting > RichTextBounds::MaximumNesting)
            return Check::TextTooDeep;
        if (size.tableNesting > SafeTextDocument::MaximumTableNesting)
            return Check::TablesTooDeep;
        if (size.tableCells > RichTextBounds::MaximumTableCells)
            return Check::TooManyTableCells;
        return Check::NoFault;
    }

    Fault startElement(const QXmlStreamReader &reader)
    {
        if (++m_depth > Check::MaximumDepth)
            return Check::TooDeep;
        if (++m_elements > Check::MaximumElements)
            return Check::TooManyElements;
        if ((m_attributes += reader.attributes().size()) > Check::MaximumAttributes)
            return Check::TooManyAttributes;
        const QStringView name = reader.name();
        if (name == QLatin1String("picture") || name == QLatin1String("text")) {
            if (++m_itemCount > Check::MaximumItems)
                return Check::TooManyItems;
            m_items.push_back(OpenItem { m_depth, name == QLatin1String("picture"), 0, 0, {} });
        } else if (name == QLatin1String("html-text")) {
            ++m_openHtml;
        } else if (name == QLatin1String("fileUrl") || name == QLatin1String("effect")) {
            const bool file = name == QLatin1String("fileUrl");
            for (OpenItem &item : m_items) {
                if (!item.picture)
                    continue;
                if (file && ++item.files > Check::MaximumFiles)
                    return Check::TooManyFiles;
                if (!file && ++item.effects > Check::MaximumEffects)
                    return Check::TooManyEffects;
            }
        }
        return Check::NoFault;
    }

    std::vector<OpenItem> m_items;
    int m_depth = 0;
    int m_elements = 0;
    qint64 m_attributes = 0;
    int m_itemCount = 0;
    qint64 m_characters = 0; // of the texts read whole
    int m_openHtml = 0; // "html-text" elements
};

} // namespace

ProjectXmlCheck::Fault ProjectXmlCheck::check(QIODevice *device, QString *readerError)
{
    if (!device->isSequential() && device->size() - device->pos() > MaximumFileBytes)
        return TooLarge;
    StartTagScan tags(MaximumElementAttributes);
    Counts counts;
    QXmlStreamReader reader;
    // As the document parser reads: a prefix is part of the name.
    reader.setNamespaceProcessing(false);
    qint64 read = 0;
    for (qint64 chunkBytes = firstChunkBytes;; chunkBytes *= 2) {
        const QByteArray chunk = device->read(chunkBytes);
        if ((read += chunk.size()) > MaximumFileBytes)
            return TooLarge;
        if (!tags.feed(chunk))
            return TooManyElementAttributes;
        reader.addData(chunk);
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.hasError())
                break;
            if (const Fault fault = counts.take(reader); fault != NoFault)
                return fault;
        }
        if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || chunk.isEmpty())
            break;
    }
    // A document cut short is left to the parser, which reports it itself.
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        if (readerError)
            *readerError = reader.errorString();
        return ReaderError;
    }
    return NoFault;
}
