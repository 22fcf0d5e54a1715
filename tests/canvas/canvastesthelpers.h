#pragma once

#include "canvas.h"
#include "domsave.h"
#include "questionasker.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"
#include "textcontent.h"

#include <QClipboard>
#include <QDomDocument>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QMimeData>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace canvastest {

// Answers the canvas's questions from a script and records them; installed
// for its lifetime.
class ScriptedAsker : public QuestionAsker
{
public:
    ScriptedAsker() { QuestionAsker::setInstance(this); }
    ~ScriptedAsker() override { QuestionAsker::setInstance(nullptr); }

    QMessageBox::StandardButton question(QWidget *, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        titles.append(title);
        texts.append(text);
        lastButtons = buttons;
        lastDefault = defaultButton;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }

    QList<QMessageBox::StandardButton> answers;
    QStringList titles;
    QStringList texts;
    QMessageBox::StandardButtons lastButtons;
    QMessageBox::StandardButton lastDefault = QMessageBox::NoButton;
};

// Notes what the user was told instead of showing a box; installed for its
// lifetime.
class NotingAsker : public QuestionAsker
{
public:
    NotingAsker() { QuestionAsker::setInstance(this); }
    ~NotingAsker() override { QuestionAsker::setInstance(nullptr); }
    void inform(QWidget *, const QString &, const QString &text) override { told << text; }
    QStringList told;
};

// A new text item of canvas, with html pasted over the whole text of its
// "Edit Text" dialog, prepared as a double click prepares it.
inline TextContent *pasteIntoNewText(Canvas &canvas, RichTextEditorDialog &dialog, const QString &html)
{
    canvas.addText();
    auto *item = static_cast<TextContent *>(canvas.contents().constLast());
    item->prepareEditor(dialog);
    auto *mime = new QMimeData;
    mime->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(mime);
    dialog.editor()->selectAll();
    dialog.editor()->paste();
    return item;
}

inline QImage filled(int width, int height, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    image.fill(color);
    return image;
}

inline QString writeImage(const QTemporaryDir &dir, const QString &name, const QImage &image)
{
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

// The canvas element of a new document, written from canvas.
inline QDomElement writeCanvas(Canvas &canvas, QDomDocument &document)
{
    QDomElement root = document.createElement(QStringLiteral("Collage"));
    document.appendChild(root);
    QDomElement element = document.createElement(QStringLiteral("canvas"));
    root.appendChild(element);
    canvas.writeXml(element);
    // Whatever a test writes, the project's writer writes as QDom did.
    const QString difference = zt::test::domWriterDifference(document);
    QTest::qVerify(
        difference.isEmpty(), "domWriterDifference(document).isEmpty()", qPrintable(difference), __FILE__, __LINE__);
    return element;
}

// The "canvas" element of a document parsed from text.
inline QDomElement parseCanvas(QDomDocument &document, const QString &text)
{
    document.setContent(text);
    QDomElement root = document.documentElement();
    const QDomElement canvas = root.firstChildElement(QStringLiteral("canvas"));
    return canvas.isNull() ? root : canvas;
}

} // namespace canvastest
