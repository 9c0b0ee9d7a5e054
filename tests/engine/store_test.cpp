#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Store.h"
#include "tests/tools/StoreWrites.h"

namespace {

// Becomes one of the test's helper programs, in a forked child. A build for another CPU runs it
// through its emulator: a process under qemu-user cannot start another program of its CPU itself.
[[noreturn]] void ExecHelper(const char* program, const std::vector<std::string>& args) {
  std::vector<const char*> argv;
#ifdef BRENVOLT_EMULATOR
  argv.push_back(BRENVOLT_EMULATOR);
#endif
  argv.push_back(program);
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  execvp(argv[0], const_cast<char* const*>(argv.data()));
  _exit(127);
}

namespace fs = std::filesystem;
using engine::Log;
using engine::Store;

// A private folder per test; the store is closed and emptied afterwards so tests stay apart.
class StoreTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string name = "brenvolt_store_" + CurrentTestName() + "_" + std::to_string(getpid());
    folder = fs::path(testing::TempDir()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = (folder / "brenvolt.db").string();
    Log::SetCapture(100);
  }
  void TearDown() override {
    Store::Close();
    Store::DeleteAll();
    Log::SetCapture(0);
    fs::remove_all(folder);
  }
  static std::string CurrentTestName() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
  }
  void Reopen() {
    Store::Close();
    ASSERT_TRUE(Store::Open(file));
  }

  fs::path folder;
  std::string file;
};

TEST_F(StoreTest, ValuesOfEachKindSurviveReopening) {
  ASSERT_TRUE(Store::Open(file));
  Store::SetInt("Total_Coins", 300);
  Store::SetInt("Lowest", INT_MIN);
  Store::SetInt("Highest", INT_MAX);
  Store::SetFloat("Music", 0.1f);
  Store::SetFloat("Sound", -2.5e-8f);
  Store::SetString("Local", "España ⚽");
  Store::SetString("Empty", "");
  Store::SetString("Changed", "text first");
  Store::SetInt("Changed", 7);  // A write of another kind replaces the value.
  Store::SetInt("Gone", 1);
  Store::DeleteKey("Gone");
  Reopen();

  EXPECT_EQ(Store::GetInt("Total_Coins"), 300);
  EXPECT_EQ(Store::GetInt("Lowest"), INT_MIN);
  EXPECT_EQ(Store::GetInt("Highest"), INT_MAX);
  EXPECT_EQ(Store::GetFloat("Music"), 0.1f);
  EXPECT_EQ(Store::GetFloat("Sound"), -2.5e-8f);
  EXPECT_EQ(Store::GetString("Local"), "España ⚽");
  EXPECT_TRUE(Store::HasKey("Empty"));
  EXPECT_EQ(Store::GetString("Empty", "default"), "");
  EXPECT_EQ(Store::GetInt("Changed"), 7);
  EXPECT_EQ(Store::GetString("Changed", "none"), "none");
  EXPECT_FALSE(Store::HasKey("Gone"));

  Store::DeleteAll();
  Reopen();
  EXPECT_TRUE(Store::All().empty());
}

TEST_F(StoreTest, ANotANumberFloatReadsBackAsNotANumber) {
  ASSERT_TRUE(Store::Open(file));
  Store::SetFloat("Broken", NAN);
  Reopen();
  ASSERT_TRUE(Store::HasKey("Broken"));
  EXPECT_TRUE(std::isnan(Store::GetFloat("Broken", 1)));
}

TEST_F(StoreTest, AnOpenedFileIsWrittenAheadWithFullSync) {
  EXPECT_FALSE(Store::IsDurable());
  ASSERT_TRUE(Store::Open(file));
  EXPECT_TRUE(Store::IsDurable());
  Reopen();
  EXPECT_TRUE(Store::IsDurable());
  Store::Close();
  EXPECT_FALSE(Store::IsDurable());
}

