#include "collagefile.h"

#include "canvas.h"
#include "filenametests.h"
#include "imagefiledialogs.h"
#include "projectxmlcheck.h"
#include "qwaitingdialog.h"
#include "settings.h"

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QTextStream>
#include <QUrl>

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
// own messages.
QString faultText(ProjectXmlCheck::Fault fault)
{
    switch (fault) {
    case ProjectXmlCheck::EntityDeclarations:
        return QObject::tr("entity declarations are not supported");
    case ProjectXmlCheck::TooDeep:
        return QObject::tr("elements nested deeper than %1 levels").arg(ProjectXmlCheck::MaximumDepth);
    case ProjectXmlCheck::TooManyItems:
        return QObject::tr("more than %1 items").arg(ProjectXmlCheck::MaximumItems);
    case ProjectXmlCheck::NoFault:
        break;
    }
    return QString();
}

// The pictures that were not found, one per line. The box grows with its
// text, so only the names that fit in half the screen's height are listed
// there (half leaves room for the title, the buttons and names that wrap);
// the others go to the box's details, which scroll.
void showLostPictures(const QStringList &lost)
{
    const QScreen *screen = QApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() : 480;
    const int lineHeight = qMax(1, QFontMetrics(QApplication::font("QMessageBox")).lineSpacing());
    const int fitting = qMax(1, height / 2 / lineHeight - 4);

    QString text = QObject::tr("These pictures of the project could not be found:") + QLatin1String("\n\n");
    QMessageBox box(QMessageBox::Warning, QObject::tr("Loading error"), QString(), QMessageBox::Ok);
    if (lost.size() <= fitting) {
        text += lost.join(QLatin1Char('\n'));
    } else {
        const int listed = fitting - 1;
        text += lost.first(listed).join(QLatin1Char('\n')) + QLatin1String("\n")
            + QObject::tr("%n more in the details.", nullptr, int(lost.size() - listed));
        box.setDetailedText(lost.sliced(listed).join(QLatin1Char('\n')));
    }
    box.setText(text);
    box.exec();
}

void showSaveError(const QString &path)
{
    QMessageBox::warning(nullptr, QObject::tr("File Error"),
        QObject::tr("Error saving to the %1 file '%2'").arg(QCoreApplication::applicationName(), path));
}

// The whole project as one document; writing the canvas clears its modified
// flag.
QDomDocument projectDocument(Canvas *canvas)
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
    return document;
}

} // namespace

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
    if (const ProjectXmlCheck::Fault fault = ProjectXmlCheck::check(&file); fault != ProjectXmlCheck::NoFault) {
        showParseError(path, faultText(fault));
        return false;
    }
    QDomDocument document;
    QString error;
    if (!file.seek(0) || !document.setContent(&file, false, &error)) {
        showParseError(path, error.isEmpty() ? file.errorString() : error);
        return false;
    }
    file.close();

    // Older and newer formats alike: the first "canvas" under the root, or a
    // bare canvas element saved as its own document.
    const QDomElement root = document.documentElement();
    QDomElement element = root.firstChildElement(QStringLiteral("canvas"));
    if (element.isNull())
        element = root;
    if (element.isNull())
        return true;

    QStringList lost;
    {
        // While the photos decode the window answers, behind the busy dialog.
        QWaitingDialog waiting;
        canvas->readXml(element, &lost, [&waiting](const std::function<void()> &wait) { waiting.runUntilDone(wait); });
    }
    // The next save would drop these pictures from the project for good.
    if (!lost.isEmpty())
        showLostPictures(lost);
    if (addToRecent)
        addToRecentProjects(path);
    return true;
}

bool saveCollageFile(const QString &path, Canvas *canvas)
{
    // The previous file stays in place until the new one is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        showSaveError(path);
        return false;
    }
    const bool wasModified = canvas->isModified();
    const QDomDocument document = projectDocument(canvas);
    QTextStream stream(&file);
    document.save(stream, indentation, QDomNode::EncodingFromDocument);
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        file.cancelWriting();
        if (wasModified)
            canvas->slotMarkChanges();
        showSaveError(path);
        return false;
    }
    addToRecentProjects(path);
    return true;
}
