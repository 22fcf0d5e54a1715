#pragma once

// A restart asked for while the application runs (after a language switch).
// The new process is started only at the very end of main, once this one has
// released its single-instance guard; started earlier, it would find this
// process still running as the primary instance and end at once.
namespace RestartRequest {

void request();
bool isRequested();
// Starts the program again when a restart was requested; call it last.
void startIfRequested();

} // namespace RestartRequest
