#include "projectxmlcheck.h"

#include "richtextreading.h"
#include "safetextdocument.h"
#include "xmlcharacters.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>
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

// The characters of the file, decoded as the XML reader decodes a file it
// reads itself, so that a project reads as it always has; the check and the
// document parser are then given these characters, which they take as they
// are. The reader starts from a byte order mark or the zero bytes of UTF-16
// or UTF-32 around the first "<", else from UTF-8, and reads the XML
// declaration so; when that names an encoding, it decodes the piece of the
// file it holds again from the start in that encoding and goes on from where
// the declaration ended in the first decoding. That is the declaration's end
// in both only when the declared encoding reads the declaration as the first
// decoding did, which is what this requires; where the piece starts depends
// on how the file reaches the reader, so a UTF-16 or UTF-32 declaration must
// end within the first piece any reader takes, while a UTF-8 one, all ASCII,
// may be as long as the file.
class ReaderText
{
public:
    // Appends the characters of the next bytes of the file (none at its end)
    // to text; false when they cannot be decoded as the reader will, or
    // when the declaration names an encoding the reader does not know.
    bool decode(const QByteArray &bytes, QString &text)
    {
        if (m_phase == Body) {
            text += m_decoder.decode(bytes);
            return true;
        }
        m_head += bytes;
        if (m_phase == Start) {
            // The reader waits for four bytes before it chooses.
            if (m_head.size() < 4 && !bytes.isEmpty())
                return true;
            m_encoding = QStringConverter::encodingForData(m_head, u'<').value_or(QStringConverter::Utf8);
            m_decoder = QStringDecoder(m_encoding);
            m_phase = Prolog;
            return prolog(m_decoder.decode(m_head), text);
        }
        return prolog(m_decoder.decode(bytes), text);
    }

    // The encoding the declaration names when the reader knows none of that
    // name; empty otherwise.
    QString unknownEncoding() const { return m_unknownEncoding; }

private:
    enum Phase {
        Start, // fewer than four bytes seen
        Prolog, // the first characters, until they are known to open a declaration or not
        Declaration, // within the XML declaration
        Body, // after it, or without one
    };
    enum DeclarationState {
        Between,
        Name,
        AfterName,
        AfterEquals,
        Value,
        Closing, // after a "?" outside a value
    };

    // The most bytes of a UTF-16 or UTF-32 file its declaration may take
    // when it names an encoding: the reader takes 8 KiB of a file at a time.
    static constexpr qsizetype firstPieceBytes = 4096;

    static bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

