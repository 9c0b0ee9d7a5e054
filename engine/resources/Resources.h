#pragma once
// The resources folder (assets/): text, XML, textures and clips loaded by a path relative to it
// ("Teams/France", "Textures/Numbers/10"). A name that would leave its folder is refused and logged.
// Every resource file of any kind is read by ReadFile, through SDL's file access (which on Android
// serves the package's assets), which bounds its size per kind and checks images and fonts before
// any decoder sees them. Whether a resource exists is learnt by opening it, never from the filesystem.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace engine {

/// What a file is read as; each kind has its own size limit, images a pixel limit, fonts a check of
/// their table directory.
enum class ResourceKind { Text, Clip, Image, Sound, Font };

class Resources {
 public:
  /// Sets the folder every path is relative to ("" means none: nothing is found; "." the current
  /// folder, or on Android the package's assets, by their bare names).
  static void SetRoot(const std::string& folder);
  /// The folder set last; valid until the next SetRoot.
  static const std::string& root();
  /// The first folder that exists of: the --assets dir, "assets" beside the executable, one or two
  /// levels above its folder, and sourceTreeAssets; as an absolute path, "" when none. Logs a
  /// --assets dir that is missing. On Android, without an --assets dir, "." (the package's assets).
  static std::string Locate(const std::string& commandLineDir, const std::string& executablePath,
                            const std::string& sourceTreeAssets = "");

  /// True for a relative name that stays inside the folder: not empty, no leading or doubled '/',
  /// no "." or ".." part, no '\\', no NUL or other control character.
  static bool IsSafeName(std::string_view name);
  /// The full file path for a resource name, trying the given extensions in order
  /// ("" then ".xml", ".txt" ...); empty (and logged) when refused or not found.
  static std::string ResolvePath(std::string_view name, std::initializer_list<std::string_view> extensions);
  /// The bytes of the file at path, read as kind: empty optional (and logged with the reason) when
  /// it is missing, not a regular file, over the kind's size limit, cut short while read, an image
  /// that is not a PNG or has too many pixels, or a font whose tables are not all inside the file.
  static std::optional<std::string> ReadFile(const std::string& path, ResourceKind kind);
  /// Text of a resource ("Teams/France" finds Teams/France.xml or .txt); empty optional (and logged)
  /// when missing.
  static std::optional<std::string> LoadText(std::string_view name);
  /// Raw bytes of a resource (a texture, a sound), trying the extensions in order; empty optional
  /// (and logged) when missing.
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name, ResourceKind kind,
                                                       std::initializer_list<std::string_view> extensions = {""});
  /// Parses a text resource as XML into doc, the XML declaration kept as the first node; false
  /// (and logged with the parse error and where) when missing or malformed.
  static bool LoadXml(std::string_view name, pugi::xml_document& doc);
};

}  // namespace engine
