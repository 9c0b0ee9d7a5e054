// Brenvolt: a football game for phones, played here on the desktop or headless.
#include <SDL_main.h>  // on Android, renames main to the SDL_main that SDL's activity calls

#include <chrono>
#include <iostream>

#include "app/MemoryShare.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "app/StopSignals.h"

int main(int argc, char* argv[]) {
  const auto processStart = std::chrono::steady_clock::now();  // first thing: the start-up figure counts from here
  app::CountEngineAllocations();  // before anything is allocated that the report should see
  app::CatchStopSignals();
  std::string error;
  auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "brenvolt: " << error << '\n' << app::Usage();
    return 2;
  }
  if (options->help) {
    std::cout << app::Help();
    return 0;
  }
  app::Runner runner(std::move(*options), argc > 0 ? argv[0] : "brenvolt", processStart);
  return runner.Run();
}
