#include "richtexteditor.h"
#include "safetextdocument.h"
#include "testmain.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray pngBytes()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestSafeTextDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void images_data();
    void images();
    void refusedResourcesLayOut();
    void editorUsesIt();

private:
    QTemporaryDir m_dir;
};

void TestSafeTextDocument::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile png(m_dir.filePath(QStringLiteral("picture.png")));
    QVERIFY(png.open(QIODevice::WriteOnly));
    png.write(pngBytes());
    png.close();
    QVERIFY(mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("fifo.png"))).constData(), 0600) == 0);
    QDir(m_dir.path()).mkdir(QStringLiteral("folder.png"));
}

void TestSafeTextDocument::images_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    const QSize loaded(3, 2);
    // Refused images show as one transparent pixel.
    const QSize refused(1, 1);
    QTest::newRow("file") << m_dir.filePath(QStringLiteral("picture.png")) << loaded;
    QTest::newRow("file URL") << QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("picture.png"))).toString()
                              << loaded;
    QTest::newRow("data URL") << QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes().toBase64())
                              << loaded;
    QTest::newRow("device") << QStringLiteral("/dev/zero") << refused;
    QTest::newRow("FIFO") << m_dir.filePath(QStringLiteral("fifo.png")) << refused;
    QTest::newRow("folder") << m_dir.filePath(QStringLiteral("folder.png")) << refused;
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.png")) << refused;
    QTest::newRow("process file that says it is empty") << QStringLiteral("/proc/self/stat") << refused;
    QTest::newRow("web") << QStringLiteral("http://127.0.0.1:9/picture.png") << refused;
}

void TestSafeTextDocument::images()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    SafeTextDocument document;
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    const QImage image = resource.value<QImage>();
    QCOMPARE(image.size(), size);
    if (size == QSize(1, 1))
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

// Laying out text that names a device, a FIFO or a style sheet on a device
// returns at once instead of reading them whole.
void TestSafeTextDocument::refusedResourcesLayOut()
{
    SafeTextDocument document;
    document.setHtml(QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\"></head>"
                                    "<body><p>A<img src=\"/dev/zero\">B<img src=\"%1\">C</p></body></html>")
                         .arg(m_dir.filePath(QStringLiteral("fifo.png"))));
    const QSizeF size = document.documentLayout()->documentSize();
    QVERIFY(size.width() > 0);
    QVERIFY(size.height() < 200);
}

void TestSafeTextDocument::editorUsesIt()
{
    RichTextEditor editor;
    QVERIFY(qobject_cast<SafeTextDocument *>(editor.document()));
    QCOMPARE(editor.document()->defaultFont(), editor.font());
    editor.setHtml(QStringLiteral("<p>A<img src=\"/dev/zero\">B</p>"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.toPlainText().remove(QChar::ObjectReplacementCharacter), QStringLiteral("AB"));
}

ZT_TEST_MAIN(TestSafeTextDocument)
#include "tst_safetextdocument.moc"
