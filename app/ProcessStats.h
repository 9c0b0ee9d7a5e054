#pragma once
// What the whole process costs: memory and CPU time, for the report and the endurance runs.

namespace app {

/// Most memory the process has held resident since it started, in megabytes (2^20 bytes).
double PeakResidentMb();
/// Memory the process holds resident now, in megabytes; 0 where the system does not say.
double ResidentMb();
/// CPU seconds the process has used so far, user and system time together.
double CpuSeconds();
/// CPU seconds the calling thread has used so far (the frame loop's own, without helper threads).
double ThreadCpuSeconds();

}  // namespace app
