/*
 * Creates the form's controls on this widget when it is constructed.
 */
#include "pictureproperties.h"

PictureProperties::PictureProperties(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
}
