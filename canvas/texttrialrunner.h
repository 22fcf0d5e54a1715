#pragma once

#include "texttrialrequest.h"

#include <QImage>
#include <QList>
#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class AbstractScene;
class RichTextEditor;
class TextContent;

// Shows one text after another as the application will, so that what that
// costs can be measured where nothing else waits for it (the trial's own
// process). Each text has two sides:
// - the item's: the text made as a canvas makes it (read from its element,
//   taken by the item its element describes, stretched as that item
//   stretches it, or by a new item), that is Qt's import and the item's
//   layout, straight or along its curve, at its rectangle; then a paint of
//   it as a canvas view draws it, at 100 % and at the view's largest zoom
//   (from its corner and, where it is larger than the view, where its
//   glyphs crowd), and whole at the zoom it fits the view at, where that is
//   below 100 %;
// - the editor's: the item's text loaded into the "Edit Text" dialog's
//   editor at the size of its text area, laid out whole, and painted once.
// A text a paste makes is made here first: Qt's import of what the paste
// brings, its insertion into the editor's text (the editor's side), and the
// form the text is stored in; a paste onto a canvas makes a new item's text
// (the item's side).
// The texts of one project are shown under the project's allowances, as an
// open shows them.
class TextTrialRunner
{
public:
    TextTrialRunner(const TextTrialRequest::Display &display, const QString &folder, bool oneProject);
    ~TextTrialRunner();
    TextTrialRunner(const TextTrialRunner &) = delete;
    TextTrialRunner &operator=(const TextTrialRunner &) = delete;

    // Readies the item text replaces (an item's element read as it stands,
    // its own text before the one it takes) and the editor a paste goes
    // into: what the application holds already, not part of either side.
    void prepare(const TextTrialRequest::Text &text);
    // Makes the text a paste makes (the editor's side of an editor's paste,
    // part of the item's of a canvas's); false when it cannot be stored.
    // The item's side then takes storedHtml().
    bool paste(const TextTrialRequest::Text &text);
    const QString &storedHtml() const { return m_stored; }
    // The item's side: take(), a paint() at 100 % and at the largest zoom,
    // and paintWhole().
    void tryItem(const TextTrialRequest::Text &text);
    // The item takes the text: read from its element, or stored.
    void take(const TextTrialRequest::Text &text);
    // What a view at zoom draws of the item: from its top-left corner, and
    // where its glyphs crowd (GlyphDensity).
    void paint(double zoom);
    // What the last paint drew.
    const QImage &lastPaint() const { return m_view; }
    // An item larger than a view at 100 %: what a view draws of it whole,
    // at the zoom it just fits at (a view shows it smaller than 100 % too).
    void paintWhole();
    // The editor's side: the item's text as the editor opens on it. A text
    // tried for its editor alone is first taken as the item's document takes
    // it (Qt's import, without the item's layout; or read by the item from
    // its element), within this side.
    void tryEditor();
    // Lets go of the text's item.
    void finish();

    // The reference text: a short formatted text in the application's and
    // the generic fonts, whose two sides make the workload the trial's
    // budgets are counted in.
    static TextTrialRequest::Text referenceText();
    // Both sides of text, as a trial of it takes them.
    void tryWhole(const TextTrialRequest::Text &text);
    // What both sides of the reference text take this process, in ns of
    // processor time: the middle of runs runs, after one that readies what
    // they use at the first measure. Runs on one quiet core differ by a few
    // percent; on one that other work shares, by half and more, as the other
    // work takes turns with it. A text's seconds take their share of those
    // turns: the middle run is what the same work costs there, where the
    // least would be a lucky moment and make every text dearer. Each run's
    // time goes through spent where given (a slower machine, for tests).
    qint64 measureReference(int runs, const std::function<qint64(qint64 spent)> &spent = nullptr);
    // The processor time this process has taken, in ns.
    static qint64 processorNs();

    // The size of the editor's text area in the "Edit Text" dialog, as this
    // process shows it.
    static QSize editorArea();

private:
    struct Allowances;
    // The editor, made for the first side that needs it.
    RichTextEditor *editor();
    // Paints part of the canvas onto the view's surface.
    void paintPart(const QRectF &part);
    // Whether a view at zoom may show glyphs of the item past the glyph
    // cache, which are drawn as outlines.
    bool showsOutlines(double zoom) const;

    TextTrialRequest::Display m_display;
    QString m_folder;
    std::unique_ptr<Allowances> m_allowances;
    std::unique_ptr<AbstractScene> m_scene;
    TextContent *m_item = nullptr;
    // The item's glyph boxes on the canvas, found at its first paint that
    // needs them.
    std::optional<QList<QRectF>> m_glyphBoxes;
    // The reference text, once a measure has readied it.
    std::optional<TextTrialRequest::Text> m_reference;
    std::unique_ptr<RichTextEditor> m_editor;
    QImage &m_view;
    QString m_stored;
    // The text of a trial of the editor's side alone, or the element it is
    // read from.
    QString m_editorOnly;
    QString m_editorElement;
};
