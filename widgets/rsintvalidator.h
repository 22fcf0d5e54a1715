#pragma once

#include <QIntValidator>

// An integer validator that accepts only complete values inside its range:
// anything else is replaced by the bottom value and refused, never left
// half-typed. Numbers are read and written in the validator's locale.
class RSIntValidator : public QIntValidator
{
public:
    RSIntValidator(double bottom, double top, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
