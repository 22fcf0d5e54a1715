#include "rsintvalidator.h"

RSIntValidator::RSIntValidator(double bottom, double top, QObject *parent)
    : QIntValidator(int(bottom), int(top), parent)
{
}

QValidator::State RSIntValidator::validate(QString &input, int &) const
{
    // Text that is not a whole number, or does not fit an int, counts as 0.
    const int value = locale().toInt(input);
    if (value >= bottom() && value <= top())
        return Acceptable;
    input = locale().toString(bottom());
    return Invalid;
}

void RSIntValidator::fixup(QString &input) const
{
    input = locale().toString(bottom());
}
