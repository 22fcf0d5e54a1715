/*
 * Drives the rich text editor, its dialog and a word-wrapping check box through real widgets and
 * compares the resulting document, HTML, signals and pixels with what is expected. The helpers
 * come first: one tests a condition on the whole text, one computes colour contrast, and two find
 * controls in the dialog. The format tests set a text, work a control and then inspect the
 * document. The paste and OK tests arm a message box watcher and install a text check before they
 * act, since a refusal shows up as a box and an acceptance as changed text. Test functions create
 * their own widgets, but they share the clipboard and the application's style sheet.
 */
#include "testmain.h"

#include "checkboxwordwrap.h"
#include "clickablelabel.h"
#include "pixmapbutton.h"
#include "qcolorwidget.h"
#include "richtexteditor.h"
#include "richtexteditordialog.h"

#include "applicationstylesheet.h"
#include "modaldialogs.h"
#include "safetextdocument.h"
#include "tablenesting.h"
#include "xmlcharacters.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTimer>
#include <cmath>

namespace {

// Whether every character of the document passes `check`.
template <typename Check> bool everyCharacter(const QTextDocument *document, Check check)
{
    // Counts the characters looked at, so that an empty document fails at the end instead of
    // passing because nothing contradicted the check.
    int seen = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of characters with one format, so a single call of the check covers
        // its whole length.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            seen += fragment.length();
            if (!check(fragment.charFormat()))
                return false;
        }
    }
    return seen > 0;
}

// WCAG contrast ratio of two opaque colours.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance: each channel is first made linear, then weighted. The weights add up to
    // 1, so black gives 0 and white gives 1.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter. Black
    // and white give (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Finds a button by its exact tool tip, which is the only thing that tells the buttons apart here.
// Callers click the result without testing it for null, so rewording a tool tip in the dialog
// means changing these tests too.
PixmapButton *formatButton(RichTextEditorDialog &dialog, const QString &toolTip)
{
    const QList<PixmapButton *> buttons = dialog.findChildren<PixmapButton *>();
    for (PixmapButton *button : buttons) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

// A QFontComboBox is also a QComboBox, so the search returns both kinds and the font box has to be
// skipped. The first plain combo box wins: another one added to the dialog could be picked in its
// place.
QComboBox *sizeBox(RichTextEditorDialog &dialog)
{
    const QList<QComboBox *> boxes = dialog.findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        if (!qobject_cast<QFontComboBox *>(box))
            return box;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test, and calls the slot of the same name ending in _data
// first to fill the table of rows. A test function with a table runs once for each row and reads
// its values with QFETCH.
class TestRichTextEditor : public QObject
{
    Q_OBJECT

private slots:
    void formatsApplyToWholeText_data();
    void formatsApplyToWholeText();
    void sizesFromListAndTyped();
    void controlsFollowCursorWithoutApplying();
    void setTextColours_data();
    void setTextColours();
    void textReadsOnItsPaper_data();
    void textReadsOnItsPaper();
    void autoTextFormat();
    void okAndCancel_data();
    void okAndCancel();
    void wordWrapCheckBox();
    void pasteNestsTablesWithinTheBound_data();
    void pasteNestsTablesWithinTheBound();
    void pasteMakesWhatWasChecked_data();
    void pasteMakesWhatWasChecked();
    void okKeepsWhatWasChecked_data();
    void okKeepsWhatWasChecked();
    void pasteIntoAnEmptiedList();
};

void TestRichTextEditor::formatsApplyToWholeText_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("bold") << "bold";
    QTest::newRow("italic") << "italic";
    QTest::newRow("underline") << "underline";
    QTest::newRow("colour") << "colour";
    QTest::newRow("family") << "family";
}

void TestRichTextEditor::formatsApplyToWholeText()
{
    QFETCH(QString, action);
    RichTextEditorDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setText(QStringLiteral("Hello wide world"));
    RichTextEditor *editor = dialog.editor();

    // Only part of the text is selected.
    QTextCursor cursor = editor->textCursor();
    // Positions 6 to 10 cover "wide" in "Hello wide world". A format applied to the selection
    // alone would leave the other words unchanged and fail the check over the whole document.
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);

    // Each branch works one control and leaves behind the condition its format must meet. The
    // condition is evaluated once, after the branches, for the whole text.
    std::function<bool(const QTextCharFormat &)> check;
    if (action == QLatin1String("bold")) {
        QTest::mouseClick(formatButton(dialog, QStringLiteral("Bold")), Qt::LeftButton);
        check = [](const QTextCharFormat &f) { return f.fontWeight() == 700; };
    } else if (action == QLatin1String("italic")) {
        QTest::mouseClick(formatButton(dialog, QStringLiteral("Italic")), Qt::LeftButton);
        check = [](const QTextCharFormat &f) { return f.fontItalic(); };
    } else if (action == QLatin1String("underline")) {
        QTest::mouseClick(formatButton(dialog, QStringLiteral("Underline")), Qt::LeftButton);
        check = [](const QTextCharFormat &f) { return f.fontUnderline(); };
    } else if (action == QLatin1String("colour")) {
        // The user types 200 into the red box of the colour chooser.
        auto *colours = dialog.findChild<QColorWidget *>();
        auto *red = colours->findChild<QSpinBox *>(QStringLiteral("rSpinBox"));
        QVERIFY(red);
        // Setting the value emits the spin box's change signal just as typing does. The text
        // starts out black, so only red moves and the expected colour is (200, 0, 0).
        red->setValue(200);
        check = [](const QTextCharFormat &f) { return f.foreground().color().rgb() == qRgb(200, 0, 0); };
    } else {
        auto *families = dialog.findChild<QFontComboBox *>();
        QVERIFY(families->count() > 0);
        const QString family = families->itemText(families->count() - 1);
        // Qt sends textActivated only when a user picks an entry, not when code changes the
        // current one, so the signal is emitted by hand.
        emit families->textActivated(family);
        // The family is captured by value because the local variable is gone by the time the
        // condition runs.
        check = [family](const QTextCharFormat &f) { return f.fontFamilies().toStringList().value(0) == family; };
    }
    QVERIFY(everyCharacter(editor->document(), check));
    QVERIFY(!editor->textCursor().hasSelection());
    // The partial selection is not restored: the caret ends up behind the last character, at
    // position 16 for this text.
    QCOMPARE(editor->textCursor().position(), editor->toPlainText().size());
    QVERIFY(dialog.textChanged());
}

