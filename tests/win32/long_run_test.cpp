// A long run through the real main window, in process: a rename service that
// takes its time, and another thread that asks the window what another
// program would while the run lasts.
#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "rename/program_texts.h"
#include "tests/support/notice_bytes.h"
#include "ui/accessibility/accessible_iid.h"
#include "ui/platform/system_library.h"
#include "ui/text/program_text.h"
#include "ui/window/main_window.h"

using ui::Member;

namespace {

// A thread's own handle, taken on that thread: an id names another thread
// once its thread has ended and the id is given out again.
class ThreadHandle {
 public:
  ThreadHandle() = default;
  ~ThreadHandle() { Close(); }
  ThreadHandle(const ThreadHandle&) = delete;
  ThreadHandle& operator=(const ThreadHandle&) = delete;

  void TakeCurrent() {
    Close();
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &handle_, SYNCHRONIZE,
                    FALSE, 0);
  }
  // Whether the thread has ended; false for a thread never taken.
  bool Ended() const { return handle_ != nullptr && WaitForSingleObject(handle_, 0) == WAIT_OBJECT_0; }

 private:
  void Close() {
    if (handle_ != nullptr) CloseHandle(handle_);
    handle_ = nullptr;
  }
  HANDLE handle_ = nullptr;
};

// ENDSESSION_LOGOFF is 0x80000000, whatever the width of an LPARAM.
const auto kLogOff = static_cast<LPARAM>(ENDSESSION_LOGOFF);

// Renames nothing on disk; each rename takes `renameMs`, the one of line
// `slowLine` (from 1) `slowMs` instead. Notes the window's caption and state
// when the notice comes.
class SlowServices final : public ui::RunServices {
 public:
  explicit SlowServices(DWORD renameMs, std::size_t slowLine = 0, DWORD slowMs = 0)
      : renameMs_(renameMs), slowLine_(slowLine), slowMs_(slowMs) {}

  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView) override {
    renamed.emplace_back(source);
    renameThread = GetCurrentThreadId();
    renameThreadHandle.TakeCurrent();
    // Last: a thread that saw it start may read the handle.
    ++started;
    Sleep(renamed.size() == slowLine_ ? slowMs_ : renameMs_);
    if (renamed.size() == throwingLine) throw std::bad_alloc();
    return batch::kRenamed;
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice& notice) override {
    if (notices.empty()) {
      renamedAtFirstNotice = renamed.size();
      windowAtFirstNotice = IsWindow(window) != FALSE;
    }
    notices.push_back(test_support::NoticeBytes(notice));
    captionAtNotice = CaptionOf(window);
    MSG quit;
    quitQueuedAtNotice = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
    sessionMayEndAtNotice = SendMessageW(window, WM_QUERYENDSESSION, 0, kLogOff) != FALSE;
    enabledAtNotice = IsWindowEnabled(window) != FALSE;
    noticeThread = GetCurrentThreadId();
    renameThreadEndedAtNotice = renameThread == noticeThread || renameThreadHandle.Ended();
    noticed = true;
  }
  void ShowEmptyListMessage() override {}
  void ShowFirstLineEmptyMessage() override {}
  void ShowOutOfMemoryMessage() override {}

  // Read without a message, as the system reads a hung window's caption.
  static std::wstring CaptionOf(HWND window) {
    wchar_t caption[256] = {};
    InternalGetWindowText(window, caption, 256);
    return caption;
  }

  HWND window = nullptr;
  std::vector<std::string> renamed;
  std::vector<std::string> notices;
  std::wstring captionAtNotice;
  bool enabledAtNotice = false;
  bool quitQueuedAtNotice = false;  // a message box would end at once
  bool sessionMayEndAtNotice = false;
  std::size_t renamedAtFirstNotice = 0;
  bool windowAtFirstNotice = false;
  std::size_t throwingLine = 0;  // the rename of this line (from 1) throws
  DWORD renameThread = 0;        // the thread of the latest rename
  ThreadHandle renameThreadHandle;
  DWORD noticeThread = 0;
  bool renameThreadEndedAtNotice = false;
  std::atomic<bool> noticed{false};     // read by the watcher's thread
  std::atomic<std::size_t> started{0};  // renames begun; read by the watcher's thread

 private:
  DWORD renameMs_;
  std::size_t slowLine_;
  DWORD slowMs_;
};

// What another program sees of the window, every `everyMs` while it runs.
class Watcher {
 public:
  struct Sample {
    bool answered;
    ULONGLONG answerMs;
    std::wstring caption;
    bool enabled;
    HWND focus;  // of the window's thread, as another program reads it
  };

