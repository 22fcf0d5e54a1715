#pragma once

#include "texttrialrequest.h"

#include <QImage>

#include <memory>

class AbstractScene;
class RichTextEditor;
class TextContent;

// Shows one text after another as the application will, so that what that
// costs can be measured where nothing else waits for it (the trial's own
// process). Each text has two sides:
// - the item's: the text made as a canvas makes it (read from its element,
//   taken by the item its element describes, or by a new item), that is Qt's
//   import and the item's layout, straight or along its curve, at its
//   rectangle; then one paint of it as a canvas view draws it, at 100 % and
//   at the view's largest zoom;
// - the editor's: the item's text loaded into the "Edit Text" dialog's
//   editor at the size of its text area, laid out whole, and painted once.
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
    // its own text before the one it takes): what the canvas holds already,
    // not part of either side.
    void prepare(const TextTrialRequest::Text &text);
    // The item's side: take() and a paint() at 100 % and at the largest
    // zoom.
    void tryItem(const TextTrialRequest::Text &text);
    // The item takes the text: read from its element, or stored.
    void take(const TextTrialRequest::Text &text);
    // What a view at zoom draws of the item, from its top-left corner.
    void paint(double zoom);
    void tryEditor();
    // Lets go of the text's item.
    void finish();

private:
    struct Allowances;
    TextTrialRequest::Display m_display;
    QString m_folder;
    std::unique_ptr<Allowances> m_allowances;
    std::unique_ptr<AbstractScene> m_scene;
    TextContent *m_item = nullptr;
    std::unique_ptr<RichTextEditor> m_editor;
    QImage m_view;
    QImage m_editorView;
};