void TestRichTextEditor::sizesFromListAndTyped()
{
    RichTextEditorDialog dialog;
    dialog.setText(QStringLiteral("Size me"));
    QComboBox *box = sizeBox(dialog);
    QVERIFY(box);
    const QList<int> standard = QFontDatabase::standardSizes();
    QCOMPARE(box->count(), standard.size());

    // A listed size applies even below the validator's 9.
    const int smallest = standard.first();
    // A precondition of the next step: if the smallest listed size were 9 or more, applying it
    // would not show that the list goes past the validator.
    QVERIFY(smallest < 9);
    box->setCurrentIndex(0);
    QVERIFY(everyCharacter(
        dialog.editor()->document(), [&](const QTextCharFormat &f) { return f.fontPointSize() == smallest; }));

    // Typed text goes through the validator: whole numbers from 9 to 400.
    box->lineEdit()->selectAll();
    // The size applies while typing, with no Enter. After the first key the box holds "7", which
    // is below 9 and not yet acceptable; the second key makes it 72.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("72"));
    QVERIFY(
        everyCharacter(dialog.editor()->document(), [](const QTextCharFormat &f) { return f.fontPointSize() == 72; }));
    box->lineEdit()->selectAll();
    // 5 is below the minimum and could still become a valid number, so the box may show it, but
    // the text has to stay at 72.
    QTest::keyClicks(box->lineEdit(), QStringLiteral("5"));
    QVERIFY(
        everyCharacter(dialog.editor()->document(), [](const QTextCharFormat &f) { return f.fontPointSize() == 72; }));
}

