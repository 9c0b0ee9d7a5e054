// Makes store changes one after another until it is killed: store_writer PATH FIRST [GROUP].
// Opens the store at PATH, then makes changes FIRST, FIRST+1, ... and writes each number on its own
// line to stdout once the change has returned, so whoever kills it knows which changes were saved.
// With GROUP, the changes are made GROUP at a time in one store transaction, and their numbers come
// out together once the group has ended.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/store/Store.h"
#include "tests/tools/StoreWrites.h"

namespace {

// Enough to outlast any kill; a writer left alone still ends.
constexpr long kMaxChanges = 100000;

// Unbuffered, so the lines are out of the process as soon as the write call returns.
bool Acknowledge(long from, long to) {
  std::string lines;
  for (long n = from; n < to; ++n) lines += std::to_string(n) + '\n';
  return write(STDOUT_FILENO, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  const long first = std::atol(argv[2]);
  const long group = argc == 4 ? std::atol(argv[3]) : 1;
  if (group < 1) return 2;
  if (!engine::Store::Open(argv[1])) return 1;
  for (long n = first; n < first + kMaxChanges; n += group) {
    {
      engine::Store::Transaction together;
      for (long k = n; k < n + group; ++k) store_writes::Apply(store_writes::Nth(k));
    }
    if (!Acknowledge(n, n + group)) return 1;
  }
  return 0;
}
