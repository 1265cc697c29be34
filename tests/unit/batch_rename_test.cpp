#include "rename/batch_rename.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/code_pages.h"
#include "tests/support/failing_allocation.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/notice_bytes.h"

using batch::BatchRename;
using batch::RunOutcome;
using code_pages::kGbk;
using failing_allocation::FailingAllocation;

namespace {

using Files = MemoryFileSystem::Files;
using Calls = std::vector<std::pair<std::string, std::string>>;

// "k 个文件未能重命名（共 n 个）" in GBK.
std::string FailedLine(const std::string& k, const std::string& n) {
  return k + " \xb8\xf6\xce\xc4\xbc\xfe\xce\xb4\xc4\xdc\xd6\xd8\xc3\xfc\xc3\xfb\xa3\xa8\xb9\xb2 " + n +
         " \xb8\xf6\xa3\xa9";
}

// CR LF and "第 n 行 “name”：why" in GBK: one failed entry of the notice.
std::string EntryLine(int number, const std::string& name, const std::string& why) {
  return "\r\n\xb5\xda " + std::to_string(number) + " \xd0\xd0 \xa1\xb0" + name + "\xa1\xb1\xa3\xba" + why;
}

// The reasons' words in GBK.
// 已有同名的文件或文件夹
const std::string kExists =
    "\xd2\xd1\xd3\xd0\xcd\xac\xc3\xfb\xb5\xc4\xce\xc4\xbc\xfe\xbb\xf2\xce\xc4\xbc\xfe\xbc\xd0";
// 找不到该文件或文件夹
const std::string kMissing =
    "\xd5\xd2\xb2\xbb\xb5\xbd\xb8\xc3\xce\xc4\xbc\xfe\xbb\xf2\xce\xc4\xbc\xfe\xbc\xd0";
// 空行
const std::string kEmpty = "\xbf\xd5\xd0\xd0";

TEST(BatchRenameTest, RenamesInListOrderAndSaysOk) {
  MemoryFileSystem fs(Files{{"D:\\photo\\IMG_0001.JPG", "1"},
                       {"D:\\photo\\IMG_0002.JPG", "2"},
                       {"E:\\scan\\page.png", "3"}});
  const auto result = BatchRename(
      "D:\\photo\\IMG_0001.JPG\r\nD:\\photo\\IMG_0002.JPG\r\nE:\\scan\\page.png\r\n", "trip", kGbk, fs);
  EXPECT_EQ(fs.files, (Files{{"D:\\photo\\trip1.JPG", "1"},
                             {"D:\\photo\\trip2.JPG", "2"},
                             {"D:\\photo\\trip3.JPG", "3"}}));
  EXPECT_EQ(fs.renameCalls, (Calls{{"D:\\photo\\IMG_0001.JPG", "D:\\photo\\trip1.JPG"},
                                   {"D:\\photo\\IMG_0002.JPG", "D:\\photo\\trip2.JPG"},
                                   {"E:\\scan\\page.png", "D:\\photo\\trip3.JPG"}}));
  EXPECT_EQ(fs.notices, std::vector<std::string>{"OK"});
  // Progress after each entry's rename, before the next one's.
  using Progress = MemoryFileSystem::Progress;
  EXPECT_EQ(fs.progress, (std::vector<Progress>{{1, 3, 1}, {2, 3, 2}, {3, 3, 3}}));
  EXPECT_EQ(result.outcome, RunOutcome::kFinished);
  EXPECT_EQ(result.attempted, 3);
  EXPECT_EQ(result.failed, 0);
}

TEST(BatchRenameTest, OrderMattersAndAnExistingTargetIsNeverReplaced) {
  MemoryFileSystem fs(Files{{"D:\\p\\b.txt", "b"}, {"D:\\p\\t1.txt", "t1"}});
  BatchRename("D:\\p\\b.txt\r\nD:\\p\\t1.txt", "t", kGbk, fs);
  EXPECT_EQ(fs.files, (Files{{"D:\\p\\b.txt", "b"}, {"D:\\p\\t2.txt", "t1"}}));
  EXPECT_EQ(fs.notices,
            std::vector<std::string>{"OK\r\n" + FailedLine("1", "2") + EntryLine(1, "D:\\p\\b.txt", kExists)});
}

TEST(BatchRenameTest, APathListedTwiceMovesOnceThenFails) {
  MemoryFileSystem fs(Files{{"C:\\a\\x.txt", "x"}});
  const auto result = BatchRename("C:\\a\\x.txt\r\nC:\\a\\x.txt", "n", kGbk, fs);
  EXPECT_EQ(fs.files, (Files{{"C:\\a\\n1.txt", "x"}}));
  EXPECT_EQ(fs.renameCalls.size(), 2u);
  EXPECT_EQ(result.failed, 1);
}

TEST(BatchRenameTest, AnEmptyLineFailsAndLaterLinesKeepTheirNumbers) {
  MemoryFileSystem fs(Files{{"C:\\a\\x.txt", "x"}, {"C:\\a\\y.txt", "y"}});
  BatchRename("C:\\a\\x.txt\r\n\r\nC:\\a\\y.txt", "n", kGbk, fs);
  EXPECT_EQ(fs.renameCalls, (Calls{{"C:\\a\\x.txt", "C:\\a\\n1.txt"},
                                   {"", "C:\\a\\n2.txt"},
                                   {"C:\\a\\y.txt", "C:\\a\\n3.txt"}}));
  EXPECT_EQ(fs.files, (Files{{"C:\\a\\n1.txt", "x"}, {"C:\\a\\n3.txt", "y"}}));
  EXPECT_EQ(fs.notices, std::vector<std::string>{"OK\r\n" + FailedLine("1", "3") + EntryLine(2, "", kEmpty)});
}

TEST(BatchRenameTest, EveryRenameFailingChangesNothingAndStillEndsWithTheNotice) {
  const Files before{{"C:\\a\\x.txt", "x"}, {"C:\\a\\n1.txt", "old1"}, {"C:\\a\\n2.txt", "old2"}};
  MemoryFileSystem fs(before);
  const auto result = BatchRename("C:\\a\\x.txt\r\nC:\\a\\missing.txt", "n", kGbk, fs);
  EXPECT_EQ(fs.files, before);
  EXPECT_EQ(result.failed, 2);
  EXPECT_EQ(fs.notices, std::vector<std::string>{"OK\r\n" + FailedLine("2", "2") +
                                                EntryLine(1, "C:\\a\\x.txt", kExists) +
                                                EntryLine(2, "C:\\a\\missing.txt", kMissing)});
  // A failed entry is through as well.
  EXPECT_EQ(fs.progress, (std::vector<MemoryFileSystem::Progress>{{1, 2, 1}, {2, 2, 2}}));
}

TEST(BatchRenameTest, AMovedFileIsMovedAgainByALaterEntry) {
  MemoryFileSystem fs(Files{{"D:\\p\\a.txt", "A"}});
  // Entry 1 moves a.txt to n1.txt; entry 2 then names that target as its source.
  BatchRename("D:\\p\\a.txt\r\nD:\\p\\n1.txt", "n", kGbk, fs);
  EXPECT_EQ(fs.files, (Files{{"D:\\p\\n2.txt", "A"}}));
}

TEST(BatchRenameTest, EmptyListRenamesNothingShowsNoNoticeAndTellsTheCaller) {
  MemoryFileSystem fs(Files{{"a", "a"}});
  const auto result = BatchRename("", "n", kGbk, fs);
  EXPECT_EQ(result.outcome, RunOutcome::kListWasEmpty);
  EXPECT_TRUE(fs.renameCalls.empty());
  EXPECT_TRUE(fs.progress.empty());
  EXPECT_TRUE(fs.notices.empty());
}

// Counts without storing anything, so that only the run's own requests for
// memory can be the ones refused. Every rename fails, so that the notice
// has failures to keep.
class CountingServices final : public batch::RenameServices {
 public:
  int renames = 0;
  int notices = 0;
  batch::RenameOutcome RenameFile(batch::TerminatedView, batch::TerminatedView) override {
    ++renames;
    return {batch::RenameReason::kSourceMissing};
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice&) override { ++notices; }
};

// Notes in order what the run asks of its services; `startsRenames` says
// whether the renames can be started at all.
class OrderedServices final : public batch::RenameServices {
 public:
  explicit OrderedServices(bool startsRenames) : startsRenames_(startsRenames) {}
  std::vector<std::string> calls;

