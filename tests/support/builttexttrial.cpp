// Texts are tried by the trial's program of this build, not by the one an
// installed application would find beside itself.
#include "texttrial.h"

namespace {

const bool named = (TextTrial::setProgram(QStringLiteral(ZT_TEXT_TRIAL_PROGRAM)), true);

} // namespace
