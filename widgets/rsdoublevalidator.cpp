/*
 * Checks typed text in the validator's locale, counting decimals before the number is converted
 * and compared with the range.
 */
#include "rsdoublevalidator.h"

RSDoubleValidator::RSDoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State RSDoubleValidator::validate(QString &input, int &) const
{
    // Neither converts to a number, so without this clearing the field or typing a leading minus
    // would be refused.
    if (input.isEmpty() || input == QLatin1String("-"))
        return Intermediate;

    const QString point = locale().decimalPoint();
    const qsizetype at = input.indexOf(point);
    // With two decimals allowed, "1.234" leaves 5 - 1 - 1 = 3 and is refused.
    if (at >= 0 && input.size() - at - point.size() > decimals())
        return Invalid;

    bool ok = false;
    const double value = locale().toDouble(input, &ok);
    if (!ok || value < bottom())
        return Invalid;
    return value <= top() ? Acceptable : Invalid;
}