void TestRichTextEditor::controlsFollowCursorWithoutApplying()
{
    RichTextEditorDialog dialog;
    dialog.setText(QStringLiteral("<p><b>bold</b> <span style='font-size:13pt'>odd size</span></p>"));
    RichTextEditor *editor = dialog.editor();
    // Taken after setText, so that it includes whatever loading did to the text and the later
    // comparison sees only the effect of moving the caret.
    const QString before = editor->toHtml();
    PixmapButton *bold = formatButton(dialog, QStringLiteral("Bold"));
    QComboBox *box = sizeBox(dialog);

    QTextCursor cursor = editor->textCursor();
    // The text reads "bold odd size". Position 2 is inside the bold word, which fills positions 0
    // to 4.
    cursor.setPosition(2);
    editor->setTextCursor(cursor);
    QVERIFY(bold->isChecked());

    cursor.setPosition(8); // inside "odd size", 13 pt is not a listed size
    editor->setTextCursor(cursor);
    QVERIFY(!bold->isChecked());
    // The box has to show the size at the caret even though its list has no such entry, which
    // works only because it is editable.
    QCOMPARE(box->currentText(), QStringLiteral("13"));
    QVERIFY(!QFontDatabase::standardSizes().contains(13));

    // Loading the controls applied nothing to the text.
    QCOMPARE(editor->toHtml(), before);
}

void TestRichTextEditor::setTextColours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("plain text turns black") << "plain words" << QColor(Qt::black);
    QTest::newRow("rich text without colours turns black") << "<p><i>words</i></p>" << QColor(Qt::black);
    // The property name is in capitals, so the red must survive however the colour is spelled in
    // the HTML.
    QTest::newRow("explicit colour kept") << "<p><span style='COLOR:#ff0000'>words</span></p>" << QColor(Qt::red);
}

void TestRichTextEditor::setTextColours()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    RichTextEditorDialog dialog;
    dialog.setText(text);
    QVERIFY(everyCharacter(
        dialog.editor()->document(), [&](const QTextCharFormat &f) { return f.foreground().color() == colour; }));
    // Loading a text does not count as a change by the user, not even where it turned the text
    // black.
    QVERIFY(!dialog.textChanged());
    QVERIFY(!dialog.editor()->textCursor().hasSelection());
}

void TestRichTextEditor::textReadsOnItsPaper_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // The lowest contrast accepted. For black text, 15 needs a paper luminance of at least 15 ×
    // 0.05 − 0.05 = 0.70. For white text, 2.5 needs one of at most 1.05 / 2.5 − 0.05 = 0.37.
    QTest::addColumn<double>("required");
    // A text without colours is shown black: at full contrast on its paper.
    QTest::newRow("default text") << "Summer" << QColor(Qt::black) << 15.0;
    // A white text stays visible where the paper is grey.
    QTest::newRow("white text") << "<p style='color:#ffffff'>Summer</p>" << QColor(Qt::white) << 2.5;
}

void TestRichTextEditor::textReadsOnItsPaper()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(double, required);

    // Under the application's dark look, which the dialog keeps.
    QVERIFY(ApplicationStyleSheet::apply());
    RichTextEditorDialog dialog;
    dialog.setText(text);
    dialog.resize(600, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage shot = dialog.editor()->viewport()->grab().toImage();
    // The style sheet belongs to the whole application. It is taken off before the contrast is
    // judged, because a failing QVERIFY2 returns at once and would leave it on for the tests that
    // follow.
    qApp->setStyleSheet(QString());

    // The paper: the colours most of the text area shows.
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    // The count comes first in the pair, so that sorting in descending order puts the most
    // frequent colours in front.
    QList<QPair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({ it.value(), it.key() });
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    double best = 0;
    QStringList paper;
    // The paper may show two colours, so the two most frequent ones are tried and the better
    // contrast counts: white text may vanish on a white part as long as it reads on the grey one.
    // The limit also covers a picture with a single colour.
    for (qsizetype i = 0; i < qMin<qsizetype>(2, byCount.size()); ++i) {
        const QColor square = QColor::fromRgb(byCount.at(i).second);
        paper << square.name();
        best = qMax(best, contrast(colour, square));
    }
    QVERIFY2(best >= required,
        qPrintable(QStringLiteral("%1 on %2: %3:1")
                       .arg(colour.name(), paper.join(QLatin1String(" and ")))
                       .arg(best, 0, 'f', 1)));
}

void TestRichTextEditor::autoTextFormat()
{
    RichTextEditor editor;
    editor.setPlainText(QStringLiteral("just text"));
    QCOMPARE(editor.text(Qt::AutoText), QStringLiteral("just text"));
    QCOMPARE(editor.text(Qt::PlainText), QStringLiteral("just text"));
    // Called with no selection, and still enough to make the text rich: from here on AutoText
    // returns the HTML instead of the bare characters.
    editor.setFontBold(true);
    QCOMPARE(editor.text(Qt::AutoText), editor.toHtml());
    QVERIFY(editor.text(Qt::RichText).contains(QLatin1String("font-weight:700")));
}

