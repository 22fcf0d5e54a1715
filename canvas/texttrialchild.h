#pragma once

// The trial's own process (TextTrial): shows the texts of each request it
// reads from its standard input (its length, 8 bytes big-endian, then the
// request) as the application will (TextTrialRunner), until the input ends,
// and writes, on its standard output, a line as it is ready, as it begins
// and ends each side of each text, with its processor time then, and as it
// is done with a request:
//   ready NS
//   begin TEXT item|editor NS
//   end TEXT item|editor NS
//   memory            (its address space ran out)
//   done
// Its command line: the parent's process id, the screen's logical
// resolution and pixel ratio, and its width and height. It dies with its
// parent, reads no settings and installs no translations.
namespace TextTrialChild {

int main(int argc, char **argv);

} // namespace TextTrialChild
