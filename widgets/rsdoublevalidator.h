#pragma once

#include <QDoubleValidator>

// A number validator stricter than Qt's: too many decimals or a value outside
// the range is refused outright rather than left intermediate.
class RSDoubleValidator : public QDoubleValidator
{
public:
    RSDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};
