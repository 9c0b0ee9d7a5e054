// Stopping and sharing the store, measured on the game's binary.
//
// StopSoak: 100 headless matches stopped by SIGTERM at random moments (0 to 2.5 s after the start,
// so some fall in the start-up, some in play), one store for all of them. After each run the store
// must pass SQLite's integrity check with nothing kept aside, and the report must be whole and name
// the signal. Prints the time from the signal to the end of the process for each run.
//
// StoreLockStall: a whole autoplay match while another process holds the store's lock (taken
// before the game starts) or keeps trying to take it (from after the game has opened the store);
// prints the longest frame of each beside a match with no other process.
//
//   build/bench/stop_soak_bench                          (about three minutes)
//   BRENVOLT_GAME=other/brenvolt build/bench/stop_soak_bench   (the same on another build)
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's binary: the one built beside the benchmark, or BRENVOLT_GAME to measure another build.
const char* Binary() {
  const char* other = std::getenv("BRENVOLT_GAME");
  return other ? other : BRENVOLT_BINARY;
}

pid_t StartGame(const std::vector<std::string>& args, const fs::path& output) {
  const char* binary = Binary();
  std::fflush(nullptr);  // else the child writes out the parent's buffered lines again
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (std::freopen(output.c_str(), "w", stdout) == nullptr || std::freopen(output.c_str(), "a", stderr) == nullptr) {
    _exit(127);
  }
  std::vector<char*> argv{const_cast<char*>(binary)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(binary, argv.data());
  _exit(127);
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// "ok" when SQLite finds the file sound and holding the game's table.
std::string CheckStore(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT (SELECT group_concat(integrity_check) FROM pragma_integrity_check) || ' ' || "
                       "(SELECT count(*) FROM store WHERE key = 'Total_Coins')", -1, &statement, nullptr);
    if (statement && sqlite3_step(statement) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      verdict = verdict == "ok 1" ? "ok" : verdict;
    } else {
      verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return verdict;
}

bool AnyKeptAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  }
  return false;
}

void StopSoak(benchmark::State& state) {
  const auto runs = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() / ("brenvolt-stop-soak-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  const fs::path store = folder / "store.db", report = folder / "report.json", output = folder / "output.txt";
  std::mt19937 random(20251230);
  std::uniform_int_distribution<int> moment(0, 2500);
  std::vector<double> endMs;
  int whole = 0, intact = 0, exitedZero = 0;
  for (auto _ : state) {
    for (int run = 0; run < runs; ++run) {
      fs::remove(report);
      const pid_t game = StartGame({"--headless", "--scene", "Football_Match", "--autoplay", "--seconds", "3600",
                                    "--pref", "Total_Coins=i:" + std::to_string(run), "--store", store.string(),
                                    "--report", report.string()},
                                   output);
      const int after = moment(random);
      std::this_thread::sleep_for(std::chrono::milliseconds(after));
      const auto signalled = Clock::now();
      kill(game, SIGTERM);
      const int status = Wait(game);
      endMs.push_back(MillisecondsBetween(signalled, Clock::now()));
      const std::string text = ReadFile(report);
      const bool reportWhole = text.find("\"stopped_by\": \"SIGTERM\"") != std::string::npos &&
                               text.find("\"realtime\"") != std::string::npos && text.ends_with("}\n");
      const std::string verdict = CheckStore(store);
      const bool storeIntact = verdict == "ok" && !AnyKeptAside(folder);
      whole += reportWhole ? 1 : 0;
      intact += storeIntact ? 1 : 0;
      exitedZero += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
      std::printf("run %3d  signal at %4d ms  ended %6.1f ms later  exit %s  report %s  store %s\n", run + 1, after,
                  endMs.back(), WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)).c_str() : "by signal",
                  reportWhole ? "whole" : "MISSING", storeIntact ? "intact" : verdict.c_str());
    }
  }
  fs::remove_all(folder);
  std::sort(endMs.begin(), endMs.end());
  std::printf("%d of %d runs: exit 0; %d whole reports; %d intact stores\n", exitedZero, runs, whole, intact);
  std::printf("signal to end: median %.1f ms, 99th %.1f ms, longest %.1f ms\n", endMs[endMs.size() / 2],
              endMs[endMs.size() * 99 / 100], endMs.back());
  state.counters["whole_reports"] = whole;
  state.counters["intact_stores"] = intact;
  state.counters["end_ms_longest"] = endMs.back();
  state.counters["end_ms_median"] = endMs[endMs.size() / 2];
}
BENCHMARK(StopSoak)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

// The longest frame in a report ("frame_ms": {..., "max": X}).
double LongestFrame(const std::string& report) {
  const size_t frames = report.find("\"frame_ms\"");
  const size_t at = frames == std::string::npos ? frames : report.find("\"max\": ", frames);
  return at == std::string::npos ? -1 : std::stod(report.substr(at + 7));
}

enum class Holder { None, Before, During };

// A whole match; returns its longest frame in milliseconds.
double MatchWithHolder(const fs::path& folder, Holder holder) {
  const fs::path store = folder / "store.db", report = folder / "report.json";
  fs::remove(report);
  // The store exists first, as a player's does.
  Wait(StartGame({"--headless", "--seconds", "0.1", "--store", store.string()}, folder / "first.txt"));
  sqlite3* other = nullptr;
  sqlite3_open(store.c_str(), &other);
  sqlite3_busy_timeout(other, 50);
  if (holder == Holder::Before) sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  const pid_t game = StartGame({"--headless", "--scene", "Football_Match", "--autoplay", "--seed", "1",
                                "--until-end", "--store", store.string(), "--report", report.string()},
                               folder / "output.txt");
  std::atomic<bool> done = false;
  std::thread seeker([&] {
    // From the moment the game plays, tries again and again to take the lock, holding it for a
    // second whenever it gets it.
    while (holder == Holder::During && !done && ReadFile(folder / "output.txt").find("Scene loaded") == std::string::npos) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    while (holder == Holder::During && !done) {
      if (sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
      }
    }
  });
  Wait(game);
  done = true;
  seeker.join();
  if (holder == Holder::Before) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  return LongestFrame(ReadFile(report));
}

void StoreLockStall(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("brenvolt-lock-stall-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  double none = 0, before = 0, during = 0;
  for (auto _ : state) {
    none = MatchWithHolder(folder, Holder::None);
    before = MatchWithHolder(folder, Holder::Before);
    during = MatchWithHolder(folder, Holder::During);
  }
  fs::remove_all(folder);
  std::printf("longest frame of a whole match: %.2f ms alone, %.2f ms with the lock held from before the start, "
              "%.2f ms with another process seeking it throughout\n", none, before, during);
  state.counters["longest_frame_ms_alone"] = none;
  state.counters["longest_frame_ms_lock_held"] = before;
  state.counters["longest_frame_ms_lock_sought"] = during;
}
BENCHMARK(StoreLockStall)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
