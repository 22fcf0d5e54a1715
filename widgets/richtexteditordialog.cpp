/*
 * Builds the text dialog, keeps its controls and the editor in step, and decides whether OK may
 * close it. A choice in a control styles the editor, whose textChanged or stateChanged then runs
 * slotUpdateActions(); that sets the controls from the format at the caret with signals blocked,
 * so the exchange ends there. Text and check have to be set before showModal(), which returns only
 * once the dialog is closed. After OK, the stored result is the one accept() took from the check.
 */
#include "richtexteditordialog.h"

#include "pixmapbutton.h"
#include "qcolorwidget.h"
#include "questionasker.h"
#include "richtexteditor.h"
#include "rsintvalidator.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QTextCursor>

RichTextEditorDialog::RichTextEditorDialog(QWidget *parent)
    : QDialog(parent)
    , m_editor(new RichTextEditor)
{
    setWindowTitle(tr("Edit Text"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_editor, SIGNAL(textChanged()), this, SLOT(slotRichTextChanged()));

    auto *controls = new QVBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);

    m_fontSizeBox = new QComboBox;
    // Has to come before the validator is set: a combo box that is not editable has no line edit
    // to hold one.
    m_fontSizeBox->setEditable(true);
    m_fontSizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_fontSizeBox->setMaximumWidth(220);
    // Typed sizes must be whole numbers from 9 to 400; sizes picked from the
    // list apply even below 9. Sizes are shown, and typed ones read, as the
    // interface language writes numbers.
    m_fontSizeBox->setValidator(new RSIntValidator(9, 400, this));
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_fontSizeBox->addItem(QLocale().toString(size));
    // Connected only once the list is filled: the first item added to an empty combo box becomes
    // current and changes the edit text, which would run the slot and style the editor.
    connect(m_fontSizeBox, SIGNAL(editTextChanged(QString)), this, SLOT(slotSizeInputActivated(QString)));
    controls->addWidget(m_fontSizeBox);

    m_fontFamilyBox = new QFontComboBox;
    m_fontFamilyBox->setEditable(false);
    m_fontFamilyBox->setMaximumWidth(220);
    // textActivated reports only a choice the user makes, not an index set from code.
    connect(m_fontFamilyBox, &QComboBox::textActivated, this,
        [this](const QString &family) { applyToAll([&] { m_editor->setFontFamily(family); }, true); });
    controls->addWidget(m_fontFamilyBox);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    controls->addLayout(buttons);
    m_boldButton = createFormatButton(
        QStringLiteral(":/data/textbold.png"), tr("Bold"), m_editor, SLOT(setFontBold(bool)), this);
    m_boldButton->setShortcut(QKeySequence(QStringLiteral("CTRL+B")));
    buttons->addWidget(m_boldButton);
    m_italicButton = createFormatButton(
        QStringLiteral(":/data/textitalic.png"), tr("Italic"), m_editor, SLOT(setFontItalic(bool)), this);
    m_italicButton->setShortcut(QKeySequence(QStringLiteral("CTRL+I")));
    buttons->addWidget(m_italicButton);
    m_underlineButton = createFormatButton(
        QStringLiteral(":/data/textunder.png"), tr("Underline"), m_editor, SLOT(setFontUnderline(bool)), this);
    m_underlineButton->setShortcut(QKeySequence(QStringLiteral("CTRL+U")));
    buttons->addWidget(m_underlineButton);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));

    m_colorWidget = new QColorWidget;
    m_colorWidget->setTitle(QString());
    connect(m_colorWidget, &QColorWidget::colorChanged, this,
        [this](const QColor &colour) { applyToAll([&] { m_editor->setTextColor(colour); }); });
    controls->addWidget(m_colorWidget);

    connect(m_editor, SIGNAL(textChanged()), this, SLOT(slotUpdateActions()));
    connect(m_editor, SIGNAL(stateChanged()), this, SLOT(slotUpdateActions()));

    auto *grid = new QWidget;
    auto *gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 12, 0, 12);
    gridLayout->setSpacing(12);
    gridLayout->addWidget(m_editor, 1, 0);
    gridLayout->addLayout(controls, 1, 1);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    QPushButton *ok = buttonBox->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    ok->setDefault(true);
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // accept() is virtual, so this pointer to QDialog's reaches the override below, and OK cannot
    // go round the check.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 12);
    layout->addWidget(grid);
    layout->addWidget(buttonBox);

    m_editor->setFrameStyle(0);
    m_editor->setFocusPolicy(Qt::StrongFocus);
    m_editor->setFocus(Qt::OtherFocusReason);
}