  bool RunRenames(batch::RenameJob& job) override {
    if (!startsRenames_) return false;
    calls.emplace_back("start");
    job.RenameAll();
    calls.emplace_back("end");
    return true;
  }
  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView) override {
    calls.emplace_back("rename " + std::string(source));
    return source != "b" ? batch::kRenamed : batch::RenameOutcome{batch::RenameReason::kInUse};
  }
  void ShowProgress(std::int32_t done, std::int32_t total) override {
    calls.emplace_back(std::to_string(done) + "/" + std::to_string(total));
  }
  void ShowCompletionNotice(const batch::CompletionNotice& notice) override {
    calls.emplace_back("notice " + test_support::NoticeBytes(notice));
  }

 private:
  bool startsRenames_;
};

TEST(BatchRenameTest, TheRenamesRunAsOneJobWhereTheServicesPutItAndTheNoticeComesAfterIt) {
  OrderedServices services(true);
  const auto result = BatchRename("a\r\nb\r\nc", "n", kGbk, services);
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"start", "rename a", "1/3", "rename b", "2/3", "rename c", "3/3", "end",
                                      "notice OK\r\n" + FailedLine("1", "3") +
                                          EntryLine(2, "b",
                                                    // 文件正被其他程序使用
                                                    "\xce\xc4\xbc\xfe\xd5\xfd\xb1\xbb\xc6\xe4\xcb\xfb"
                                                    "\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3")}));
  EXPECT_EQ(result.outcome, RunOutcome::kFinished);
  EXPECT_EQ(result.attempted, 3);
  EXPECT_EQ(result.failed, 1);
}