    // The reader's rule for an encoding name; it refuses any other in its
    // own words.
    static bool isEncodingName(const QString &name)
    {
        static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9._-]*$"));
        return pattern.match(name).hasMatch();
    }

    // Takes the characters of the first decoding in the prolog and the
    // declaration; what follows goes to text.
    bool prolog(const QString &piece, QString &text)
    {
        static constexpr std::u16string_view opening = u"<?xml";
        qsizetype i = 0;
        for (; m_phase == Prolog && i < piece.size(); ++i) {
            const char16_t c = piece.at(i).unicode();
            if (m_declarationCharacters < qsizetype(opening.size()) ? c != opening[m_declarationCharacters]
                                                                    : !isBlank(c)) {
                // No declaration: the first decoding holds for the file.
                text += QStringView(opening).first(m_declarationCharacters);
                text += QStringView(piece).sliced(i);
                return body();
            }
            if (++m_declarationCharacters > qsizetype(opening.size()))
                m_phase = Declaration;
        }
        for (; m_phase == Declaration && i < piece.size(); ++i) {
            ++m_declarationCharacters;
            if (declaration(piece.at(i).unicode()))
                return declared(QStringView(piece).sliced(i + 1), text);
        }
        return true;
    }

    // Follows the pseudo-attributes of the declaration after "<?xml": true
    // at its closing "?>".
    bool declaration(char16_t c)
    {
        m_unclear = m_unclear || c > 0x7f || c == u'&';
        switch (m_declaration) {
        case Value:
            if (c == m_quote) {
                if (m_name == QLatin1String("encoding")) {
                    m_encodingName = m_value;
                    m_named = true;
                }
                m_declaration = Between;
            } else if (m_name == QLatin1String("encoding")) {
                m_value += QChar(c);
            }
            return false;
        case Closing:
            if (c == u'>')
                return true;
            break;
        case Name:
            if (isBlank(c) || c == u'=' || c == u'?' || c == u'"' || c == u'\'')
                break;
            m_name += QChar(c);
            return false;
        default:
            break;
        }
        if (isBlank(c))
            m_declaration = m_declaration == Name ? AfterName : m_declaration == Closing ? Between : m_declaration;
        else if (c == u'?')
            m_declaration = Closing;
        else if (c == u'=')
            m_declaration = AfterEquals;
        else if ((c == u'"' || c == u'\'') && m_declaration == AfterEquals) {
            m_quote = c;
            m_value.clear();
            m_declaration = Value;
        } else {
            m_name = QString(QChar(c));
            m_declaration = Name;
        }
        return false;
    }

    // The declaration has ended; rest is what the first decoding made of the
    // bytes after it so far.
    bool declared(QStringView rest, QString &text)
    {
        // A reference in the name is resolved by the reader, and a
        // character beyond ASCII takes more than one byte in some encodings.
        if (m_named && m_unclear)
            return false;
        QStringDecoder named;
        if (m_named && isEncodingName(m_encodingName)) {
            named = QStringDecoder(m_encodingName.toLatin1().constData());
            // The reader stops at a name it does not know.
            if (!named.isValid()) {
                m_unknownEncoding = m_encodingName;
                return false;
            }
        }
        if (!named.isValid()) {
            // The reader goes on as it began; a name it refuses it reports
            // itself.
            text += rest;
            return body();
        }
        QStringEncoder first(m_encoding);
        const QByteArray mark = first.encode(QStringView(u"\uFEFF"));
        const qsizetype unit = QByteArray(first.encode(QStringView(u"<"))).size();
        const qsizetype end = (m_head.startsWith(mark) ? mark.size() : 0) + unit * m_declarationCharacters;
        if (unit > 1 && end > firstPieceBytes)
            return false;
        const QByteArray head = m_head.first(std::min(end, m_head.size()));
        if (QString(named.decode(head)) != QString(QStringDecoder(m_encoding).decode(head)))
            return false;
        text += named.decode(QByteArrayView(m_head).sliced(head.size()));
        m_decoder = std::move(named);
        return body();
    }

    bool body()
    {
        m_phase = Body;
        m_head = QByteArray();
        m_name = m_value = m_encodingName = QString();
        return true;
    }

    Phase m_phase = Start;
    QStringConverter::Encoding m_encoding = QStringConverter::Utf8; // the first decoding
    QStringDecoder m_decoder;
    QByteArray m_head; // the bytes up to the end of the declaration
    qsizetype m_declarationCharacters = 0; // read of it so far
    DeclarationState m_declaration = Between;
    char16_t m_quote = 0;
    QString m_name; // of the current pseudo-attribute
    QString m_value; // of the encoding pseudo-attribute being read
    QString m_encodingName;
    QString m_unknownEncoding;
    bool m_named = false;
    bool m_unclear = false; // a reference or a character beyond ASCII
};

// The characters a project is read as: the file's, decoded as the reader
// decodes them (ReaderText), without those XML 1.0 forbids. An earlier
// version wrote control characters raw (a form feed pasted into a text),
// which no parser reads: the project opens without them. They go from the
// characters, not the bytes, so that a file in any encoding keeps the rest.
class ProjectCharacters
{
public:
    // The characters of the next bytes of the file (none at its end); false
    // when they cannot be decoded as the reader would (ReaderText).
    bool decode(const QByteArray &bytes, QString &piece)
    {
        piece = std::exchange(m_pending, QString());
        if (!m_text.decode(bytes, piece))
            return false;
        // A surrogate pair cut at the end of the bytes waits for its second
        // half; alone it would be forbidden.
        if (!bytes.isEmpty() && !piece.isEmpty() && piece.back().isHighSurrogate()) {
            m_pending = piece.back();
            piece.chop(1);
        }
        if (XmlCharacters::holdsForbidden(piece))
            piece = XmlCharacters::withoutForbidden(piece);
        return true;
    }

    QString unknownEncoding() const { return m_text.unknownEncoding(); }

private:
    ReaderText m_text;
    QString m_pending;
};