TEST_F(StoreTest, ReadsOfAnotherKindOrAnAbsentKeyGiveTheDefault) {
  ASSERT_TRUE(Store::Open(file));
  Store::SetInt("int", 5);
  Store::SetFloat("float", 0.5f);
  Store::SetString("text", "Hard");
  for (const char* key : {"int", "float", "text", "absent"}) {
    SCOPED_TRACE(key);
    const std::string_view name = key;
    EXPECT_EQ(Store::GetInt(key, -1), name == "int" ? 5 : -1);
    EXPECT_EQ(Store::GetFloat(key, -1.0f), name == "float" ? 0.5f : -1.0f);
    EXPECT_EQ(Store::GetString(key, "default"), name == "text" ? "Hard" : "default");
    EXPECT_EQ(Store::HasKey(key), name != "absent");
  }
  EXPECT_EQ(Store::GetInt("absent"), 0);
  EXPECT_EQ(Store::GetFloat("absent"), 0.0f);
  EXPECT_EQ(Store::GetString("absent"), "");
  const std::string log = Log::Captured();
  EXPECT_NE(log.find("Store: \"text\" holds a text where an integer is read; using the default -1"), std::string::npos)
      << log;
  EXPECT_NE(log.find("Store: \"int\" holds an integer where a text is read; using the default \"default\""),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("\"absent\""), std::string::npos) << "an absent key is no fault: " << log;
}

TEST_F(StoreTest, KeysAndTextsThatLookLikeSqlAreStoredAsTheyAre) {
  const std::vector<std::string> keys = {
      "'; DROP TABLE store; --", "\" OR 1=1 --", "Robert'); DELETE FROM store; --", "a;b;c", "100%_done",
      "Stadium3", "line\nbreak", "it's",
  };
  ASSERT_TRUE(Store::Open(file));
  for (const std::string& key : keys) Store::SetString(key, key + "'); DROP TABLE store; --");
  Reopen();

  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  const auto all = Store::All();
  ASSERT_EQ(all.size(), keys.size());
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].first, sorted[i]);
    EXPECT_EQ(std::get<std::string>(all[i].second), sorted[i] + "'); DROP TABLE store; --");
  }
}

TEST_F(StoreTest, WritesAfterCloseStayInMemoryOnly) {
  ASSERT_TRUE(Store::Open(file));
  Store::SetInt("Kept", 1);
  Store::Close();
  EXPECT_FALSE(Store::IsOpen());
  EXPECT_EQ(Store::GetInt("Kept"), 1);
  Store::SetInt("Lost", 2);
  EXPECT_EQ(Store::GetInt("Lost"), 2);

  ASSERT_TRUE(Store::Open(file));
  EXPECT_EQ(Store::GetInt("Kept"), 1);
  EXPECT_FALSE(Store::HasKey("Lost"));
}

// The store writer run on a pipe and killed with SIGKILL a while after its first saved change.
struct KilledWriter {
  long acknowledged = 0;  ///< changes from the first whose lines came out before the kill
  int status = 0;         ///< as waitpid gives it
};

// Reads what the writer prints until the deadline, the end of its output, or (when asked) the end
// of its first line.
void ReadUntil(int fd, std::chrono::steady_clock::time_point deadline, std::string& text, bool firstLine = false) {
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return;
    text.append(buffer, static_cast<size_t>(got));
    if (firstLine && text.find('\n') != std::string::npos) return;
  }
}

// The writer makes its changes group at a time, each group in one store transaction.
KilledWriter RunWriterAndKill(const std::string& file, long first, std::chrono::milliseconds delay, long group = 1) {
  KilledWriter result;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe";
    return result;
  }
  const std::string firstText = std::to_string(first), groupText = std::to_string(group);
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "no fork";
    close(out[0]);
    close(out[1]);
    return result;
  }
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that stops early leaves no writer behind.
    dup2(out[1], STDOUT_FILENO);
    ExecHelper(BRENVOLT_STORE_WRITER, {file, firstText, groupText});
  }
  close(out[1]);
  // The delay counts from the first saved change, not from the start: a loaded machine may take
  // longer than the delay just to start the writer, and the kill must come while it writes.
  std::string text;
  ReadUntil(out[0], std::chrono::steady_clock::now() + std::chrono::seconds(30), text, true);
  ReadUntil(out[0], std::chrono::steady_clock::now() + delay, text);
  kill(pid, SIGKILL);
  ReadUntil(out[0], std::chrono::steady_clock::time_point::max(), text);  // what was written before the kill
  close(out[0]);
  waitpid(pid, &result.status, 0);
  std::istringstream lines(text);
  for (long n; lines >> n; ++result.acknowledged) {
    if (n != first + result.acknowledged) ADD_FAILURE() << "acknowledged " << n << " out of turn";
  }
  return result;
}