void TestRichTextEditor::okAndCancel_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QDialogButtonBox::Ok << int(QDialog::Accepted);
    QTest::newRow("Cancel") << QDialogButtonBox::Cancel << int(QDialog::Rejected);
}

void TestRichTextEditor::okAndCancel()
{
    QFETCH(QDialogButtonBox::StandardButton, button);
    QFETCH(int, result);
    RichTextEditorDialog dialog;
    dialog.setText(QStringLiteral("<p>Caption</p>"));
    bool selectedOnOpen = false;
    // showModal blocks until the dialog closes, so the clicks are queued beforehand and run once
    // its event loop starts. The selection is stored in a variable and verified later, because a
    // failing QVERIFY inside the lambda would leave only the lambda.
    QTimer::singleShot(0, &dialog, [&] {
        selectedOnOpen = dialog.editor()->textCursor().selectedText() == QLatin1String("Caption");
        QTest::mouseClick(formatButton(dialog, QStringLiteral("Italic")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(button), Qt::LeftButton);
    });
    // The result -1 is neither Accepted (1) nor Rejected (0), so a dialog that does not close
    // fails the comparison after ten seconds instead of hanging the run.
    QTimer::singleShot(10000, &dialog, [&] { dialog.done(-1); }); // watchdog
    // Both rows go on to find the italic text: Cancel does not take the edits back, so a caller
    // has to go by this result before using the text.
    QCOMPARE(dialog.showModal(), result);
    QVERIFY(selectedOnOpen);
    // The HTML handed back carries the formatting.
    QVERIFY(dialog.text(Qt::RichText).contains(QLatin1String("font-style:italic")));
}

void TestRichTextEditor::wordWrapCheckBox()
{
    CheckBoxWordWrap box(QStringLiteral("Apply the same border to every picture on the canvas, even the hidden ones"));
    // The qualified call reads the text held by the base class, whatever CheckBoxWordWrap itself
    // declares under that name.
    QVERIFY(box.QAbstractButton::text().isEmpty()); // the label carries the text
    QVERIFY(box.wordWrap());
    box.resize(400, 40);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *label = box.findChild<ClickableLabel *>();
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(box.isChecked());
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!box.isChecked());

    // The height follows the width.
    const int wide = box.sizeHint().height();
    box.resize(120, 40);
    // Retried for a while, since the new width may reach the size hint only after further events.
    // The sentence needs more lines at 120 pixels than at 400.
    QTRY_VERIFY(box.sizeHint().height() > wide);

    // Set by name, through the meta-object, so this covers the declared property and not just a
    // C++ setter.
    box.setProperty("text", QStringLiteral("Short"));
    QCOMPARE(label->text(), QStringLiteral("Short"));
}

void TestRichTextEditor::pasteNestsTablesWithinTheBound_data()
{
    QTest::addColumn<int>("around"); // tables around the caret
    QTest::addColumn<int>("pasted"); // tables nested in the pasted text
    QTest::addColumn<QString>("format");

    const int bound = SafeTextDocument::MaximumTableNesting;
    const QString html = QStringLiteral("text/html");
    const QString ownFormat = QStringLiteral("application/x-qrichtext");
    QTest::newRow("as deep as the bound") << 0 << bound << html;
    QTest::newRow("a level deeper") << 0 << bound + 1 << html;
    // The levels on both sides add up: 3 around and bound − 3 pasted make exactly the bound and
    // pass, while the next row pastes one more and is refused.
    QTest::newRow("into cells, as deep as the bound") << 3 << bound - 3 << html;
    QTest::newRow("into cells, a level deeper") << 3 << bound - 2 << html;
    QTest::newRow("the editor's own format, a level deeper") << 0 << bound + 1 << ownFormat;
}

