#include "collagefile.h"

#include "canvas.h"
#include "domwriter.h"
#include "filenametests.h"
#include "imagefiledialogs.h"
#include "picturereadahead.h"
#include "projectxmlcheck.h"
#include "qwaitingdialog.h"
#include "richtextreading.h"
#include "safetextdocument.h"
#include "settings.h"
#include "terminationrequest.h"
#include "textcontent.h"
#include "textenvelope.h"
#include "texttrial.h"
#include "xmlcharacters.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace {

constexpr int projectFormat = 2;
constexpr int indentation = 2;

// A regular file is required: a folder cannot be parsed and a named pipe
// would block the reader until something writes to it.
bool openForReading(QFile &file)
{
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

void addToRecentProjects(const QString &path)
{
    Settings::instance()->addRecentUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void showParseError(const QString &path, const QString &error)
{
    QMessageBox::critical(nullptr, QObject::tr("Parsing error"),
        QObject::tr("Unable to parse the Collage file %1. The error was: %2").arg(path, error));
}

// The reason a project is refused before parsing, worded like the parser's
// own messages, with the check's detail; a fault the reader found is told in
// the reader's words, which are the parser's.
QString checkReason(ProjectXmlCheck::Fault fault, const QString &detail)
{
    using Check = ProjectXmlCheck;
    switch (fault) {
    case Check::TooLarge:
        return QObject::tr("the file is larger than %L1 MB").arg(Check::MaximumFileBytes >> 20);
    case Check::TooManyElementAttributes:
        return QObject::tr("an element has more than %L1 attributes").arg(Check::MaximumElementAttributes);
    case Check::ReaderError:
        return detail;
    case Check::EntityDeclarations:
        return QObject::tr("entity declarations are not supported");
    case Check::AttributeListDeclarations:
        return QObject::tr("attribute-list declarations are not supported");
    case Check::EncodingMismatch:
        return QObject::tr("the declared encoding does not match the file's bytes");
    case Check::UnknownEncoding:
        return QObject::tr("the declared encoding %1 is not supported").arg(detail);
    case Check::TooDeep:
        return QObject::tr("elements nested deeper than %L1 levels").arg(Check::MaximumDepth);
    case Check::TooManyElements:
        return QObject::tr("more than %L1 elements").arg(Check::MaximumElements);
    case Check::TooManyAttributes:
        return QObject::tr("more than %L1 attributes").arg(Check::MaximumAttributes);
    case Check::TooManyItems:
        return QObject::tr("more than %L1 items").arg(Check::MaximumItems);
    case Check::TooManyFiles:
        return QObject::tr("a picture names more than %L1 files").arg(Check::MaximumFiles);
    case Check::TooManyEffects:
        return QObject::tr("a picture holds more than %L1 effects").arg(Check::MaximumEffects);
    case Check::TextTooLong:
        return QObject::tr("a text holds more than %L1 characters").arg(Check::MaximumTextCharacters);
    case Check::TooMuchMarkup:
        return QObject::tr("a text holds more formatting than its characters allow");
    case Check::TooMuchText:
        return QObject::tr("the texts hold more than %L1 characters together").arg(Check::MaximumProjectTextCharacters);
    case Check::TablesTooDeep:
        return QObject::tr("a text nests tables deeper than %L1 levels").arg(SafeTextDocument::MaximumTableNesting);
    case Check::UnclearText:
        return QObject::tr("a text holds markup that can be read in more than one way");
    case Check::TextTooDeep:
        return QObject::tr("a text nests its elements deeper than %L1 levels").arg(RichTextBounds::MaximumNesting);
    case Check::TooManyTableCells:
        return QObject::tr("the tables of a text hold more than %L1 cells").arg(RichTextBounds::MaximumTableCells);
    case Check::ListTooLong:
        return QObject::tr("a list of a text holds more than %L1 items").arg(RichTextBounds::MaximumListLength);
    case Check::TooManyListItems:
        return QObject::tr("the lists of a text hold more than %L1 items").arg(RichTextBounds::MaximumListItems);
    case Check::TooManyTextElements:
        return QObject::tr("a text holds more than %L1 elements").arg(RichTextBounds::MaximumElements);
    case Check::TooManyPictures:
        return QObject::tr("a text shows more than %L1 pictures").arg(RichTextBounds::MaximumPictures);
    case Check::TooManyAnchors:
        return QObject::tr("a text holds more than %L1 anchors").arg(RichTextBounds::MaximumAnchors);
    case Check::TooManyStyleSheets:
        return QObject::tr("a text holds more than %L1 style sheets").arg(RichTextBounds::MaximumStyleSheets);
    case Check::TooManyStyleDeclarations:
        return QObject::tr("the formats of a text hold more than %L1 style declarations")
            .arg(RichTextBounds::MaximumStyleDeclarations);
    case Check::StyleTooLong:
        return QObject::tr("a style attribute of a text is longer than %L1 characters")
            .arg(RichTextBounds::MaximumStyleLength);
    case Check::TooManyProjectTableCells:
        return QObject::tr("the tables of the texts hold more than %L1 cells together")
            .arg(ProjectBounds::MaximumTextTableCells);
    case Check::TooManyProjectListItems:
        return QObject::tr("the lists of the texts hold more than %L1 items together")
            .arg(ProjectBounds::MaximumTextListItems);
    case Check::TooManyProjectTextElements:
        return QObject::tr("the texts hold more than %L1 elements together").arg(ProjectBounds::MaximumTextElements);
    case Check::TooManyProjectPictures:
        return QObject::tr("the texts show more than %L1 pictures together").arg(ProjectBounds::MaximumTextPictures);
    case Check::TooManyProjectAnchors:
        return QObject::tr("the texts hold more than %L1 anchors together").arg(ProjectBounds::MaximumTextAnchors);
    case Check::NoFault:
        break;
    }
    return QString();
}

// The reason, and the text a fault of one text concerns, by its first
// words: the user finds it among the project's texts.
QString faultText(ProjectXmlCheck::Fault fault, const QString &detail)
{
    const QString reason = checkReason(fault, detail);
    if (!ProjectXmlCheck::concernsOneText(fault) || detail.isEmpty())
        return reason;
    return QObject::tr("%1 (the text beginning \"%2\")").arg(reason, detail);
}

} // namespace

void showLeftOut(const QList<Canvas::LostPicture> &lost, const QList<LeftOutText> &texts)
{
    if (lost.isEmpty() && texts.isEmpty())
        return;
    struct Group
    {
        QString heading;
        QStringList lines;
    };
    const QString noMemory = QObject::tr("Not enough memory.");
    enum { NotFound, NoMemory, EffectsWithheld, Texts };
    Group groups[] = {
        { QObject::tr("These pictures of the project could not be found:"), {} },
        { QObject::tr("These pictures of the project were left out: %1").arg(noMemory), {} },
        { QObject::tr("These pictures of the project are shown without their effects: %1").arg(noMemory), {} },
        { QObject::tr("These texts of the project were left out:"), {} },
    };
    for (const Canvas::LostPicture &picture : lost) {
        const int group = picture.reason == Canvas::LostPicture::NoMemory ? NoMemory
            : picture.reason == Canvas::LostPicture::EffectsWithheld      ? EffectsWithheld
                                                                          : NotFound;
        groups[group].lines << picture.file;
    }
    for (const LeftOutText &text : texts)
        //: A text left out: its first words in quotes, then why.
        groups[Texts].lines << QObject::tr("\"%1\": %2").arg(text.firstWords, text.reason);
    QStringList notes;
    if (!groups[NotFound].lines.isEmpty() || !groups[NoMemory].lines.isEmpty())
        notes << QObject::tr("Saving the project keeps the pictures left out.");
    if (!groups[EffectsWithheld].lines.isEmpty())
        notes << QObject::tr("Saving the project keeps their effects.");
    if (!groups[Texts].lines.isEmpty())
        notes << QObject::tr("Saving the project keeps the texts left out.");

    // When not all fit, the last line that fits says how many more there
    // are; a group none of whose lines fit is named in the details. A
    // further heading takes three lines, a note two.
    const QScreen *screen = QApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() : 480;
    const int lineHeight = qMax(1, QFontMetrics(QApplication::font("QMessageBox")).lineSpacing());
    const int headings = int(
        std::count_if(std::begin(groups), std::end(groups), [](const Group &group) { return !group.lines.isEmpty(); }));
    const int fitting = qMax(1, height / 2 / lineHeight - 4 - 3 * qMax(headings - 1, 0) - 2 * int(notes.size()));
    const int total = int(lost.size() + texts.size());
    const int listed = total <= fitting ? total : fitting - 1;
    int room = listed;
    QStringList text;
    QStringList details;
    for (const Group &group : groups) {
        if (group.lines.isEmpty())
            continue;
        const int here = std::min(room, int(group.lines.size()));
        room -= here;
        if (here > 0) {
            if (!text.isEmpty())
                text << QString();
            text << group.heading << QString() << group.lines.first(here);
        } else {
            details << group.heading;
        }
        details << group.lines.sliced(here);
    }
    QMessageBox box(QMessageBox::Warning, QObject::tr("Loading error"), QString(), QMessageBox::Ok);
    if (listed < total) {
        text << QObject::tr("%Ln more in the details.", nullptr, total - listed);
        box.setDetailedText(details.join(QLatin1Char('\n')));
    }
    for (const QString &note : std::as_const(notes))
        text << QString() << note;
    box.setText(text.join(QLatin1Char('\n')));
    box.exec();
}

namespace {

// The trial of a project's texts, running while the canvas fills: the texts
// that lie outside the envelope of texts of bounded cost (TextEnvelope),
// tried together as the canvas will show them, against what an open
// allows; those shown untried count toward the project's budget by what
// they may cost at most. A text refused is left out, the others are shown.
class TextsOnTrial
{
public:
    TextsOnTrial(const QDomElement &canvasElement, const Canvas &canvas)
    {
        TextTrialRequest request;
        request.folder = canvas.baseDir.absolutePath();
        request.oneProject = true;
        TextTrial::Options options;
        options.bar = TextTrial::Bar::Opened;
        const QDomElement content = canvasElement.firstChildElement(QStringLiteral("content"));
        // What the editor of each text tried opens on: the text as the item
        // holds it.
        QList<TextTrialRequest::Text> editors;
        const QString textName = QStringLiteral("text");
        int texts = 0;
        for (QDomElement element = content.firstChildElement(textName); !element.isNull();
             element = element.nextSiblingElement(textName))
            ++texts;
        int index = 0;
        for (QDomElement element = content.firstChildElement(textName); !element.isNull();
             element = element.nextSiblingElement(textName), ++index) {
            const QString html = XmlCharacters::cleaned(element.firstChildElement(QStringLiteral("html-text")).text());
            const RichTextReading reading = RichTextReading::read(html);
            const TextEnvelope::Item item = TextEnvelope::itemOf(element);
            // Shown untried while what such texts may cost together fits in
            // the project's budget; past it, tried.
            const TextEnvelope::Measure found = TextEnvelope::measure(html, reading, item);
            if (found.admitted) {
                const double cost = TextEnvelope::costBound(found);
                if (options.untriedCost + cost <= TextTrial::ProjectBudget) {
                    options.untriedCost += cost;
                    continue;
                }
            }
            // The processes ready themselves while the rest is measured, for
            // as many texts as may follow; they try texts before they measure
            // a reference.
            if (request.texts.isEmpty()) {
                request.display = TextTrial::display();
                options.processes = TextTrial::prepare(request.display, texts - index, false);
            }
            // Only what the open shows: the editor's side follows.
            TextTrialRequest::Text text = TextTrialRequest::textOf(element);
            text.sides = TextTrialRequest::ItemSide;
            request.texts.append(text);
            // One the envelope admits opens in the editor untried; one of
            // the size it admits is tried as its editor opens.
            editors.append(found.admitted || reading.unclear() || triedAsItsEditorOpens(reading)
                    ? noText()
                    : editorText(element, html));
            m_tried.insert(index, int(m_firstWords.size()));
            m_firstWords.append(reading.firstWords());
        }
        if (request.texts.isEmpty())
            return;
        // The editors' sides of the larger texts follow, while the canvas
        // fills and the user looks at it.
        m_pending = std::make_unique<TextTrial::Pending>(request, options, editors);
    }

    // Whether the project's text of this index is shown: at once where it is
    // not tried, else once its verdict is known.
    bool shown(int index, bool busyDialog)
    {
        const auto tried = m_tried.constFind(index);
        if (tried == m_tried.constEnd())
            return true;
        return m_pending->outcomeOf(*tried, busyDialog) == TextTrial::Outcome::Accepted;
    }

    // Once every text is decided: what the user is told of each text left
    // out; false after a request to terminate.
    bool finish()
    {
        if (!m_pending)
            return true;
        const TextTrial::Verdict verdict = m_pending->verdict();
        if (verdict.outcome == TextTrial::Outcome::Terminated)
            return false;
        for (size_t i = 0; i < verdict.outcomes.size(); ++i)
            if (verdict.outcomes[i] != TextTrial::Outcome::Accepted)
                m_told.append(
                    { m_firstWords.at(qsizetype(i)), TextTrial::reason(verdict.outcomes[i], verdict.detail) });
        return true;
    }

    const QList<LeftOutText> &told() const { return m_told; }

private:
    // A text's editor side as the item's editor opens on it: its text as
    // the item holds it, html, in the item its element describes.
    static TextTrialRequest::Text editorText(const QDomElement &element, const QString &html)
    {
        TextTrialRequest::Text text = TextTrialRequest::textInPlaceOf(element, html);
        text.sides = TextTrialRequest::EditorSide;
        return text;
    }

    // Whether the editor's side of a text is left to its editor's opening,
    // rather than tried ahead: a text of no more characters and elements
    // than the envelope admits, without a picture or a table, costs its
    // editor a few milliseconds, less than the editor's own opening, and
    // most texts of a project are never edited. A larger one would keep its
    // editor waiting as long again.
    static bool triedAsItsEditorOpens(const RichTextReading &reading)
    {
        return reading.characters() <= TextEnvelope::MaximumCharacters
            && reading.elements() <= TextEnvelope::MaximumElements && reading.pictures() == 0
            && reading.tableCells() == 0;
    }

    static TextTrialRequest::Text noText()
    {
        TextTrialRequest::Text none;
        none.sides = TextTrialRequest::Side(0);
        return none;
    }

    QHash<int, int> m_tried; // of the project's texts, the index in the trial
    QStringList m_firstWords;
    std::unique_ptr<TextTrial::Pending> m_pending;
    QList<LeftOutText> m_told;
};

void showSaveError(const QString &path)
{
    QMessageBox::warning(nullptr, QObject::tr("File Error"),
        QObject::tr("Error saving to the %1 file '%2'").arg(QCoreApplication::applicationName(), path));
}

// Takes the characters XML 1.0 forbids out of every text, comment,
// instruction and attribute value below node. A document holding one, raw or
// as a reference, does not parse; whatever the canvas gives the project (a
// text, a font's family, a file name, the elements of pictures an open left
// out), the file holds none.
void dropForbiddenCharacters(const QDomNode &node)
{
    const auto clean = [](const QString &value, const auto &set) {
        if (XmlCharacters::holdsForbidden(value))
            set(XmlCharacters::withoutForbidden(value));
    };
    // Depth first, without recursion: a kept element nests as deep as its
    // project did.
    QDomNode current = node;
    while (!current.isNull()) {
        if (current.isCharacterData()) {
            QDomCharacterData data = current.toCharacterData();
            clean(data.data(), [&data](const QString &value) { data.setData(value); });
        } else if (current.isProcessingInstruction()) {
            QDomProcessingInstruction instruction = current.toProcessingInstruction();
            clean(instruction.data(), [&instruction](const QString &value) { instruction.setData(value); });
        } else if (current.isElement()) {
            const QDomNamedNodeMap attributes = current.attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                QDomAttr attribute = attributes.item(i).toAttr();
                clean(attribute.value(), [&attribute](const QString &value) { attribute.setValue(value); });
            }
        }
        if (current.hasChildNodes()) {
            current = current.firstChild();
            continue;
        }
        while (current != node && current.nextSibling().isNull())
            current = current.parentNode();
        current = current == node ? QDomNode() : current.nextSibling();
    }
}

} // namespace

