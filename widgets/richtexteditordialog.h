#pragma once

#include "richtexteditor.h"

#include <QDialog>

class PixmapButton;
class QColorWidget;
class QComboBox;
class QFontComboBox;

// The modal "Edit Text" dialog of a canvas text item: the editor beside a
// size box, a family box, bold, italic and underline buttons and a colour
// chooser. Every choice styles the whole text; the result is HTML.
class RichTextEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RichTextEditorDialog(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text(Qt::TextFormat format) const;
    int showModal();
    // A hook the caller runs just before showModal(); nothing to do yet.
    void beforeShow() { }
    void setDefaultFont(const QFont &font);
    // See RichTextEditor::setTextCheck: OK keeps the dialog open, and tells
    // why, while the text is refused.
    void setTextCheck(const RichTextEditor::TextCheck &check);
    // The HTML the text is stored as, as the check found it at OK, and the
    // check's reading of it.
    QString storedText() const { return m_stored.html; }
    const RichTextReading &storedReading() const { return m_stored.reading; }

    RichTextEditor *editor() const { return m_editor; }
    bool textChanged() const { return m_textChangedFlag; }

public slots:
    void accept() override;

private slots:
    void slotRichTextChanged();
    void slotUpdateActions();
    void slotSizeInputActivated(QString size);

private:
    PixmapButton *createFormatButton(
        const QString &pixmap, const QString &toolTip, QObject *receiver, const char *slot, QWidget *parent);
    template <typename Change> void applyToAll(Change change, bool focusTwice = false);

    RichTextEditor *m_editor = nullptr;
    QColorWidget *m_colorWidget = nullptr;
    QFontComboBox *m_fontFamilyBox = nullptr;
    QComboBox *m_fontSizeBox = nullptr;
    PixmapButton *m_boldButton = nullptr;
    PixmapButton *m_italicButton = nullptr;
    PixmapButton *m_underlineButton = nullptr;
    bool m_textChangedFlag = false;
    RichTextEditor::CheckedText m_stored;
};
