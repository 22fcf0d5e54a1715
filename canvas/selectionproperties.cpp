/*
 * Words the panel's label once, from the contents given at construction, and forwards the button's
 * click as a signal, removing nothing itself.
 */
#include "selectionproperties.h"

#include "picturecontent.h"

#include <algorithm>

SelectionProperties::SelectionProperties(const QList<AbstractContent *> &contents, QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    // A single item of another kind turns the wording to objects; an empty list passes as all
    // pictures.
    const bool allPictures = std::all_of(contents.cbegin(), contents.cend(),
        [](AbstractContent *content) { return qobject_cast<PictureContent *>(content) != nullptr; });
    const qsizetype count = contents.size();
    cLabel->setText(allPictures ? tr("%L1 pictures selected").arg(count) : tr("%L1 objects selected").arg(count));
    connect(tRemove, &QPushButton::clicked, this, &SelectionProperties::deleteSelection);
}
