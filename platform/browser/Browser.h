#pragma once
// The system browser: opens a web address. The local one hands it to SDL (the desktop's default
// browser); the recording one keeps it and opens nothing (headless runs and tests). Every
// address asked for is noted for the run's report, whichever is in use.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Browser {
 public:
  virtual ~Browser() = default;
  /// Hands the address to the system; nothing comes back.
  virtual void OpenUrl(const std::string& url) = 0;

  /// The browser in use: a recording one until the app sets another.
  static Browser& Get();
  /// Replaces the browser in use (null restores a recording one).
  static void Set(std::shared_ptr<Browser> browser);
};

/// Opens the address in the desktop's browser through SDL; a failure is logged.
class SystemBrowser : public Browser {
 public:
  void OpenUrl(const std::string& url) override;
};

/// Keeps every address, opens none.
class RecordingBrowser : public Browser {
 public:
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

/// Opens the address through the browser in use and notes it for the report; an empty address is
/// logged and opens nothing.
void OpenUrl(const std::string& url);
/// Every address opened since start, in order.
const std::vector<std::string>& OpenedUrls();
/// Forgets them (a new run in the same process).
void ClearOpenedUrls();

}  // namespace platform