void Record(const store_writes::Change& change, std::map<std::string, Store::Value>& values) {
  if (change.value) {
    values[change.key] = *change.value;
  } else {
    values.erase(change.key);
  }
}

TEST_F(StoreTest, EverySavedChangeSurvivesAKillAtAnyMoment) {
  std::mt19937 random(20251230);
  std::uniform_int_distribution<int> delayMs(0, 60);
  std::map<std::string, Store::Value> saved;
  long next = 0;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + " from change " + std::to_string(next));
    const KilledWriter writer = RunWriterAndKill(file, next, std::chrono::milliseconds(delayMs(random)));
    ASSERT_TRUE(WIFSIGNALED(writer.status) && WTERMSIG(writer.status) == SIGKILL) << "status " << writer.status;
    ASSERT_GT(writer.acknowledged, 0) << "the writer saved nothing";
    for (long n = next; n < next + writer.acknowledged; ++n) Record(store_writes::Nth(n), saved);
    // The change being made when the kill came is either wholly there or not at all.
    std::map<std::string, Store::Value> withInFlight = saved;
    Record(store_writes::Nth(next + writer.acknowledged), withInFlight);

    ASSERT_TRUE(Store::Open(file));
    ASSERT_EQ(Log::Captured().find("kept it aside"), std::string::npos) << "a kill is no damage: " << Log::Captured();
    const auto all = Store::All();
    const std::map<std::string, Store::Value> reopened(all.begin(), all.end());
    ASSERT_THAT(reopened, testing::AnyOf(testing::Eq(saved), testing::Eq(withInFlight)));
    saved = reopened;
    Store::Close();
    next += writer.acknowledged + 1;
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
  }
}

// A player's action that changes several keys is one group: killed at any moment, the store holds
// every change of the group or none of it.
TEST_F(StoreTest, EveryGroupOfChangesSurvivesAKillWholeOrNotAtAll) {
  constexpr long kGroup = 6;
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> delayMs(0, 60);
  std::map<std::string, Store::Value> saved;
  long next = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + " from change " + std::to_string(next));
    const KilledWriter writer = RunWriterAndKill(file, next, std::chrono::milliseconds(delayMs(random)), kGroup);
    ASSERT_TRUE(WIFSIGNALED(writer.status) && WTERMSIG(writer.status) == SIGKILL) << "status " << writer.status;
    ASSERT_GT(writer.acknowledged, 0) << "the writer saved nothing";
    ASSERT_EQ(writer.acknowledged % kGroup, 0) << "a group is acknowledged whole";
    for (long n = next; n < next + writer.acknowledged; ++n) Record(store_writes::Nth(n), saved);
    std::map<std::string, Store::Value> withInFlight = saved;
    for (long n = next + writer.acknowledged; n < next + writer.acknowledged + kGroup; ++n) {
      Record(store_writes::Nth(n), withInFlight);
    }

    ASSERT_TRUE(Store::Open(file));
    const auto all = Store::All();
    const std::map<std::string, Store::Value> reopened(all.begin(), all.end());
    ASSERT_THAT(reopened, testing::AnyOf(testing::Eq(saved), testing::Eq(withInFlight))) << "half a group saved";
    saved = reopened;
    Store::Close();
    next += writer.acknowledged + kGroup;
  }
}

TEST_F(StoreTest, AFolderThatCannotHoldAFileKeepsValuesInMemory) {
  std::ofstream(folder / "plain") << "a file, not a folder";
  const std::string inside = (folder / "plain" / "brenvolt.db").string();
  EXPECT_FALSE(Store::Open(inside));
  EXPECT_FALSE(Store::IsOpen());
  EXPECT_NE(Log::Captured().find("values are kept in memory for this run"), std::string::npos) << Log::Captured();
  Store::SetString("Local", "Italy");
  EXPECT_EQ(Store::GetString("Local"), "Italy");
}

