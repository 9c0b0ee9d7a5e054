#pragma once
// Measures a label's text with the game's own font, headless: the glyph advances and word wrap of
// the font the screen draws with, so a test can tell whether a caption fits its rectangle as
// drawn (lines of 1.15 × the font size, wrapped at the label's width).
//
//   game_test::TextFit fit;
//   EXPECT_TRUE(fit.Fits(label, rectInCanvasUnits)) << fit.Describe(label, rectInCanvasUnits);
#include <imgui.h>

#include <cfloat>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace game_test {

class TextFit {
 public:
  TextFit() {
    // The atlas keeps pointers into the font bytes, which it must not free.
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    regular_ = Add("DejaVuSans.ttf", regularBytes_, config);
    bold_ = Add("DejaVuSans-Bold.ttf", boldBytes_, config);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas_.GetTexDataAsAlpha8(&pixels, &width, &height);
  }

  /// The block the text takes at the label's font size, wrapped at width: its widest line and its
  /// height, in the label's units.
  ImVec2 Block(const engine::Text& label, float width) const {
    ImFont* font = label.bold ? bold_ : regular_;
    if (!font || label.text.empty()) return {0, 0};
    const ImVec2 size = font->CalcTextSizeA(label.fontSize, FLT_MAX, width, label.text.c_str());
    const float lines = size.y / label.fontSize;
    return {size.x, lines * label.fontSize * kLineHeight};
  }

  /// True when the label's text, wrapped at the rectangle's width, lies inside it.
  bool Fits(const engine::Text& label, ImVec2 rect) const {
    const ImVec2 block = Block(label, rect.x);
    return block.x <= rect.x + 0.5f && block.y <= rect.y + 0.5f;
  }

  std::string Describe(const engine::Text& label, ImVec2 rect) const {
    const ImVec2 block = Block(label, rect.x);
    return "\"" + label.text + "\" at " + std::to_string(label.fontSize) + " takes " + std::to_string(block.x) + " × " +
           std::to_string(block.y) + " in " + std::to_string(rect.x) + " × " + std::to_string(rect.y);
  }

  bool loaded() const { return regular_ && bold_; }

 private:
  static constexpr float kLineHeight = 1.15f;

  ImFont* Add(const char* file, std::vector<char>& bytes, ImFontConfig config) {
    std::ifstream in(std::string(BRENVOLT_SOURCE_ASSETS) + "/Fonts/" + file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    return atlas_.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), 56, &config);
  }

  std::vector<char> regularBytes_, boldBytes_;
  ImFontAtlas atlas_;
  ImFont* regular_ = nullptr;
  ImFont* bold_ = nullptr;
};

}  // namespace game_test