// Rich text pasted into the editor may nest tables only as deep as a text
// may hold them, counted from the caret: a deeper paste is refused with a
// message and leaves the text as it was.
void TestRichTextEditor::pasteNestsTablesWithinTheBound()
{
    QFETCH(int, around);
    QFETCH(int, pasted);
    QFETCH(QString, format);

    // The tags are left open on purpose. Repeating the string puts each table inside the cell
    // before it, and Qt's HTML reader closes them at the end of the text.
    const QString cell = QStringLiteral("<table><tr><td>");
    RichTextEditor editor;
    editor.setHtml(cell.repeated(around) + QStringLiteral("here"));
    QTextCursor cursor = editor.textCursor();
    // Plain text has one character for each document position, so the index serves as a cursor
    // position. It puts the caret in the innermost cell, where the tables around it count.
    cursor.setPosition(editor.toPlainText().indexOf(QLatin1String("here")));
    editor.setTextCursor(cursor);
    const QString before = editor.toHtml();

    // Not deleted here, because the clipboard takes ownership of the data.
    auto *mime = new QMimeData;
    mime->setData(format, (cell.repeated(pasted) + QStringLiteral("pasted")).toUtf8());
    QGuiApplication::clipboard()->setMimeData(mime);
    const bool refused = around + pasted > SafeTextDocument::MaximumTableNesting;
    zt::test::Box box;
    // Armed before the paste, so that a message box opened during it is noted. The QPointer turns
    // null if the timer is destroyed in the meantime.
    QPointer<QTimer> watch = zt::test::noteMessageBox(&box);
    editor.paste();
    // No box is expected in this case, so the watch is ended here instead of being left to run
    // into the next row.
    if (!refused)
        delete watch;
    QTRY_COMPARE(box.shown, refused ? 1 : 0);
    if (refused) {
        QCOMPARE(box.title, QStringLiteral("Paste"));
        QCOMPARE(box.text,
            QStringLiteral("Tables nested more than %L1 deep cannot be pasted here.")
                .arg(SafeTextDocument::MaximumTableNesting));
        QCOMPARE(editor.toHtml(), before);
    } else {
        QVERIFY(editor.toPlainText().contains(QLatin1String("pasted")));
        QCOMPARE(zt::test::tableNesting(editor.document()->rootFrame()), around + pasted);
    }
}

void TestRichTextEditor::pasteMakesWhatWasChecked_data()
{
    QTest::addColumn<QStringList>("formats"); // in the clipboard's order
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QString>("shown"); // empty: the paste is refused

    const QString html = QStringLiteral("text/html");
    const QString plain = QStringLiteral("text/plain");
    const QString markdown = QStringLiteral("text/markdown");
    const QString ownFormat = QStringLiteral("application/x-qrichtext");
    QTest::newRow("HTML") << QStringList { html, plain } << QStringList { "<b>fine</b>", "plain" }
                          << QStringLiteral("fine");
    // HTML comes first in the clipboard, yet the row expects a refusal: the editor's own format
    // wins whatever the order. The word "refused" in the data is what the check below turns down,
    // so it reveals which format was read.
    QTest::newRow("the editor's own format before HTML")
        << QStringList { html, ownFormat } << QStringList { "<b>fine</b>", "<i>refused</i>" } << QString();
    // Between Markdown and plain text the clipboard's order decides, which is why this pair
    // appears in both orders.
    QTest::newRow("Markdown first") << QStringList { markdown, plain } << QStringList { "**refused**", "fine" }
                                    << QString();
    QTest::newRow("Markdown after plain text")
        << QStringList { plain, markdown } << QStringList { "fine", "**refused**" } << QStringLiteral("fine");
    QTest::newRow("plain text holding a form feed and a vertical tab")
        << QStringList { plain } << QStringList { "page\fone\vtwo" } << QStringLiteral("page one two");
    // Blanks kept as they are written: elsewhere Qt's reading takes a
    // control character for a blank of its own.
    QTest::newRow("HTML holding a form feed")
        << QStringList { html } << QStringList { "<p style=\"white-space:pre-wrap\">page\fone</p>" }
        << QStringLiteral("page one");
}

