#include "engine/resources/Resources.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string& Root() {
  static std::string root;
  return root;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// The name as it can be shown in one log line: control characters written as \xNN.
std::string Printable(std::string_view name) {
  std::string shown;
  for (char c : name) {
    if (!IsControl(c)) {
      shown += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
    shown += escaped;
  }
  return shown;
}

bool IsSafePart(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

bool IsDirectory(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

bool IsFile(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  std::string text(error ? 0 : size, '\0');
  if (error || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    Log::Error("Resources: cannot read ", path);
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> Load(std::string_view name, std::initializer_list<std::string_view> extensions) {
  const std::string path = Resources::ResolvePath(name, extensions);
  if (path.empty()) return std::nullopt;
  return ReadFile(path);
}

int LineOf(std::string_view text, ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

void Resources::SetRoot(const std::string& folder) { Root() = folder; }

const std::string& Resources::root() { return Root(); }

std::string Resources::Locate(const std::string& commandLineDir, const std::string& executablePath,
                              const std::string& sourceTreeAssets) {
  if (!commandLineDir.empty() && !IsDirectory(commandLineDir)) {
    Log::Warning("Resources: the assets folder ", commandLineDir, " does not exist; looking elsewhere");
  }
  const fs::path executableFolder = fs::path(executablePath).parent_path();
  const fs::path candidates[] = {
      commandLineDir,
      executableFolder / "assets",
      executableFolder / ".." / "assets",
      executableFolder / ".." / ".." / "assets",
      sourceTreeAssets,
  };
  for (const fs::path& folder : candidates) {
    std::error_code error;
    if (!folder.empty() && IsDirectory(folder)) return fs::canonical(folder, error).string();
  }
  return "";
}

bool Resources::IsSafeName(std::string_view name) {
  if (name.empty() || std::any_of(name.begin(), name.end(), IsControl)) return false;
  if (name.find('\\') != std::string_view::npos) return false;
  for (size_t start = 0;;) {
    const size_t slash = name.find('/', start);
    if (!IsSafePart(name.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::string Resources::ResolvePath(std::string_view name, std::initializer_list<std::string_view> extensions) {
  if (!IsSafeName(name)) {
    Log::Error("Resources: refused name \"", Printable(name),
               "\" (not a plain relative path inside the resources folder)");
    return "";
  }
  if (!Root().empty()) {
    for (std::string_view extension : extensions) {
      const fs::path file = fs::path(Root()) / (std::string(name) + std::string(extension));
      if (IsFile(file)) return file.string();
    }
  }
  Log::Error("Resources: no resource \"", name, "\" in ", Root().empty() ? "(no resources folder)" : Root());
  return "";
}

std::optional<std::string> Resources::LoadText(std::string_view name) { return Load(name, {"", ".xml", ".txt"}); }

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name,
                                                         std::initializer_list<std::string_view> extensions) {
  const std::optional<std::string> bytes = Load(name, extensions);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

bool Resources::LoadXml(std::string_view name, pugi::xml_document& doc) {
  const std::optional<std::string> text = LoadText(name);
  if (!text) return false;
  const pugi::xml_parse_result result =
      doc.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_declaration);
  if (result) return true;
  Log::Error("Resources: \"", name, "\" is not valid XML: ", result.description(), " at offset ", result.offset,
             " (line ", LineOf(*text, result.offset), ")");
  return false;
}

}  // namespace engine