// A job that cannot be started (no thread to be had) is lack of memory before
// the first rename: nothing renamed, no notice.
TEST(BatchRenameTest, RenamesThatCannotStartRenameNothingAndShowNoNotice) {
  OrderedServices services(false);
  const auto result = BatchRename("a\r\nb", "n", kGbk, services);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_EQ(result.outcome, RunOutcome::kOutOfMemory);
  EXPECT_EQ(result.attempted, 0);
}

// Each request for memory the run makes is refused in turn, until a run makes
// none that is refused: every refusal must end the run before its first
// rename, with no notice, and be reported as lack of memory.
TEST(BatchRenameOutOfMemoryTest, EveryRefusedRequestEndsTheRunBeforeTheFirstRename) {
  const std::string list = "D:\\p\\a.jpg\r\nD:\\p\\b.jpg\r\nD:\\p\\c.jpg\r\nD:\\p\\d.jpg\r\nD:\\p\\e.jpg";
  std::size_t refusedRuns = 0;
  for (std::size_t index = 0;; ++index) {
    SCOPED_TRACE("request " + std::to_string(index) + " refused");
    ASSERT_LT(index, 100u) << "a run that never ends without a refusal";
    CountingServices services;
    batch::RunResult result;
    std::size_t refused = 0;
    {
      const auto failing = FailingAllocation::AtRequest(index);
      result = BatchRename(list, "a base name longer than any short string", kGbk, services);
      refused = failing.Refused();
    }
    if (refused == 0) {
      EXPECT_EQ(result.outcome, RunOutcome::kFinished);
      EXPECT_EQ(services.renames, 5);
      EXPECT_EQ(services.notices, 1);
      break;
    }
    ++refusedRuns;
    EXPECT_EQ(result.outcome, RunOutcome::kOutOfMemory);
    EXPECT_EQ(services.renames, 0);
    EXPECT_EQ(services.notices, 0);
  }
  // The lines and the plan's one block at least.
  EXPECT_GE(refusedRuns, 2u);
}