TEST_F(StoreTest, AFolderAtThePathIsRefusedAndNeverMoved) {
  fs::create_directories(fs::path(file) / "inside");
  EXPECT_FALSE(Store::Open(file));
  EXPECT_NE(Log::Captured().find("Store: " + file + " is a folder, not a store file"), std::string::npos)
      << Log::Captured();
  EXPECT_TRUE(fs::is_directory(fs::path(file) / "inside"));
  EXPECT_FALSE(fs::exists(file + ".damaged-1"));
  Store::SetInt("Total_Coins", 40);
  EXPECT_EQ(Store::GetInt("Total_Coins"), 40);
}

// A sound store that this process cannot open for a while: the file must stay where it is, whole.
TEST_F(StoreTest, AHealthyStoreThatCannotBeOpenedIsLeftUntouched) {
  ASSERT_TRUE(Store::Open(file));
  Store::SetInt("Total_Coins", 1000);
  Store::Close();
  // The write-ahead log cannot be made while a folder stands in its place: SQLite cannot open the
  // store, though the file itself is sound (permissions would do the same, but not for root).
  fs::create_directories(file + "-wal");
  const bool opened = Store::Open(file);
  fs::remove(file + "-wal");
  EXPECT_FALSE(opened);
  EXPECT_NE(Log::Captured().find("the file is left as it is"), std::string::npos) << Log::Captured();
  EXPECT_FALSE(fs::exists(file + ".damaged-1"));
  Reopen();
  EXPECT_EQ(Store::GetInt("Total_Coins"), 1000);
}

// Another program with the store file open (tests/tools/store_holder, as a backup tool or the
// sqlite3 shell would have it), holding a read transaction or the write lock until released.
class OtherProgram {
 public:
  OtherProgram(const std::string& file, const char* mode) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      ExecHelper(BRENVOLT_STORE_HOLDER, {file, mode});
    }
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    std::string text;
    ReadUntil(out[0], std::chrono::steady_clock::now() + std::chrono::seconds(30), text, true);
    close(out[0]);
    holding_ = text == "holding\n";
  }
  ~OtherProgram() { Release(); }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;

  bool holding() const { return holding_; }
  pid_t pid() const { return pid_; }
  /// Lets go of the file and waits for the program to end.
  void Release() {
    if (input_ < 0) return;
    close(input_);
    input_ = -1;
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  bool holding_ = false;
};

