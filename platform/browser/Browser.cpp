/*
 * Passes an address on to whichever browser is set and lists each one that is not empty. The list
 * lives apart from the browsers, so replacing one with Set loses nothing.
 */
#include "platform/browser/Browser.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

std::shared_ptr<Browser>& Current() {
  static std::shared_ptr<Browser> browser = std::make_shared<RecordingBrowser>();
  return browser;
}

std::vector<std::string>& Opened() {
  static std::vector<std::string> urls;
  return urls;
}

}  // namespace

Browser& Browser::Get() { return *Current(); }

// A reference from an earlier Get may dangle after this, as the old browser goes with its last
// owner.
void Browser::Set(std::shared_ptr<Browser> browser) {
  Current() = browser ? std::move(browser) : std::make_shared<RecordingBrowser>();
}

void SystemBrowser::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("browser: cannot open ", url, ": ", SDL_GetError());
}

void OpenUrl(const std::string& url) {
  if (url.empty()) {
    engine::Log::Warning("browser: an empty address was asked for; nothing opened");
    return;
  }
  engine::Log::Info("browser: opening ", url);
  // Noted before the attempt, so an address the system fails to open is listed too.
  Opened().push_back(url);
  Browser::Get().OpenUrl(url);
}

const std::vector<std::string>& OpenedUrls() { return Opened(); }

void ClearOpenedUrls() { Opened().clear(); }

}  // namespace platform