// Counts the attributes of each start tag before the XML reader sees it:
// the reader compares every attribute of a tag with all before it, so one
// tag of 50,000 attributes (half a megabyte) would keep it busy for seconds
// before it reported the tag. A light scan of the markup finds each "=" that
// follows an attribute name; comments, character data sections, processing
// instructions and declarations are skipped, quoted values may hold
// anything. It reads the characters the reader reads (ProjectCharacters) and
// follows the document type declaration's internal subset as the reader
// does: a comment or a processing instruction there is no quoted text, only
// the values of the markup declarations are. An attribute-list declaration
// there is refused before the reader reads it: the reader takes time
// quadratic in the attributes of one list, and would give each element all
// the defaults listed for it. So is an entity declaration, which the reader
// would report only after reading the whole subset: a parameter entity
// could hold such a list.
class StartTagScan
{
public:
    using Fault = ProjectXmlCheck::Fault;
    using Check = ProjectXmlCheck;

    explicit StartTagScan(int limit)
        : m_limit(limit)
    {
    }

    // Takes the next characters of the file.
    Fault feed(QStringView text)
    {
        for (const QChar c : text)
            if (const Fault fault = step(c.unicode()); fault != Check::NoFault)
                return fault;
        return Check::NoFault;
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
        Keyword,
        MarkupDeclaration,
        StartTag,
        EndTag,
    };

    Fault step(char16_t c)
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
            if (c == u'-') {
                m_state = Comment;
                break;
            }
            m_state = Keyword;
            [[fallthrough]];
        case Keyword:
            // The declaration's keyword, as far as it tells one from another.
            if (((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) && m_run < qsizetype(std::size(m_keyword))) {
                m_keyword[m_run++] = c;
                break;
            }
            {
                const std::u16string_view keyword(m_keyword, m_run);
                if (keyword == u"ATTLIST")
                    return Check::AttributeListDeclarations;
                if (keyword == u"ENTITY")
                    return Check::EntityDeclarations;
            }
            m_state = MarkupDeclaration;
            [[fallthrough]];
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
                return Check::TooManyElementAttributes;
            if (c == u'>')
                m_state = Text;
            break;
        case EndTag:
            if (c == u'>')
                m_state = Text;
            break;
        }
        return Check::NoFault;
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
    State m_state = Text;
    State m_resume = Text; // where a comment or instruction returns to
    char16_t m_quote = 0;
    int m_attributes = 0;
    qsizetype m_run = 0; // closing characters seen in a row, or letters of a keyword
    char16_t m_keyword[7] = {};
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
                    // its characters and elements as the canvas weighed it.
                    OpenItem whole = item;
                    whole.text.finish();
                    const RichTextBounds::Size size = RichTextBounds::sizeOf(whole.text);
                    Fault fault = textFault(size);
                    if (fault == Check::NoFault && !RichTextBounds::fits(size))
                        fault = size.characters > Check::MaximumTextCharacters ? Check::TextTooLong
                                                                               : Check::TooMuchMarkup;
                    if (fault != Check::NoFault)
                        return refusedText(fault, whole.text);
                    m_texts.add(size);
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
                        return refusedText(fault, item.text);
                    if (const Fault fault = projectFault(m_texts.plus(size)); fault != Check::NoFault)
                        return fault;
                }
            }
            break;
        default:
            break;
        }
        return Check::NoFault;
    }

    // Which text the fault concerns, when one does: its first words, empty
    // for a text that shows none.
    const QString &textNamed() const { return m_textNamed; }

