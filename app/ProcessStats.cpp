/*
 * Asks the kernel for memory and CPU figures anew on each call, keeping no state between calls,
 * and converts them to megabytes or seconds.
 */
#include "app/ProcessStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace app {
namespace {

constexpr double kBytesPerMb = 1024.0 * 1024.0;

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

}  // namespace

double PeakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0 / kBytesPerMb;  // Linux counts kilobytes
}

double ResidentMb() {
  // statm: total pages, then resident pages.
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  // A file that failed to open fails this read too, so both cases give 0.
  if (!(statm >> total >> resident)) return 0;
  // The count is in pages: with 4096-byte pages, 25600 of them give 100 MB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMb;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace app