  Watcher(HWND window, DWORD everyMs, std::function<void(HWND)> alsoEach = {})
      : thread_([this, window, everyMs, also = std::move(alsoEach)] {
          while (!stop_) {
            const ULONGLONG start = GetTickCount64();
            DWORD_PTR result = 0;
            const bool answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result) != 0;
            const ULONGLONG answerMs = GetTickCount64() - start;
            GUITHREADINFO thread{};
            thread.cbSize = sizeof thread;
            GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
            samples_.push_back({answered, answerMs, SlowServices::CaptionOf(window),
                                IsWindowEnabled(window) != FALSE, thread.hwndFocus});
            if (also) also(window);
            Sleep(everyMs);
          }
          done_ = true;
        }) {}
  ~Watcher() { Stop(); }

  // Answers the window's messages until the watcher's last look is done:
  // a look sent after the run must not wait on a thread that only joins.
  const std::vector<Sample>& Stop() {
    stop_ = true;
    while (!done_) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      Sleep(1);
    }
    if (thread_.joinable()) thread_.join();
    return samples_;
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  std::vector<Sample> samples_;
  std::thread thread_;
};

std::string ListOf(int lines) {
  std::string list;
  for (int i = 1; i <= lines; ++i) list += "C:\\photos\\IMG_" + std::to_string(i) + ".jpg\r\n";
  return list;
}

// Waits, at most `limitMs`, for `condition`; whether it came.
bool WaitFor(const std::function<bool()>& condition, DWORD limitMs) {
  const ULONGLONG end = GetTickCount64() + limitMs;
  while (!condition()) {
    if (GetTickCount64() > end) return false;
    Sleep(5);
  }
  return true;
}

// Another thread of the process, joined while this thread dispatches what
// is posted to it: its last calls into this thread's apartment (a release)
// arrive as posted messages.
class HelperThread {
 public:
  explicit HelperThread(std::function<void()> body)
      : thread_([this, work = std::move(body)] {
          work();
          done_ = true;
        }) {}
  ~HelperThread() { Join(); }
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  void Join() {
    while (!done_) {
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// A window of this thread that notes when a message posted to it is handled.
class PostedMessageNote {
 public:
  PostedMessageNote() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"LongRunPostedMessageNote";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              windowClass.hInstance, nullptr);
    handledAt = 0;
  }
  ~PostedMessageNote() { DestroyWindow(window_); }
  PostedMessageNote(const PostedMessageNote&) = delete;
  PostedMessageNote& operator=(const PostedMessageNote&) = delete;

  HWND Handle() const { return window_; }

  static constexpr UINT kNote = WM_APP + 1;
  static inline std::atomic<ULONGLONG> handledAt{0};  // tick of the handling; 0 before it

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kNote) handledAt = GetTickCount64();
    return DefWindowProcW(window, message, wParam, lParam);
  }
  HWND window_;
};

