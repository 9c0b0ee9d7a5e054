// Makes store changes one after another until it is killed: store_writer PATH FIRST.
// Opens the store at PATH, then makes changes FIRST, FIRST+1, ... and writes each number on its own
// line to stdout once the change has returned, so whoever kills it knows which changes were saved.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/store/Store.h"
#include "tests/tools/StoreWrites.h"

namespace {

// Enough to outlast any kill; a writer left alone still ends.
constexpr long kMaxChanges = 100000;

// Unbuffered, so a line is out of the process as soon as the write call returns.
bool Acknowledge(long n) {
  const std::string line = std::to_string(n) + '\n';
  return write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const long first = std::atol(argv[2]);
  if (!engine::Store::Open(argv[1])) return 1;
  for (long n = first; n < first + kMaxChanges; ++n) {
    store_writes::Apply(store_writes::Nth(n));
    if (!Acknowledge(n)) return 1;
  }
  return 0;
}
