#pragma once
// SIGTERM and SIGINT end a run the way its own end does: the frame loop sees the request between
// frames, the report is written and the store closed, windowed or headless.
namespace app {

/// Catches SIGTERM and SIGINT from now on, in place of SDL's handlers (which only queue a quit
/// event that a headless run never reads). A second signal ends the process at once.
void CatchStopSignals();
/// The signal that asked the run to stop; 0 while none has.
int StopSignal();
/// The name of a stop signal ("SIGTERM", "SIGINT").
const char* StopSignalName(int signal);

}  // namespace app