// The accessible name of `member`, asked as a screen reader asks from its own
// apartment; empty when there is none.
std::wstring AccessibleNameFromAnotherApartment(HWND member) {
  using FromWindowCall = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  ui::SystemLibrary oleacc;
  oleacc.Load(L"oleacc.dll");
  const auto fromWindow = oleacc.Function<FromWindowCall>("AccessibleObjectFromWindow");
  IAccessible* object = nullptr;
  if (fromWindow == nullptr || FAILED(fromWindow(member, static_cast<DWORD>(OBJID_CLIENT), ui::kIidAccessible,
                                                 reinterpret_cast<void**>(&object)))) {
    return {};
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::wstring text;
  if (object->get_accName(self, &name) == S_OK && name != nullptr) text = name;
  SysFreeString(name);
  object->Release();
  return text;
}

// The k of a caption "<title> - 正在重命名 k/n" with this n; -1 for any other caption.
int DoneIn(const std::wstring& caption, int total) {
  const std::wstring prefix = std::wstring(ui::ProgramText(texts::kWindowTitle).Get()) +
                              ui::ProgramText(texts::kRenamingMiddle).Get();
  const std::wstring suffix = L"/" + std::to_wstring(total);
  if (caption.size() <= prefix.size() + suffix.size() || caption.compare(0, prefix.size(), prefix) != 0 ||
      caption.compare(caption.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return -1;
  }
  return std::stoi(caption.substr(prefix.size(), caption.size() - prefix.size() - suffix.size()));
}

class LongRun : public testing::Test {
 protected:
  void Start(DWORD renameMs, int lines, std::size_t slowLine = 0, DWORD slowMs = 0) {
    services_ = std::make_unique<SlowServices>(renameMs, slowLine, slowMs);
    window_ = ui::MainWindow::Create(GetModuleHandleW(nullptr), *services_, {}, [] {});
    ASSERT_NE(window_, nullptr);
    services_->window = window_->Handle();
    SetWindowTextA(window_->MemberWindow(Member::kFileListBox), ListOf(lines).c_str());
    SetWindowTextA(window_->MemberWindow(Member::kBaseNameBox), "trip");
    SetFocus(window_->MemberWindow(Member::kRenameButton));
  }

  void Click() { SendMessageW(window_->MemberWindow(Member::kRenameButton), BM_CLICK, 0, 0); }

  const std::wstring title_ = ui::ProgramText(texts::kWindowTitle).Get();
  std::unique_ptr<SlowServices> services_;
  std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(LongRun, TheWindowAnswersThroughoutAndItsCaptionShowsRisingProgressUntilTheNotice) {
  Start(5, 400);
  Watcher watcher(window_->Handle(), 50);
  Click();
  const std::vector<Watcher::Sample>& samples = watcher.Stop();

  std::vector<int> done;
  for (const Watcher::Sample& sample : samples) {
    EXPECT_TRUE(sample.answered) << "WM_NULL unanswered for a second";
    EXPECT_LT(sample.answerMs, 1000u);
    const int k = DoneIn(sample.caption, 400);
    if (k >= 0) done.push_back(k);
  }
  ASSERT_GE(samples.size(), 10u) << "the run was too short to watch";
  ASSERT_GE(done.size(), 3u) << "no progress in the caption";
  for (std::size_t i = 1; i < done.size(); ++i) EXPECT_LE(done[i - 1], done[i]);
  EXPECT_LT(done.front(), done.back());

  // Before the notice the window is as a short run leaves it.
  EXPECT_EQ(services_->captionAtNotice, title_);
  EXPECT_TRUE(services_->enabledAtNotice);
  EXPECT_EQ(services_->notices, std::vector<std::string>{"OK"});
  EXPECT_EQ(services_->renamed.size(), 400u);
  EXPECT_EQ(SlowServices::CaptionOf(window_->Handle()), title_);
  EXPECT_EQ(GetFocus(), window_->MemberWindow(Member::kRenameButton));
}

// About 150 ms against the half second after which progress shows: a loaded
// machine would have to slow each 50 ms rename down more than threefold. The
// run still passes 100 ms, so the window is disabled and enabled again.
TEST_F(LongRun, AShortRunShowsNoProgressAtAll) {
  Start(50, 3);
  Watcher watcher(window_->Handle(), 5);
  Click();
  const std::vector<Watcher::Sample>& samples = watcher.Stop();

  ASSERT_FALSE(samples.empty());
  for (const Watcher::Sample& sample : samples) EXPECT_EQ(sample.caption, title_);
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](const Watcher::Sample& sample) {
    return !sample.enabled;
  })) << "a run past 100 ms left the window enabled";
  EXPECT_EQ(services_->captionAtNotice, title_);
  EXPECT_TRUE(services_->enabledAtNotice);
  EXPECT_EQ(services_->renamed.size(), 3u);
  EXPECT_EQ(services_->notices, std::vector<std::string>{"OK"});
}

// Another program may send the window a click on its button or a request to
// close while it answers during a run: neither starts a second run or ends
// the window before the notice. Only what is handled before the notice is
// judged: after it, a click or a close is the user's to make.
TEST_F(LongRun, AClickOrACloseSentDuringARunIsRefused) {
  Start(5, 300);
  SlowServices& services = *services_;
  std::atomic<int> sentDuringRun{0};
  Watcher watcher(
      window_->Handle(), 100,
      [&services, &sentDuringRun, button = window_->MemberWindow(Member::kRenameButton)](HWND window) {
        if (services.noticed) return;
        ++sentDuringRun;
        DWORD_PTR result = 0;
        SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 1000, &result);
        SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_NORMAL, 1000, &result);
      });
  Click();
  watcher.Stop();

  ASSERT_GE(sentDuringRun.load(), 2) << "the run was too short to send it anything";
  ASSERT_FALSE(services_->notices.empty());
  EXPECT_EQ(services_->renamedAtFirstNotice, 300u) << "a second run started inside the first";
  EXPECT_TRUE(services_->windowAtFirstNotice) << "the window was closed during the run";
}

