#pragma once
// The resources folder (assets/): text, XML, textures and clips loaded by a path relative to it
// ("Teams/France", "Textures/Numbers/10"). A name that would leave its folder is refused and logged.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  /// Sets the folder every path is relative to.
  static void SetRoot(const std::string& folder);
  static const std::string& root();
  /// Finds assets/ at --assets DIR, beside the executable, or in the source tree; "" when none.
  static std::string Locate(const std::string& commandLineDir, const std::string& executablePath);

  /// True for a relative name that stays inside the folder (no "..", no leading '/', no '\\').
  static bool IsSafeName(std::string_view name);
  /// The full file path for a resource name, trying the given extensions in order
  /// ("" then ".xml", ".txt" ...); empty when refused or not found.
  static std::string ResolvePath(std::string_view name, std::initializer_list<std::string_view> extensions);
  /// Text of a resource ("Teams/France" finds Teams/France.xml or .txt); empty optional when missing.
  static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace engine