// A paste is checked as the editor takes it (the format QTextEdit would
// take, without the characters a project cannot hold), and what it inserts
// is what was checked.
void TestRichTextEditor::pasteMakesWhatWasChecked()
{
    QFETCH(QStringList, formats);
    QFETCH(QStringList, data);
    QFETCH(QString, shown);

    RichTextEditor editor;
    int checks = 0;
    QString tried;
    // Receives the document as it would be after the paste, not just the pasted piece, so the HTML
    // recorded here can be compared with the editor's afterwards. An empty second member of the
    // result means the text is accepted.
    editor.setTextCheck([&](QTextDocument &document) {
        ++checks;
        tried = document.toHtml();
        const bool refused = document.toPlainText().contains(QLatin1String("refused"));
        return RichTextEditor::CheckedText { tried, refused ? QStringLiteral("no") : QString() };
    });
    auto *mime = new QMimeData;
    for (qsizetype i = 0; i < formats.size(); ++i)
        mime->setData(formats.at(i), data.at(i).toUtf8());
    // Several rows depend on the order of the formats, so it is confirmed that QMimeData kept it.
    QCOMPARE(mime->formats(), formats);
    QGuiApplication::clipboard()->setMimeData(mime);
    zt::test::Box box;
    QPointer<QTimer> watch = zt::test::noteMessageBox(&box);
    editor.paste();
    if (!shown.isEmpty())
        delete watch;
    QTRY_COMPARE(box.shown, shown.isEmpty() ? 1 : 0);
    // Exactly one check for each paste, whether it is accepted or refused.
    QCOMPARE(checks, 1);
    // The editor started empty, so for a refused row the empty string also proves that nothing was
    // inserted.
    QCOMPARE(editor.toPlainText(), shown);
    if (!shown.isEmpty())
        QCOMPARE(editor.toHtml(), tried);
    QVERIFY(!XmlCharacters::holdsForbidden(editor.toPlainText()));
}

void TestRichTextEditor::okKeepsWhatWasChecked_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::newRow("taken") << QString();
    QTest::newRow("refused") << QStringLiteral("This text cannot be kept.");
}

// OK keeps the HTML the check made of the text; a refusal keeps the dialog
// open with the text as typed, and says why.
void TestRichTextEditor::okKeepsWhatWasChecked()
{
    QFETCH(QString, refusal);
    RichTextEditorDialog dialog;
    dialog.setText(QStringLiteral("<p>typed</p>"));
    // The HTML returned differs from what was typed, so the stored text cannot be mistaken for the
    // editor's own. It is returned with a refusal as well, to show that a refusal keeps it from
    // being stored.
    dialog.setTextCheck([&refusal](QTextDocument &document) {
        return RichTextEditor::CheckedText { QStringLiteral("<p>%1 as stored</p>").arg(document.toPlainText()),
            refusal };
    });
    const QString typed = dialog.editor()->toHtml();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    zt::test::Box box;
    QPointer<QTimer> watch = zt::test::noteMessageBox(&box);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    if (refusal.isEmpty()) {
        delete watch;
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.storedText(), QStringLiteral("<p>typed as stored</p>"));
        // The remaining checks expect a message box and an open dialog, which only the refused row
        // has.
        return;
    }
    QTRY_COMPARE(box.shown, 1);
    QCOMPARE(box.text, refusal);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.editor()->toHtml(), typed);
    QVERIFY(dialog.storedText().isEmpty());
}

// A list emptied, then a paste: the paste is tried on a copy of the empty
// document, whose block is still an item of the list, and made as tried.
void TestRichTextEditor::pasteIntoAnEmptiedList()
{
    RichTextEditor editor;
    QString tried;
    editor.setTextCheck([&tried](QTextDocument &document) {
        tried = document.toHtml();
        return RichTextEditor::CheckedText { tried, QString() };
    });
    editor.setHtml(QStringLiteral("<ul><li>alpha</li><li>beta</li></ul>"));
    editor.selectAll();
    editor.textCursor().removeSelectedText();
    QVERIFY(editor.document()->isEmpty());
    // The situation under test: removing the text leaves one empty block that still belongs to the
    // list. Without it the paste would land in an ordinary paragraph and prove nothing.
    QVERIFY(editor.textCursor().currentList());
    auto *mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b>pasted</b>"));
    QGuiApplication::clipboard()->setMimeData(mime);
    editor.paste();
    QCOMPARE(editor.toPlainText(), QStringLiteral("pasted"));
    // Equal HTML means that the trial and the real paste treated the leftover list item alike, not
    // just that the characters match.
    QCOMPARE(tried, editor.toHtml());
}

// The .moc file included after this is needed because a class with Q_OBJECT that is declared in a
// .cpp file gets its meta-object code from there.
ZT_TEST_MAIN(TestRichTextEditor)
#include "tst_richtexteditor.moc"
