// The window's caption while a long run lasts: "文件批量更名工具 - 正在重命名
// k/n", in GBK like every text of the program, in room of its own: no memory
// is asked for while files are being renamed.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "rename/program_texts.h"
#include "rename/text.h"

namespace ui {

class ProgressCaption {
 public:
  ProgressCaption(std::int32_t done, std::int32_t total) {
    Append(texts::kWindowTitle);
    Append(texts::kRenamingMiddle);
    AppendNumber(done);
    Append("/");
    AppendNumber(total);
  }

  batch::TextView Text() const { return {bytes_.data(), size_}; }

 private:
  void Append(const char* text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(bytes_.data() + size_, text, length);
    size_ += length;
  }
  void AppendNumber(std::int32_t number) {
    size_ = static_cast<std::size_t>(
        std::to_chars(bytes_.data() + size_, bytes_.data() + bytes_.size(), number).ptr - bytes_.data());
  }

  // The title, the middle, two numbers and the slash.
  static constexpr std::size_t kLongestNumber = sizeof "-2147483648" - 1;
  static constexpr std::size_t kCapacity =
      sizeof texts::kWindowTitle + sizeof texts::kRenamingMiddle + kLongestNumber + 1 + kLongestNumber;
  std::array<char, kCapacity> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace ui
