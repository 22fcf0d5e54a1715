#pragma once

// The trial's own process (TextTrial): shows the texts of each request it
// reads from its standard input (its length, 8 bytes big-endian, then the
// request) as the application will (TextTrialRunner), until the input ends,
// and writes, on its standard output, a line as it is ready (with what the
// reference workload took it, the middle of a few runs, once its start-up is
// paid), as it measures the reference again (before a request, once the
// last measure is a while old), as it begins and ends each side of each
// text (with its processor time then), what a paste made (the SHA-256 of
// the HTML stored, or that it cannot be stored), and as it is done with a
// request (a request of no texts only readies it):
//   ready NS REFERENCE-NS
//   reference REFERENCE-NS
//   begin TEXT item|editor NS
//   end TEXT item|editor NS
//   stored|unstored TEXT HASH
//   memory            (its address space ran out)
//   done
// Its command line: the parent's process id, the screen's logical
// resolution and pixel ratio, its width and height, and how many times
// slower than it is to make everything it measures (for tests). It keeps
// to one core, one no other trial process of its parent keeps to where it
// can, dies with its parent, reads no settings and installs no
// translations.
namespace TextTrialChild {

int main(int argc, char **argv);

} // namespace TextTrialChild