// One rename that blocks for 6 s, as on a share that stopped answering: the
// window still answers within a second every time, as Windows asks of a
// window that is not to be shown as hung, and the run ends as any other.
TEST_F(LongRun, ARenameBlockingSixSecondsLeavesTheWindowAnsweringWithinASecond) {
  Start(0, 3, 2, 6000);
  Watcher watcher(window_->Handle(), 200);
  const DWORD windowThread = GetCurrentThreadId();
  Click();
  const std::vector<Watcher::Sample>& samples = watcher.Stop();

  for (const Watcher::Sample& sample : samples) {
    EXPECT_TRUE(sample.answered) << "WM_NULL unanswered for a second";
    EXPECT_LT(sample.answerMs, 1000u);
  }
  EXPECT_GE(samples.size(), 20u) << "the watcher looked too seldom";
  // Disabled, the window holds no focus, as on Windows.
  std::size_t disabled = 0;
  for (const Watcher::Sample& sample : samples) {
    if (sample.enabled) continue;
    ++disabled;
    EXPECT_EQ(sample.focus, nullptr) << "a member of the disabled window has the focus";
  }
  EXPECT_GE(disabled, 10u);
  const std::vector<std::string> inOrder{"C:\\photos\\IMG_1.jpg", "C:\\photos\\IMG_2.jpg",
                                         "C:\\photos\\IMG_3.jpg"};
  EXPECT_EQ(services_->renamed, inOrder);
  EXPECT_EQ(services_->notices, std::vector<std::string>{"OK"});
  EXPECT_EQ(services_->noticeThread, windowThread) << "the notice came from another thread";
  EXPECT_TRUE(services_->renameThreadEndedAtNotice) << "the notice came before the renames' thread ended";
  EXPECT_EQ(services_->captionAtNotice, title_);
  EXPECT_TRUE(services_->enabledAtNotice);
  EXPECT_EQ(GetFocus(), window_->MemberWindow(Member::kRenameButton));
}

// While a rename blocks, what other programs and the system post to the
// window's thread is handled within a second: a message to one of its
// windows, and a screen reader's calls into its apartment, which arrive as
// posted messages. Windows shows a window whose queue holds a message
// unanswered for 5 s as hung.
TEST_F(LongRun, AMessagePostedDuringABlockedRenameIsHandledWithinASecond) {
  Start(0, 3, 2, 4000);
  const PostedMessageNote note;
  SlowServices& services = *services_;
  ULONGLONG postedAt = 0;
  HelperThread poster([&] {
    if (!WaitFor([&] { return services.started >= 2; }, 5000)) return;
    postedAt = GetTickCount64();
    PostMessageW(note.Handle(), PostedMessageNote::kNote, 0, 0);
    WaitFor([] { return PostedMessageNote::handledAt != 0; }, 3000);
  });
  Click();
  poster.Join();

  ASSERT_NE(postedAt, 0u) << "the second rename never began";
  ASSERT_NE(PostedMessageNote::handledAt.load(), 0u) << "the posted message was never handled";
  EXPECT_LT(PostedMessageNote::handledAt - postedAt, 1000u) << "the posted message waited for the run";
  EXPECT_EQ(services_->notices, std::vector<std::string>{"OK"});
}

TEST_F(LongRun, AScreenReaderReadsTheListsNameWithinASecondDuringABlockedRename) {
  Start(0, 3, 2, 4000);
  SlowServices& services = *services_;
  HWND list = window_->MemberWindow(Member::kFileListBox);
  std::wstring name;
  ULONGLONG tookMs = 0;
  bool during = false;
  HelperThread reader([&] {
    if (!WaitFor([&] { return services.started >= 2; }, 5000)) return;
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const ULONGLONG start = GetTickCount64();
    name = AccessibleNameFromAnotherApartment(list);
    tookMs = GetTickCount64() - start;
    during = !services.noticed;
    if (SUCCEEDED(com)) CoUninitialize();
  });
  Click();
  reader.Join();

  EXPECT_EQ(name, ui::ProgramText(texts::kFileListName).Get());
  EXPECT_LT(tookMs, 1000u) << "the screen reader waited for the run";
  EXPECT_TRUE(during) << "the name was read only after the run";
}

