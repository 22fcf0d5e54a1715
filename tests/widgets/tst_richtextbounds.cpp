#include "richtextbounds.h"
#include "testmain.h"

#include <QTextDocument>
#include <QtTest>

class TestRichTextBounds : public QObject
{
    Q_OBJECT

private slots:
    void countsWhatAUserSees_data();
    void countsWhatAUserSees();
    void piecesCountAsTheWhole();
    void allowsMarkupByCharacters();
};

void TestRichTextBounds::countsWhatAUserSees_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<qint64>("characters");
    QTest::addColumn<qint64>("markup");
    QTest::addColumn<int>("nesting");

    QTest::newRow("plain") << QStringLiteral("abc") << qint64(3) << qint64(0) << 0;
    QTest::newRow("paragraph") << QStringLiteral("<p>abc</p>") << qint64(3) << qint64(7) << 1;
    QTest::newRow("quoted '>' in a tag") << QStringLiteral("<p title=\"a>b\">c</p>") << qint64(1) << qint64(19) << 1;
    QTest::newRow("entities are one character") << QStringLiteral("a &lt;b&gt; c") << qint64(7) << qint64(6) << 0;
    QTest::newRow("a lone ampersand is text") << QStringLiteral("a & b") << qint64(5) << qint64(0) << 0;
    QTest::newRow("an ampersand cut short is text") << QStringLiteral("AT&T") << qint64(4) << qint64(0) << 0;
    QTest::newRow("blanks between blocks are markup")
        << QStringLiteral("<p>a</p>\n  <p>b</p>") << qint64(2) << qint64(17) << 1;
    QTest::newRow("blanks inside a line are text") << QStringLiteral("<p>a  b</p>") << qint64(4) << qint64(7) << 1;
    QTest::newRow("a blank between runs is text")
        << QStringLiteral("<b>a</b> <i>b</i>") << qint64(3) << qint64(14) << 1;
    QTest::newRow("a style sheet is markup")
        << QStringLiteral("<STYLE type=\"text/css\">p { color: red; }</STYLE><p>x</p>") << qint64(1) << qint64(55) << 1;
    QTest::newRow("end tags of nothing open close nothing")
        << QStringLiteral("<div></x><div></x><div>x") << qint64(1) << qint64(23) << 3;
    QTest::newRow("an end tag closes the elements inside it")
        << QStringLiteral("<b><i><u>x</b><b>y</b>") << qint64(2) << qint64(20) << 3;
    QTest::newRow("elements holding nothing do not nest")
        << QStringLiteral("<p>a<BR/>b<img src=\"x\"></p>") << qint64(2) << qint64(25) << 1;
    QTest::newRow("blanks before a name") << QStringLiteral("< div>< div>x</ div>") << qint64(1) << qint64(19) << 2;
}

void TestRichTextBounds::countsWhatAUserSees()
{
    QFETCH(QString, html);
    QFETCH(qint64, characters);
    QFETCH(qint64, markup);
    QFETCH(int, nesting);
    const RichTextBounds::Size size = RichTextBounds::measure(html);
    QCOMPARE(size.characters, characters);
    QCOMPARE(size.markup, markup);
    QCOMPARE(size.nesting, nesting);
    QCOMPARE(size.characters + size.markup, html.size());
}

// A stream reader hands a text over in pieces cut anywhere; the count does
// not depend on where. Qt's own HTML of a plain text costs that text's
// characters.
void TestRichTextBounds::piecesCountAsTheWhole()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("Double click to edit...\nAT&T <b> \"quoted\" caf\u00e9"));
    const QString html = document.toHtml();
    const RichTextBounds::Size whole = RichTextBounds::measure(html);
    QCOMPARE(whole.characters, document.characterCount() - 2); // less the line break and the end
    for (int piece : { 1, 2, 3, 7, 64 }) {
        RichTextBounds::Counter counter;
        for (qsizetype at = 0; at < html.size(); at += piece)
            counter.feed(QStringView(html).mid(at, piece));
        QCOMPARE(counter.size().characters, whole.characters);
        QCOMPARE(counter.size().markup, whole.markup);
        QCOMPARE(counter.size().nesting, whole.nesting);
    }
}

void TestRichTextBounds::allowsMarkupByCharacters()
{
    const qint64 most = RichTextBounds::MaximumCharacters;
    QVERIFY(RichTextBounds::fits({ most, RichTextBounds::markupAllowance(most) }));
    QVERIFY(!RichTextBounds::fits({ most + 1, 0 }));
    QVERIFY(!RichTextBounds::fits({ 10, RichTextBounds::markupAllowance(10) + 1 }));
    QVERIFY(RichTextBounds::fits({ 10, 0, RichTextBounds::MaximumNesting }));
    QVERIFY(!RichTextBounds::fits({ 10, 0, RichTextBounds::MaximumNesting + 1 }));
    // Nesting as deep as any crafted text may: counted, not kept.
    const QString deep = QStringLiteral("<i>").repeated(1000000) + QStringLiteral("</i>").repeated(1000000);
    QCOMPARE(RichTextBounds::measure(deep).nesting, 1000000);
    QCOMPARE(RichTextBounds::refusal({ most, 0 }), QString());
    QCOMPARE(RichTextBounds::refusal({ most + 1, 0 }),
        QStringLiteral("A text holds at most %L1 characters; this one would hold %L2.").arg(most).arg(most + 1));
    QVERIFY(RichTextBounds::refusal({ 10, RichTextBounds::markupAllowance(10) + 1 }).contains(QStringLiteral("10")));
}

ZT_TEST_MAIN(TestRichTextBounds)
#include "tst_richtextbounds.moc"