// What the file itself holds under the key, as SQLite quotes it ("" when absent), read through a
// connection of its own.
std::string InFile(const std::string& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT quote(value) FROM store WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// A backup tool or the sqlite3 shell reading the store when the game starts: the game reads the
// player's values, saves every change at once, and blames nobody.
TEST_F(StoreTest, AProgramReadingTheStoreCostsThePlayerNothing) {
  ASSERT_TRUE(Store::Open(file));
  Store::SetInt("Total_Coins", 4242);
  Store::Close();
  OtherProgram reader(file, "read");
  ASSERT_TRUE(reader.holding());

  ASSERT_TRUE(Store::Open(file));
  EXPECT_EQ(Store::GetInt("Total_Coins"), 4242);
  Store::SetInt("Total_Coins", 4742);
  Store::SetString("Local", "Italy");
  EXPECT_EQ(InFile(file, "Total_Coins"), "4742");
  EXPECT_EQ(InFile(file, "Local"), "'Italy'");
  Store::Close();
  for (const char* blame : {"could not", "another copy", "locked by", "cannot use"}) {
    EXPECT_EQ(Log::Captured().find(blame), std::string::npos) << Log::Captured();
  }
  reader.Release();
  Reopen();
  EXPECT_EQ(Store::GetInt("Total_Coins"), 4742);
}

// Another program in the middle of a write keeps a group of changes out of the file: none of it
// is saved, the log names the program, the values hold in memory, and the next change saves the
// whole group with it once the program has let go.
TEST_F(StoreTest, ChangesAnotherProgramKeepsOutAreSavedWholeOnceItLetsGo) {
  ASSERT_TRUE(Store::Open(file));
  Store::SetInt("Total_Coins", 2000);
  OtherProgram writer(file, "write");
  ASSERT_TRUE(writer.holding());
  {
    Store::Transaction purchase;
    Store::SetInt("Stadium2", 1);
    Store::SetInt("Total_Coins", 500);
  }
  EXPECT_EQ(Store::GetInt("Stadium2"), 1);
  EXPECT_EQ(Store::GetInt("Total_Coins"), 500);
  EXPECT_EQ(InFile(file, "Stadium2"), "");
  EXPECT_EQ(InFile(file, "Total_Coins"), "2000");
  const std::string refusal = "Store: could not save \"Stadium2\", \"Total_Coins\" to the file";
  EXPECT_NE(Log::Captured().find(refusal), std::string::npos) << Log::Captured();
  EXPECT_NE(Log::Captured().find("held by process " + std::to_string(writer.pid()) + " (store_holder)"),
            std::string::npos)
      << Log::Captured();

  writer.Release();
  Store::SetInt("Goals", 1);
  EXPECT_EQ(InFile(file, "Stadium2"), "1");
  EXPECT_EQ(InFile(file, "Total_Coins"), "500");
  EXPECT_EQ(InFile(file, "Goals"), "1");
  EXPECT_NE(Log::Captured().find("saved the changes that waited"), std::string::npos) << Log::Captured();
}

// Closing gives another program a bounded while to let go: a change that waited is saved when it
// does in time, and named in the log as lost when it does not.
TEST_F(StoreTest, ClosingWaitsABoundedTimeForTheFile) {
  ASSERT_TRUE(Store::Open(file));
  {
    OtherProgram writer(file, "write");
    ASSERT_TRUE(writer.holding());
    Store::SetInt("Total_Coins", 300);
    EXPECT_EQ(InFile(file, "Total_Coins"), "");
    std::thread later([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      writer.Release();
    });
    Store::Close();
    later.join();
  }
  EXPECT_EQ(InFile(file, "Total_Coins"), "300");

  ASSERT_TRUE(Store::Open(file));
  OtherProgram writer(file, "write");
  ASSERT_TRUE(writer.holding());
  Store::SetInt("Goals", 7);
  Store::Close();
  EXPECT_NE(Log::Captured().find("Store: closed " + file + " without saving \"Goals\""), std::string::npos)
      << Log::Captured();
  writer.Release();
  EXPECT_EQ(InFile(file, "Goals"), "");
  EXPECT_EQ(InFile(file, "Total_Coins"), "300");
}

// Writers started together on a new file: one takes the store, the others are told and save
// nothing, so none overwrites another's values.
TEST_F(StoreTest, OneCopyAtATimeTakesTheStore) {
  constexpr int kWriters = 4;
  struct Writer {
    pid_t pid = -1;
    int out = -1;
    std::string text;
    int status = 0;
  };
  Writer writers[kWriters];
  for (Writer& w : writers) {
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    w.pid = fork();
    ASSERT_GE(w.pid, 0);
    if (w.pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(pipeEnds[1], STDOUT_FILENO);
      ExecHelper(BRENVOLT_STORE_WRITER, {file, "0"});
    }
    close(pipeEnds[1]);
    w.out = pipeEnds[0];
  }
  // Each writer either fails to open (and exits by itself) or saves its first change.
  for (Writer& w : writers) ReadUntil(w.out, std::chrono::steady_clock::now() + std::chrono::seconds(30), w.text, true);
  const Writer* owner = nullptr;
  for (Writer& w : writers) {
    kill(w.pid, SIGKILL);
    ReadUntil(w.out, std::chrono::steady_clock::time_point::max(), w.text);  // what was saved before the kill
    waitpid(w.pid, &w.status, 0);
    close(w.out);
    if (w.text.empty()) {
      EXPECT_TRUE(WIFEXITED(w.status) && WEXITSTATUS(w.status) == 1) << "status " << w.status;
    } else {
      EXPECT_EQ(owner, nullptr) << "two copies took the store";
      owner = &w;
    }
  }
  ASSERT_NE(owner, nullptr) << "no copy took the store";
  // The owner went on writing while the others gave up, so the store holds its changes up to the
  // kill, the one in flight wholly or not at all; the others left nothing of theirs.
  std::map<std::string, Store::Value> saved;
  long acknowledged = 0;
  std::istringstream lines(owner->text);
  for (long n; lines >> n; ++acknowledged) Record(store_writes::Nth(n), saved);
  std::map<std::string, Store::Value> withInFlight = saved;
  Record(store_writes::Nth(acknowledged), withInFlight);
  ASSERT_TRUE(Store::Open(file));
  const auto all = Store::All();
  const std::map<std::string, Store::Value> reopened(all.begin(), all.end());
  EXPECT_THAT(reopened, testing::AnyOf(testing::Eq(saved), testing::Eq(withInFlight)));
}

// Ways a store file can be unusable; each must be kept aside and replaced by a fresh store.
struct Damage {
  const char* name;
  void (*make)(const std::string& path);
};

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void SqliteExec(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

const Damage kDamages[] = {
    {"RandomBytes",
     [](const std::string& path) {
       std::string bytes;
       for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
       WriteBytes(path, bytes);
     }},
    {"TruncatedDatabase",
     [](const std::string& path) {
       ASSERT_TRUE(Store::Open(path));
       for (int i = 0; i < 400; ++i) Store::SetString("Key" + std::to_string(i), std::string(100, 'x'));
       Store::Close();
       Store::DeleteAll();
       fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"TableWithOtherColumns",
     [](const std::string& path) { SqliteExec(path, "CREATE TABLE store (name TEXT, amount INTEGER)"); }},
    {"AnotherProgramsDatabase",
     [](const std::string& path) { SqliteExec(path, "CREATE TABLE scores (player TEXT, points INTEGER)"); }},
};

class StoreDamageTest : public StoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(StoreDamageTest, IsKeptAsideAndPlayGoesOnWithAFreshStore) {
  fs::create_directories(file + ".damaged-1");  // Taken already: the next free number is used.
  GetParam().make(file);
  Log::SetCapture(100);

  ASSERT_TRUE(Store::Open(file));
  const std::string aside = file + ".damaged-2";
  EXPECT_TRUE(fs::exists(aside));
  EXPECT_NE(Log::Captured().find("kept it aside as " + aside), std::string::npos) << Log::Captured();
  EXPECT_TRUE(Store::All().empty());

  Store::SetInt("Total_Coins", 500);
  Reopen();
  EXPECT_EQ(Store::GetInt("Total_Coins"), 500);
  EXPECT_FALSE(fs::exists(file + ".damaged-3"));
}

INSTANTIATE_TEST_SUITE_P(Files, StoreDamageTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST_F(StoreTest, RowsNoWriterOfOursMakesAreSkippedAndTheRestKept) {
  ASSERT_TRUE(Store::Open(file));
  Store::SetInt("Total_Coins", 300);
  Store::Close();
  SqliteExec(file,
             "INSERT INTO store VALUES ('TimeMatch', 'int', 'five'), ('Goals', 'int', 4294967296),"
             "('Music', 'float', 'loud'), ('Local', 'text', 12), ('Stadium', 'colour', 'Day'),"
             "('Visit', 'text', 'Brazil')");

  ASSERT_TRUE(Store::Open(file));
  EXPECT_EQ(Store::GetInt("Total_Coins"), 300);
  EXPECT_EQ(Store::GetString("Visit"), "Brazil");
  const std::string log = Log::Captured();
  for (const char* key : {"TimeMatch", "Goals", "Music", "Local", "Stadium"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Store::HasKey(key));
    EXPECT_NE(log.find("Store: skipped the unreadable value of \"" + std::string(key) + "\""), std::string::npos)
        << log;
  }
  EXPECT_FALSE(fs::exists(file + ".damaged-1")) << "a sound file with odd rows is no damaged file";
}

// Store tables a hand has edited, each with the player's coins in it: the game reads what it can,
// rebuilds the table in its own shape (later writes then reach the file), and keeps the old table
// beside it only when it holds something the new one cannot.
struct EditedTable {
  const char* name;
  const char* sql;
  bool keptAside;
};

const EditedTable kEditedTables[] = {
    {"AnExtraColumn",
     "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value, note TEXT);"
     "INSERT INTO store VALUES ('Total_Coins', 'int', 4242, 'my savings'), ('Local', 'text', 'Italy', NULL)",
     true},
    {"NoPrimaryKey",
     "CREATE TABLE store (key TEXT, kind TEXT, value);"
     "INSERT INTO store VALUES ('Total_Coins', 'int', 4242), ('Local', 'text', 'Italy')",
     false},
    {"NoPrimaryKeyAndAKeyTwice",  // The later row is the later write.
     "CREATE TABLE store (key TEXT, kind TEXT, value);"
     "INSERT INTO store VALUES ('Total_Coins', 'int', 100), ('Local', 'text', 'Italy'), ('Total_Coins', 'int', 4242)",
     true},
    {"ColumnsInAnotherOrderAndARowWithoutAKey",
     "CREATE TABLE store (value, kind TEXT, key TEXT);"
     "INSERT INTO store VALUES (4242, 'int', 'Total_Coins'), ('Italy', 'text', 'Local'), (5, 'int', NULL)",
     true},
};

void PrintTo(const EditedTable& table, std::ostream* out) { *out << table.name; }

class StoreEditedTableTest : public StoreTest, public testing::WithParamInterface<EditedTable> {};

TEST_P(StoreEditedTableTest, IsReadAndRebuiltInTheGamesShape) {
  SqliteExec(file, GetParam().sql);
  ASSERT_TRUE(Store::Open(file));
  EXPECT_EQ(Store::GetInt("Total_Coins"), 4242);
  EXPECT_EQ(Store::GetString("Local"), "Italy");
  EXPECT_FALSE(fs::exists(file + ".damaged-1")) << "a readable table is no damaged file";
  EXPECT_NE(Log::Captured().find("rebuilt it with every value it held"), std::string::npos) << Log::Captured();
  Store::SetInt("Total_Coins", 4742);
  Store::SetString("Visit", "Germany");
  Store::Close();

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  std::string tables;
  sqlite3_exec(
      db, "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name)",
      [](void* out, int, char** row, char**) {
        *static_cast<std::string*>(out) = row[0] ? row[0] : "";
        return 0;
      },
      &tables, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(tables, GetParam().keptAside ? "store store_set_aside_1" : "store");

  Log::SetCapture(100);
  Reopen();
  EXPECT_EQ(Store::GetInt("Total_Coins"), 4742);
  EXPECT_EQ(Store::GetString("Visit"), "Germany");
  EXPECT_EQ(Store::GetString("Local"), "Italy");
  EXPECT_EQ(Log::Captured().find("rebuilt"), std::string::npos) << "rebuilt once: " << Log::Captured();
}

INSTANTIATE_TEST_SUITE_P(Tables, StoreEditedTableTest, testing::ValuesIn(kEditedTables),
                         [](const testing::TestParamInfo<EditedTable>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(StoreTest, AFreshStoreTakesNothingFromTheDamagedFilesLog) {
  // A crash leaves rows in the write-ahead log; then the main file's header is overwritten.
  const std::string crashed = (folder / "crashed.db").string();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(crashed.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
               "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
               "PRAGMA wal_checkpoint(TRUNCATE); INSERT INTO store VALUES ('Old', 'int', 1);",
               nullptr, nullptr, nullptr);
  fs::copy_file(crashed, file);
  fs::copy_file(crashed + "-wal", file + "-wal");
  sqlite3_close(db);
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary) << std::string(16, 'z');

  ASSERT_TRUE(Store::Open(file));
  EXPECT_TRUE(fs::exists(file + ".damaged-1"));
  EXPECT_FALSE(Store::HasKey("Old"));
  Store::SetString("Visit", "Germany");
  Reopen();
  EXPECT_EQ(Store::GetString("Visit"), "Germany");
  EXPECT_FALSE(Store::HasKey("Old"));
}

// Environment variables set for one test and put back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(StoreTest, DataFolderFollowsXdgDataHomeElseHome) {
  const std::string xdg = (folder / "xdg").string();
  const std::string home = (folder / "home").string();
  struct Case {
    std::optional<std::string> xdgDataHome;
    std::string expected;
  };
  const Case cases[] = {
      {xdg, xdg + "/brenvolt"},
      {std::nullopt, home + "/.local/share/brenvolt"},
      {"", home + "/.local/share/brenvolt"},
      {"relative/data", home + "/.local/share/brenvolt"},  // Only an absolute path counts.
  };
  ScopedEnv homeVariable("HOME", home);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdgDataHome.value_or("(unset)"));
    ScopedEnv xdgVariable("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(engine::DataFolder(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
  ScopedEnv xdgVariable("XDG_DATA_HOME", xdg);
  EXPECT_EQ(Store::DefaultPath(), xdg + "/brenvolt/brenvolt.db");
}

}  // namespace
