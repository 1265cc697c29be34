// Run services for tests that look at the window and never run a rename.
#pragma once

#include <cstdint>

#include "ui/run/run_services.h"

namespace test_support {

class NoRenames final : public ui::RunServices {
 public:
  batch::RenameOutcome RenameFile(batch::TerminatedView, batch::TerminatedView) override {
    return {batch::RenameReason::kSourceMissing};
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice&) override {}
  void ShowEmptyListMessage() override {}
  void ShowFirstLineEmptyMessage() override {}
  void ShowOutOfMemoryMessage() override {}
};

}  // namespace test_support
