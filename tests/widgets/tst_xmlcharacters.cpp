/*
 * Runs a table of texts through the XmlCharacters filters and checks that the results survive
 * being written to and read from an XML document. Each row gives a raw text and three expected
 * results; the test slot compares these with what the class returns, then sends each expected
 * result through QDomDocument as an attribute and as element text. A row counts as holding
 * forbidden characters when its text differs from its "without" column, and the raw text of such a
 * row must fail the same trip.
 */
#include "testmain.h"
#include "xmlcharacters.h"

#include <QDomDocument>
#include <QtTest>

namespace {

// The text written as an element's text and as an attribute, and read
// back: null when the written document does not parse.
QString writtenAndRead(const QString &text)
{
    QDomDocument written;
    QDomElement root = written.createElement(QStringLiteral("root"));
    root.setAttribute(QStringLiteral("value"), text);
    root.appendChild(written.createTextNode(text));
    written.appendChild(root);
    QDomDocument read;
    if (!read.setContent(written.toByteArray()))
        return QString();
    const QDomElement element = read.documentElement();
    // XML parsers turn raw tabs and line breaks in attribute values into spaces but keep them in
    // element text, so a text counts as read back only when both places agree.
    if (element.attribute(QStringLiteral("value")) != element.text())
        return QString();
    return element.text();
}

} // namespace

class TestXmlCharacters : public QObject
{
    Q_OBJECT

private slots:
    void filtersWhatXmlForbids_data();
    void filtersWhatXmlForbids();
};

void TestXmlCharacters::filtersWhatXmlForbids_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("without");
    QTest::addColumn<QString>("replaced");

    const QChar high = QChar(0xd83d);
    const QChar low = QChar(0xde00);
    // 0xD83D followed by 0xDE00 is the UTF-16 form of the single code point U+1F600. The halves
    // stay separate variables so that later rows can use one alone or swap them.
    const QString pair = QString(high) + low;
    const QString mark = QString(QChar(0xfffd));
    QTest::newRow("plain text stays") << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc")
                                      << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc");
    QTest::newRow("form feed and vertical tab")
        << QStringLiteral("page\fnext\vline") << QStringLiteral("page next line") << QStringLiteral("pagenextline")
        << QStringLiteral("page%1next%1line").arg(mark);
    // The space after \x01 also ends the hex escape, which would otherwise take in the b. The
    // cleaned text therefore has two spaces there: one in place of the control character and one
    // that was in the text.
    QTest::newRow("other controls") << QStringLiteral("a\x01 b\x1f") << QStringLiteral("a  b ") << QStringLiteral("a b")
                                    << QStringLiteral("a%1 b%1").arg(mark);
    QTest::newRow("non-characters") << QStringView(u"x\uFFFEy\uFFFF").toString() << QStringLiteral("xy")
                                    << QStringLiteral("xy") << QStringLiteral("x%1y%1").arg(mark);
    QTest::newRow("replacement character stays") << mark << mark << mark << mark;
    QTest::newRow("surrogate pair stays") << pair << pair << pair << pair;
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + high + QStringLiteral("b")) << QStringLiteral("ab")
                                         << QStringLiteral("ab") << QStringLiteral("a%1b").arg(mark);
    QTest::newRow("lone low surrogate at the end")
        << (QStringLiteral("a") + low) << QStringLiteral("a") << QStringLiteral("a") << QStringLiteral("a") + mark;
    // A low half before a high half forms no pair, so each counts as forbidden on its own: two
    // marks when replaced, nothing left otherwise.
    QTest::newRow("reversed pair") << (QString(low) + high) << QString() << QString() << mark + mark;
}

// What is cleaned writes and reads back as it is; the text as it came in
// would not.
void TestXmlCharacters::filtersWhatXmlForbids()
{
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QFETCH(QString, without);
    QFETCH(QString, replaced);

    QCOMPARE(XmlCharacters::cleaned(text), cleaned);
    QCOMPARE(XmlCharacters::withoutForbidden(text), without);
    QCOMPARE(XmlCharacters::withReplacements(text), replaced);
    const bool forbidden = text != without;
    QCOMPARE(XmlCharacters::holdsForbidden(text), forbidden);
    QVERIFY(!XmlCharacters::holdsForbidden(cleaned));
    QCOMPARE(writtenAndRead(cleaned), cleaned);
    QCOMPARE(writtenAndRead(without), without);
    QCOMPARE(writtenAndRead(replaced), replaced);
    // A document that fails to parse gives a null string, which differs from these non-empty
    // texts, so a refusal and a silent change both satisfy the check.
    if (forbidden)
        QVERIFY(writtenAndRead(text) != text);
}

ZT_TEST_MAIN(TestXmlCharacters)
#include "tst_xmlcharacters.moc"