// A rename service that throws ends the run there, as it always has: the
// window takes the throw on its own thread, shows no notice and is left as a
// run leaves it, ready for the next.
TEST_F(LongRun, ARenameThatThrowsEndsTheRunOnTheWindowsThreadAndTheWindowWorksOn) {
  Start(0, 3, 1, 300);
  services_->throwingLine = 2;
  Click();

  EXPECT_EQ(services_->renamed.size(), 2u);
  EXPECT_TRUE(services_->notices.empty());
  EXPECT_TRUE(IsWindowEnabled(window_->Handle()));
  EXPECT_EQ(SlowServices::CaptionOf(window_->Handle()), title_);

  services_->throwingLine = 0;
  Click();
  EXPECT_EQ(services_->renamed.size(), 5u);
  EXPECT_EQ(services_->notices, std::vector<std::string>{"OK"});
}

// While the renames last the window refuses to let the session end; a close
// asked for meanwhile does not end the run, so no run's thread can outlive
// the window, and it is carried out once the notice has gone. The notice
// holds up no end of the session: every rename is done by then.
TEST_F(LongRun, TheSessionMayNotEndNorTheWindowCloseDuringARunAndNoneOfItOutlivesIt) {
  Start(0, 3, 2, 3000);
  SlowServices& services = *services_;
  std::atomic<int> asked{0};
  std::atomic<int> allowed{0};
  Watcher watcher(window_->Handle(), 100, [&](HWND window) {
    if (services.noticed || services.started == 0) return;
    DWORD_PTR answer = 1;
    ++asked;
    if (SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, kLogOff, SMTO_NORMAL, 1000, &answer) == 0 ||
        answer != FALSE) {
      ++allowed;
    }
    SendMessageTimeoutW(window, WM_SYSCOMMAND, SC_CLOSE, 0, SMTO_NORMAL, 1000, &answer);
    SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_NORMAL, 1000, &answer);
  });
  Click();
  watcher.Stop();

  EXPECT_EQ(allowed.load(), 0) << "the session could have ended during the run";
  EXPECT_GE(asked.load(), 5) << "the run was too short to ask";
  EXPECT_TRUE(services_->windowAtFirstNotice) << "the window was closed during the run";
  EXPECT_TRUE(services_->sessionMayEndAtNotice) << "the notice held up the session's end";
  EXPECT_TRUE(services_->renameThreadHandle.Ended() || services_->renameThread == GetCurrentThreadId());
  // The watcher has dispatched what was posted after the notice.
  EXPECT_EQ(window_->Handle(), nullptr) << "the close asked for during the run was lost";
}

// The session ends all the same during the renames ("shut down anyway", an
// end that does not ask): no further rename starts, and the window returns
// from WM_ENDSESSION only once the worker has ended, since the process may be
// ended at any moment after that.
TEST_F(LongRun, AnEndingSessionStartsNoFurtherRenameAndWaitsForTheWorker) {
  Start(0, 3, 1, 1000);
  SlowServices& services = *services_;
  HWND window = window_->Handle();
  bool answered = false;
  bool workerEndedFirst = false;
  HelperThread ender([&] {
    if (!WaitFor([&] { return services.started >= 1; }, 5000)) return;
    DWORD_PTR result = 0;
    answered = SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, kLogOff, SMTO_NORMAL, 6000, &result) != 0;
    workerEndedFirst = services.renameThreadHandle.Ended();
  });
  Click();
  ender.Join();

  ASSERT_TRUE(answered) << "WM_ENDSESSION unanswered";
  EXPECT_EQ(services_->renamed, std::vector<std::string>{"C:\\photos\\IMG_1.jpg"})
      << "a rename started after the session had ended";
  EXPECT_TRUE(workerEndedFirst) << "WM_ENDSESSION returned while the worker still ran";
}

// A quit request posted to the window's thread during a run ends neither the
// run nor its notice (a message box ends at a quit request in its queue); it
// is there again once the notice has gone.
TEST_F(LongRun, AQuitRequestDuringARunComesBackAfterTheNotice) {
  Start(0, 3, 2, 1000);
  SlowServices& services = *services_;
  const DWORD windowThread = GetCurrentThreadId();
  std::atomic<bool> posted{false};
  // Joined without taking messages: the request must stay in the queue.
  std::thread poster([&] {
    if (WaitFor([&] { return services.started >= 2; }, 5000))
      posted = PostThreadMessageW(windowThread, WM_QUIT, 7, 0) != FALSE;
  });
  Click();
  poster.join();

  ASSERT_TRUE(posted) << "the second rename never began";
  EXPECT_EQ(services_->renamed.size(), 3u);
  EXPECT_EQ(services_->notices, std::vector<std::string>{"OK"});
  EXPECT_FALSE(services_->quitQueuedAtNotice) << "the quit request would have ended the notice unseen";
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit request was lost";
  EXPECT_EQ(quit.wParam, 7u);
}

}  // namespace
