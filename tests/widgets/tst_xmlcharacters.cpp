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

    const QChar high = QChar(0xd83d);
    const QChar low = QChar(0xde00);
    QTest::newRow("plain text stays") << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc")
                                      << QStringLiteral("a\tb\nc");
    QTest::newRow("form feed and vertical tab")
        << QStringLiteral("page\fnext\vline") << QStringLiteral("page next line") << QStringLiteral("pagenextline");
    QTest::newRow("other controls") << QStringLiteral("a\x01 b\x1f") << QStringLiteral("a  b ")
                                    << QStringLiteral("a b");
    QTest::newRow("non-characters") << QStringView(u"x\uFFFEy\uFFFF").toString() << QStringLiteral("xy")
                                    << QStringLiteral("xy");
    QTest::newRow("replacement character stays")
        << QString(QChar(0xfffd)) << QString(QChar(0xfffd)) << QString(QChar(0xfffd));
    QTest::newRow("surrogate pair stays") << (QString(high) + low) << (QString(high) + low) << (QString(high) + low);
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + high + QStringLiteral("b")) << QStringLiteral("ab")
                                         << QStringLiteral("ab");
    QTest::newRow("lone low surrogate at the end")
        << (QStringLiteral("a") + low) << QStringLiteral("a") << QStringLiteral("a");
    QTest::newRow("reversed pair") << (QString(low) + high) << QString() << QString();
}

// What is cleaned writes and reads back as it is; the text as it came in
// would not.
void TestXmlCharacters::filtersWhatXmlForbids()
{
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QFETCH(QString, without);

    QCOMPARE(XmlCharacters::cleaned(text), cleaned);
    QCOMPARE(XmlCharacters::withoutForbidden(text), without);
    const bool forbidden = text != without;
    QCOMPARE(XmlCharacters::holdsForbidden(text), forbidden);
    QVERIFY(!XmlCharacters::holdsForbidden(cleaned));
    QCOMPARE(writtenAndRead(cleaned), cleaned);
    QCOMPARE(writtenAndRead(without), without);
    if (forbidden)
        QVERIFY(writtenAndRead(text) != text);
}

ZT_TEST_MAIN(TestXmlCharacters)
#include "tst_xmlcharacters.moc"