// 100,000 lines and a 50,000-byte base name need 5 GB for the targets alone:
// with no block that big to be had, nothing is renamed, and a smaller base
// name works right after.
TEST(BatchRenameOutOfMemoryTest, APlanTooBigForMemoryRenamesNothingAndASmallerOneWorksAfter) {
  std::string list;
  for (int i = 0; i < 100'000; ++i) list += "D:\\p\\f" + std::to_string(i) + ".txt\r\n";
  CountingServices services;
  {
    const auto failing = FailingAllocation::OfAtLeast(std::size_t{1} << 30);
    const auto result = BatchRename(list, std::string(50'000, 'n'), kGbk, services);
    EXPECT_EQ(result.outcome, RunOutcome::kOutOfMemory);
    // A 64-bit size counts the 5 GB and asks for them; a 32-bit one cannot
    // hold the count, so the plan is refused before anything is asked for.
    const bool countable = std::numeric_limits<std::size_t>::max() / 100'000 > 50'000;
    EXPECT_EQ(failing.Refused(), countable ? 1u : 0u);
  }
  EXPECT_EQ(services.renames, 0);
  EXPECT_EQ(services.notices, 0);

  const auto result = BatchRename(list, "n", kGbk, services);
  EXPECT_EQ(result.outcome, RunOutcome::kFinished);
  EXPECT_EQ(services.renames, 100'000);
  EXPECT_EQ(services.notices, 1);
}

// Each entry renames or fails as the table says; the notice is compared whole.
class ScriptedRenames final : public batch::RenameServices {
 public:
  explicit ScriptedRenames(std::vector<batch::RenameOutcome> outcomes) : outcomes_(std::move(outcomes)) {}
  std::vector<std::string> notices;

  batch::RenameOutcome RenameFile(batch::TerminatedView, batch::TerminatedView) override {
    return outcomes_.at(next_++);
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice& notice) override {
    notices.push_back(test_support::NoticeBytes(notice));
  }

 private:
  std::vector<batch::RenameOutcome> outcomes_;
  std::size_t next_ = 0;
};

// Lines "D:\\照片\\1.jpg" to "D:\\照片\\n.jpg": names with two-byte characters.
std::string PhotoName(int i) { return "D:\\\xd5\xd5\xc6\xac\\" + std::to_string(i) + ".jpg"; }
std::string PhotoList(int count) {
  std::string list;
  for (int i = 1; i <= count; ++i) list += PhotoName(i) + "\r\n";
  return list;
}

TEST(CompletionNoticeTest, NamesEachFailedEntryInListOrderWithItsReasonAndCountsThoseBeyondTen) {
  using batch::RenameOutcome;
  using batch::RenameReason;
  const RenameOutcome ok = batch::kRenamed;
  const RenameOutcome exists{RenameReason::kTargetExists};
  const RenameOutcome missing{RenameReason::kSourceMissing};
  const RenameOutcome other{RenameReason::kOther, 1392};
  const auto failedLines = [](int from, int to, const std::string& why) {
    std::string lines;
    for (int i = from; i <= to; ++i) lines += EntryLine(i, PhotoName(i), why);
    return lines;
  };
  struct Case {
    const char* what;
    std::vector<RenameOutcome> outcomes;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"all renamed", {ok, ok, ok}, "OK"},
      {"two reasons, in list order",
       {ok, missing, ok, exists},
       "OK\r\n" + FailedLine("2", "4") + EntryLine(2, PhotoName(2), kMissing) +
           EntryLine(4, PhotoName(4), kExists)},
      {"an error in the platform's words", {other}, "OK\r\n" + FailedLine("1", "1") + EntryLine(1, PhotoName(1), "[system 1392]")},
      {"ten failures are all named",
       std::vector<RenameOutcome>(10, exists),
       "OK\r\n" + FailedLine("10", "10") + failedLines(1, 10, kExists)},
      {"past ten, the rest are counted",
       [&] {
         std::vector<RenameOutcome> outcomes(13, missing);
         outcomes[0] = ok;
         return outcomes;
       }(),
       // 还有 2 个
       "OK\r\n" + FailedLine("12", "13") + failedLines(2, 11, kMissing) + "\r\n\xbb\xb9\xd3\xd0 2 \xb8\xf6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedRenames services(c.outcomes);
    BatchRename(PhotoList(static_cast<int>(c.outcomes.size())), "n", kGbk, services);
    EXPECT_EQ(services.notices, std::vector<std::string>{c.notice});
  }
}

// Each reason in the program's own words; another error is left to the platform.
TEST(CompletionNoticeTest, TellsEachReasonInItsOwnWords) {
  using batch::RenameReason;
  const std::pair<RenameReason, std::string> cases[] = {
      {RenameReason::kTargetExists, kExists},
      {RenameReason::kSourceMissing, kMissing},
      {RenameReason::kEmptyLine, kEmpty},
      // 文件正被其他程序使用
      {RenameReason::kInUse, "\xce\xc4\xbc\xfe\xd5\xfd\xb1\xbb\xc6\xe4\xcb\xfb\xb3\xcc\xd0\xf2\xca\xb9\xd3\xc3"},
      // 没有权限
      {RenameReason::kNoAccess, "\xc3\xbb\xd3\xd0\xc8\xa8\xcf\xde"},
      // 名称含有 Windows 或本机代码页不能使用的字符
      {RenameReason::kNameNotHeld,
       "\xc3\xfb\xb3\xc6\xba\xac\xd3\xd0 Windows \xbb\xf2\xb1\xbe\xbb\xfa\xb4\xfa\xc2\xeb\xd2\xb3\xb2\xbb\xc4\xdc"
       "\xca\xb9\xd3\xc3\xb5\xc4\xd7\xd6\xb7\xfb"},
      // 路径太长
      {RenameReason::kPathTooLong, "\xc2\xb7\xbe\xb6\xcc\xab\xb3\xa4"},
      // 文件夹不能移动到另一个驱动器
      {RenameReason::kFolderAcrossDrives,
       "\xce\xc4\xbc\xfe\xbc\xd0\xb2\xbb\xc4\xdc\xd2\xc6\xb6\xaf\xb5\xbd\xc1\xed\xd2\xbb\xb8\xf6\xc7\xfd\xb6\xaf"
       "\xc6\xf7"},
      // 是 Windows 保留的设备名（如 COM1、LPT1、NUL）
      {RenameReason::kDevice,
       "\xca\xc7 Windows \xb1\xa3\xc1\xf4\xb5\xc4\xc9\xe8\xb1\xb8\xc3\xfb\xa3\xa8\xc8\xe7 COM1\xa1\xa2LPT1\xa1\xa2"
       "NUL\xa3\xa9"},
      {RenameReason::kOther, "[system 5]"},
  };
  for (const auto& [reason, words] : cases) {
    SCOPED_TRACE(words);
    ScriptedRenames services({batch::RenameOutcome{reason, 5}});
    BatchRename("C:\\a.txt", "n", kGbk, services);
    EXPECT_EQ(services.notices,
              std::vector<std::string>{"OK\r\n" + FailedLine("1", "1") + EntryLine(1, "C:\\a.txt", words)});
  }
}

}  // namespace