QDomDocument collageDocument(Canvas *canvas)
{
    QDomDocument document;
    // The declaration names no encoding, so the text stays the stream's UTF-8;
    // its data ends with a blank, written before "?>".
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" ")));
    QDomElement root = document.createElement(QStringLiteral("Collage"));
    root.setAttribute(QStringLiteral("format"), projectFormat);
    root.setAttribute(QStringLiteral("version"), QCoreApplication::applicationVersion());
    document.appendChild(root);
    QDomElement element = document.createElement(QStringLiteral("canvas"));
    root.appendChild(element);
    canvas->writeXml(element);
    dropForbiddenCharacters(document);
    return document;
}

QString getOpenCollageFileName()
{
    QFileDialog dialog(nullptr, QObject::tr("Select the Collage file"),
        dialogStartFolder(Settings::instance()->collageLoadProjectDir()), QObject::tr("Collage (*.rvx2)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString file = dialog.selectedFiles().constFirst();
    Settings::instance()->setCollageLoadProjectDir(QFileInfo(file).absolutePath());
    return file;
}

QString getSaveCollageFileName()
{
    QFileDialog dialog(nullptr, QObject::tr("Select the Collage file"),
        dialogStartFolder(Settings::instance()->collageSaveProjectDir()), QStringLiteral("Collage (*.rvx2)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the extension to a bare name itself, so replacing an
    // existing project of that name is asked about like any other.
    dialog.setDefaultSuffix(QStringLiteral("rvx2"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString file = dialog.selectedFiles().constFirst();
    Settings::instance()->setCollageSaveProjectDir(QFileInfo(file).absolutePath());
    if (!FileNameTests::isCollageFile(file))
        file += QLatin1String(".rvx2");
    return file;
}

bool loadCollageFile(const QString &path, Canvas *canvas, bool addToRecent)
{
    QFile file(path);
    if (!openForReading(file)) {
        QMessageBox::critical(
            nullptr, QObject::tr("Loading error"), QObject::tr("Unable to load the Collage file %1").arg(path));
        return false;
    }
    QString detail;
    QString text;
    if (const ProjectXmlCheck::Fault fault = ProjectXmlCheck::check(&file, &detail, &text);
        fault != ProjectXmlCheck::NoFault) {
        showParseError(path, faultText(fault, detail));
        return false;
    }
    file.close();
    QDomDocument document;
    QString error;
    {
        // The parser reads the characters that were checked. Its reader
        // keeps a copy of them (in UTF-8), so the text goes before it
        // parses.
        QXmlStreamReader reader(std::exchange(text, QString()));
        reader.setNamespaceProcessing(false);
        if (!document.setContent(&reader, false, &error)) {
            showParseError(path, error);
            return false;
        }
    }

    // Older and newer formats alike: the first "canvas" under the root, or a
    // bare canvas element saved as its own document.
    const QDomElement root = document.documentElement();
    QDomElement element = root.firstChildElement(QStringLiteral("canvas"));
    if (element.isNull())
        element = root;
    if (element.isNull())
        return true;

    // Texts whose layout and paint no count bounds are shown first where
    // nothing waits for them, while the photos decode and the canvas fills;
    // each is made once its verdict is known, and a text past its budget is
    // left out, and kept. Nothing more is opened after a request to
    // terminate.
    const std::unique_ptr<PictureReadAhead> photos = canvas->startReadingPhotos(element);
    TextsOnTrial texts(element, *canvas);

    QList<Canvas::LostPicture> lost;
    {
        // While the photos decode and render the window answers, behind the
        // busy dialog.
        QWaitingDialog waiting;
        canvas->readXml(
            element, &lost, [&waiting](const std::function<void()> &work) { waiting.runUntilDone(work); },
            [&texts, &waiting](int index) { return texts.shown(index, !waiting.isVisible()); }, photos.get());
    }
    if (!texts.finish())
        return false;
    // The user learns what the canvas does not show, and that saving keeps
    // it. A process asked to terminate closes without asking anything.
    if ((!lost.isEmpty() || !texts.told().isEmpty()) && !zt::terminationRequested())
        showLeftOut(lost, texts.told());
    if (addToRecent)
        addToRecentProjects(path);
    return true;
}

bool saveCollageFile(const QString &path, Canvas *canvas)
{
    // The previous file stays in place until the new one is complete, and
    // a request to terminate that cannot wait for the event loop waits for
    // that.
    const zt::UninterruptedWrite uninterrupted;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showSaveError(path);
        return false;
    }
    const bool wasModified = canvas->isModified();
    const QDomDocument document = collageDocument(canvas);
    // Written in one pass, in time proportional to its bytes, however many
    // characters of its texts need escaping.
    if (!DomWriter::write(document, &file, indentation) || !file.commit()) {
        file.cancelWriting();
        if (wasModified)
            canvas->slotMarkChanges();
        showSaveError(path);
        return false;
    }
    addToRecentProjects(path);
    return true;
}