private:
    Fault refusedText(Fault fault, const RichTextReading &text)
    {
        m_textNamed = text.firstWords();
        return fault;
    }

    // What a text read so far holds that no ending could bring within
    // bounds, the first such thing found.
    static Fault textFault(const RichTextBounds::Size &size)
    {
        if (size.unclear)
            return Check::UnclearText;
        if (size.characters > Check::MaximumTextCharacters)
            return Check::TextTooLong;
        // The markup read so far never shrinks as more is read, and no text
        // within the bounds of characters and elements is allowed more.
        if (size.markup > RichTextBounds::MaximumMarkup)
            return Check::TooMuchMarkup;
        if (size.nesting > RichTextBounds::MaximumNesting)
            return Check::TextTooDeep;
        if (size.tableNesting > SafeTextDocument::MaximumTableNesting)
            return Check::TablesTooDeep;
        if (size.tableCells > RichTextBounds::MaximumTableCells)
            return Check::TooManyTableCells;
        if (size.largestList > RichTextBounds::MaximumListLength)
            return Check::ListTooLong;
        if (size.listItems > RichTextBounds::MaximumListItems)
            return Check::TooManyListItems;
        if (size.elements > RichTextBounds::MaximumElements)
            return Check::TooManyTextElements;
        if (size.pictures > RichTextBounds::MaximumPictures)
            return Check::TooManyPictures;
        if (size.anchors > RichTextBounds::MaximumAnchors)
            return Check::TooManyAnchors;
        if (size.styleSheets > RichTextBounds::MaximumStyleSheets)
            return Check::TooManyStyleSheets;
        if (size.styleDeclarations > RichTextBounds::MaximumStyleDeclarations)
            return Check::TooManyStyleDeclarations;
        if (size.longestStyle > RichTextBounds::MaximumStyleLength)
            return Check::StyleTooLong;
        return Check::NoFault;
    }

    // The first bound of all texts together that totals passes.
    static Fault projectFault(const ProjectBounds::TextTotals &totals)
    {
        switch (totals.excess()) {
        case ProjectBounds::TextTotals::Within:
            break;
        case ProjectBounds::TextTotals::Characters:
            return Check::TooMuchText;
        case ProjectBounds::TextTotals::TableCells:
            return Check::TooManyProjectTableCells;
        case ProjectBounds::TextTotals::ListItems:
            return Check::TooManyProjectListItems;
        case ProjectBounds::TextTotals::Elements:
            return Check::TooManyProjectTextElements;
        case ProjectBounds::TextTotals::Pictures:
            return Check::TooManyProjectPictures;
        case ProjectBounds::TextTotals::Anchors:
            return Check::TooManyProjectAnchors;
        }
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
    ProjectBounds::TextTotals m_texts; // of the texts read whole
    int m_openHtml = 0; // "html-text" elements
    QString m_textNamed;
};

} // namespace

ProjectXmlCheck::Fault ProjectXmlCheck::check(QIODevice *device, QString *detail, QString *text)
{
    if (!device->isSequential() && device->size() - device->pos() > MaximumFileBytes)
        return TooLarge;
    ProjectCharacters characters;
    StartTagScan tags(MaximumElementAttributes);
    Counts counts;
    QXmlStreamReader reader;
    // As the document parser reads: a prefix is part of the name.
    reader.setNamespaceProcessing(false);
    qint64 read = 0;
    bool ended = false; // the reader has read the document to its end
    for (qint64 chunkBytes = firstChunkBytes;; chunkBytes *= 2) {
        const QByteArray chunk = device->read(chunkBytes);
        if ((read += chunk.size()) > MaximumFileBytes)
            return TooLarge;
        QString piece;
        if (!characters.decode(chunk, piece)) {
            const QString encoding = characters.unknownEncoding();
            if (encoding.isEmpty())
                return EncodingMismatch;
            if (detail)
                *detail = encoding;
            return UnknownEncoding;
        }
        if (const Fault fault = tags.feed(piece); fault != NoFault)
            return fault;
        if (!ended) {
            // Characters, not bytes: the reader takes them as they are,
            // whatever encoding the declaration names.
            reader.addData(piece);
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.hasError())
                    break;
                if (const Fault fault = counts.take(reader); fault != NoFault) {
                    if (detail)
                        *detail = counts.textNamed();
                    return fault;
                }
            }
            if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                break;
            ended = !reader.hasError();
        }
        // What follows the document's end the reader does not read; the
        // parser, given it, takes comments and blanks there and reports
        // anything else itself.
        if (text)
            text->append(piece);
        if (chunk.isEmpty() || (ended && !text))
            break;
    }
    // A document cut short is left to the parser, which reports it itself.
    if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        if (detail)
            *detail = reader.errorString();
        return ReaderError;
    }
    return NoFault;
}

bool ProjectXmlCheck::concernsOneText(Fault fault)
{
    switch (fault) {
    case TextTooLong:
    case TooMuchMarkup:
    case TablesTooDeep:
    case UnclearText:
    case TextTooDeep:
    case TooManyTableCells:
    case ListTooLong:
    case TooManyListItems:
    case TooManyTextElements:
    case StyleTooLong:
    case TooManyPictures:
    case TooManyAnchors:
    case TooManyStyleSheets:
    case TooManyStyleDeclarations:
        return true;
    default:
        return false;
    }
}
