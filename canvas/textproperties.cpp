/*
 * Builds the section's widgets from its Designer form.
 */
#include "textproperties.h"

TextProperties::TextProperties(QWidget *parent)
    : QWidget(parent)
{
    // Inherited widget pointers are uninitialised until this runs.
    setupUi(this);
}
