// Run services for tests of a real run: the program's own renames, counted,
// with every notice and message the run would show caught as text instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/notice_bytes.h"
#include "ui/run/run_services.h"

namespace test_support {

class RealRenameCaughtNotice final : public ui::RunServices {
 public:
  std::size_t renamed = 0;
  std::size_t failed = 0;
  // The completion notices' count lines ("OK", or "OK" and how many failed
  // of how many), and "empty list", "first line empty" and "out of memory"
  // for the messages, in the order they came.
  std::vector<std::string> notices;

  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView target) override {
    const batch::RenameOutcome outcome = real_.RenameFile(source, target);
    ++(outcome.Renamed() ? renamed : failed);
    return outcome;
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice& notice) override {
    const std::string text = NoticeBytes(notice);
    notices.push_back(text.substr(0, text.find("\r\n", text.find("\r\n") + 1)));
  }
  void ShowEmptyListMessage() override { notices.emplace_back("empty list"); }
  void ShowFirstLineEmptyMessage() override { notices.emplace_back("first line empty"); }
  void ShowOutOfMemoryMessage() override { notices.emplace_back("out of memory"); }

  void Reset() {
    renamed = failed = 0;
    notices.clear();
  }

 private:
  ui::Win32RunServices real_;
};

// "OK", CR LF, "k 个文件未能重命名（共 n 个）": the program's texts are GBK.
inline std::string FailedNotice(std::size_t failed, std::size_t attempted) {
  return "OK\r\n" + std::to_string(failed) +
         " \xb8\xf6\xce\xc4\xbc\xfe\xce\xb4\xc4\xdc\xd6\xd8\xc3\xfc\xc3\xfb\xa3\xa8\xb9\xb2 " +
         std::to_string(attempted) + " \xb8\xf6\xa3\xa9";
}

}  // namespace test_support