PixmapButton *RichTextEditorDialog::createFormatButton(
    const QString &pixmap, const QString &toolTip, QObject *receiver, const char *slot, QWidget *parent)
{
    auto *button = new PixmapButton(parent);
    button->setPixmap(QPixmap(pixmap));
    button->setToolTip(toolTip);
    button->setCheckable(true);
    button->setChecked(false);
    // The slot is matched by its signature at run time, so a misspelt one still compiles.
    // toggled() also fires when code changes the checked state, which is why slotUpdateActions()
    // blocks signals first.
    connect(button, SIGNAL(toggled(bool)), receiver, slot);
    return button;
}

// The selection is what makes a change reach the whole text: setFontFamily() and setTextColor()
// are QTextEdit's own and style only what is selected.
template <typename Change> void RichTextEditorDialog::applyToAll(Change change, bool focusTwice)
{
    m_editor->selectAll();
    change();
    if (focusTwice)
        m_editor->setFocus(Qt::OtherFocusReason);
    // textCursor() returns a copy, so moving it changes nothing on screen until setTextCursor()
    // hands it back. MoveAnchor takes the anchor along, which drops the selection.
    QTextCursor cursor = m_editor->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->setFocus(Qt::OtherFocusReason);
}

void RichTextEditorDialog::slotRichTextChanged()
{
    m_textChangedFlag = true;
}

void RichTextEditorDialog::slotSizeInputActivated(QString size)
{
    bool ok = false;
    const int points = QLocale().toInt(size, &ok);
    // Text that is no whole number leaves the editor alone, such as an empty box or a fractional
    // size like 10.5.
    if (!ok)
        return;
    applyToAll([&] { m_editor->setFontPointSize(points); });
}

void RichTextEditorDialog::slotUpdateActions()
{
    // Loading the controls must not apply anything back to the text.
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    // The search covers descendants at every depth, so the editor and the size box's inner line
    // edit fall silent too.
    for (QWidget *widget : widgets)
        widget->blockSignals(true);

    const QFont font = m_editor->currentCharFormat().font();
    // A weight of 600 checks the button, 500 does not.
    m_boldButton->setChecked(font.weight() > 500);
    m_italicButton->setChecked(font.style() != QFont::StyleNormal);
    m_underlineButton->setChecked(font.underline());

    // A size of 12.0 is written "12" and matches its list entry; 10.5 has no entry and goes into
    // the edit field as it is.
    const QString size = QLocale().toString(font.pointSizeF());
    const int sizeIndex = m_fontSizeBox->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (sizeIndex >= 0)
        m_fontSizeBox->setCurrentIndex(sizeIndex);
    else
        m_fontSizeBox->setEditText(size);
    const int familyIndex = m_fontFamilyBox->findText(font.family(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A family that is not in the list leaves the box on its previous entry, as it cannot be typed
    // into.
    if (familyIndex >= 0)
        m_fontFamilyBox->setCurrentIndex(familyIndex);
    m_colorWidget->setColor(m_editor->textColor());

    for (QWidget *widget : widgets)
        widget->blockSignals(false);
}

void RichTextEditorDialog::setText(const QString &text)
{
    m_editor->load(text);
    // Cleared after loading, since a textChanged raised by load() sets the flag and would pass for
    // an edit by the user.
    m_textChangedFlag = false;
}

void RichTextEditorDialog::setTextCheck(const RichTextEditor::TextCheck &check)
{
    m_editor->setTextCheck(check);
}

void RichTextEditorDialog::accept()
{
    // Typing, too, can take a text past what a project keeps; the user
    // shortens it here, where the text is made, rather than meet it later.
    // What was checked is what is stored.
    RichTextEditor::CheckedText checked = m_editor->checkText();
    // Here and on a refusal the dialog stays open and m_stored keeps its earlier value.
    if (checked.abandoned)
        return;
    if (!checked.refusal.isEmpty()) {
        QuestionAsker::instance()->inform(this, QGuiApplication::applicationDisplayName(), checked.refusal);
        return;
    }
    // Stored before the base class ends exec(), so the result is in place when showModal()
    // returns.
    m_stored = std::move(checked);
    QDialog::accept();
}

QString RichTextEditorDialog::text(Qt::TextFormat format) const
{
    return m_editor->text(format);
}

int RichTextEditorDialog::showModal()
{
    // With everything selected, the first key typed replaces the loaded text.
    m_editor->selectAll();
    m_editor->setFocus(Qt::OtherFocusReason);
    return exec();
}

void RichTextEditorDialog::setDefaultFont(const QFont &font)
{
    m_editor->setDefaultFont(font);
}
