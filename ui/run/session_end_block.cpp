#include "ui/run/session_end_block.h"

#include "rename/program_texts.h"
#include "ui/text/program_text.h"

namespace ui {

// Without a reason Windows still holds the end up for a window that refuses
// it, only with a text of its own: a failure here changes nothing else.
SessionEndBlock::SessionEndBlock(HWND window)
    : window_(window),
      blocked_(ShutdownBlockReasonCreate(window, ProgramText(texts::kSessionEndReason).Get()) != FALSE) {}

SessionEndBlock::~SessionEndBlock() {
  if (blocked_) ShutdownBlockReasonDestroy(window_);
}

}  // namespace ui
