// No file is lost or replaced, whatever the list: random lists over real
// files of unique contents run through batch::BatchRename with the program's
// real rename (MoveFileW), set against WindowsFileModel fed with the targets
// the generator works out from its own parts. Each case must agree with the
// model on every rename's outcome and on the whole tree afterwards, and every
// original content must still be there exactly once.
//
// The cases come from a fixed first seed, so every run checks the same lists;
// DIFF_RANDOM=1 draws a new first seed for exploration. Each case prints its
// seed. DIFF_SEED=<seed> replays that one case; DIFF_CASES=<n> runs n cases
// instead of 200.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rename/batch_rename.h"
#include "ui/text/code_page.h"
#include "tests/support/real_folder.h"
#include "tests/support/windows_file_model.h"
#include "ui/run/run_services.h"

namespace {

constexpr int kDefaultCases = 200;
constexpr std::uint64_t kFixedFirstSeed = 0x2026'1212'0000'0001u;
constexpr std::size_t kMaxLines = 14;

// Folders and names the cases are made of. Every name ends in a dot and three
// ASCII bytes, so that the generator knows the extension the tool takes from
// line 1.
const std::vector<std::string> kFolders{
    "a",
    "b",
    "b\\sub",
    "\xd5\xd5\xc6\xac",  // 照片
    "\x9c\x5c",          // 淺: its second byte is 0x5C, a backslash on its own
};
const std::vector<std::string> kNames{
    "x.txt",
    "Y.jpg",
    "photo.JPG",
    "note.dat",
    "\xd5\xd5\xc6\xac.jpg",  // 照片.jpg
    "\x9c\x5c.txt",          // 淺.txt
    "\x81\x41.txt",
    "\x81\x61.txt",  // two characters whose second bytes are 'A' and 'a'
};
const std::vector<std::string> kBaseNames{"n", "N", "IMG_", "\xd5\xd5", "\x9c\x5c"};

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  bool Chance(std::size_t percent) { return Below(100) < percent; }
  const std::string& Pick(const std::vector<std::string>& choices) { return choices[Below(choices.size())]; }

 private:
  std::mt19937_64 engine_;
};

// Swaps the case of some ASCII letters; the second byte of a two-byte
// character is left alone, since there it is no letter.
std::string SwapSomeCase(std::string text, Random& random) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (WindowsFileModel::IsLead(text[i])) {
      ++i;
    } else if (((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z')) &&
               random.Chance(30)) {
      text[i] = static_cast<char>(text[i] ^ 0x20);
    }
  }
  return text;
}

struct WorldEntry {
  std::string path;                    // relative to the case's root
  std::optional<std::string> content;  // none for a folder
};

struct Case {
  std::vector<WorldEntry> world;  // parents before children
  std::vector<std::string> lines;
  std::vector<std::string> targets;  // what each line is to become
  std::string baseName;
};

class CaseMaker {
 public:
  CaseMaker(std::uint64_t seed, std::string root) : random_(seed), root_(std::move(root)) {}

  Case Make() {
    MakeFolders();
    const std::size_t lineCount = 1 + random_.Below(kMaxLines);
    case_.baseName = random_.Pick(kBaseNames);
    MakeFirstLine(lineCount);
    for (std::size_t i = 1; i < lineCount; ++i) case_.lines.push_back(MakeLine(i));
    return std::move(case_);
  }

 private:
  void MakeFolders() {
    for (const std::string& folder : kFolders) {
      const bool parentThere = folder != "b\\sub" || Exists("b");
      if (parentThere && random_.Chance(85)) case_.world.push_back({folder, std::nullopt});
    }
    for (const std::string& folder : kFolders) {
      if (!Exists(folder)) continue;
      for (const std::string& name : kNames) {
        if (random_.Chance(40)) AddFile(folder + "\\" + name);
      }
    }
  }

  // Line 1 decides the targets' folder and extension: mostly a file that
  // exists, sometimes a missing one, sometimes one in a missing folder.
  void MakeFirstLine(std::size_t lineCount) {
    const std::size_t kind = random_.Below(10);
    const std::string folder = kind == 0 ? "missing" : random_.Pick(kFolders);
    const std::string name = random_.Pick(kNames);
    if (kind >= 2 && Exists(folder) && !Exists(folder + "\\" + name)) AddFile(folder + "\\" + name);
    const std::string prefix = Spell(folder) + "\\";
    case_.lines.push_back(prefix + name);
    const std::string extension = name.substr(name.size() - 3);
    for (std::size_t i = 1; i <= lineCount; ++i) {
      case_.targets.push_back(prefix + case_.baseName + std::to_string(i) + "." + extension);
      // Some targets are taken before the run, by a file or a folder.
      const std::string taken = folder + "\\" + case_.baseName + std::to_string(i) + "." + extension;
      if (Exists(folder) && random_.Chance(15)) {
        if (random_.Chance(20)) {
          case_.world.push_back({taken, std::nullopt});
        } else {
          AddFile(taken);
        }
      }
    }
    targetFolder_ = folder;
  }

  std::string MakeLine(std::size_t i) {
    const std::size_t roll = random_.Below(100);
    if (roll < 25) return Spell(AnyFileMade());
    if (roll < 35) return Spell(random_.Pick(kFolders) + "\\" + random_.Pick(kNames));
    if (roll < 45) return case_.lines[random_.Below(i)];  // a path listed twice
    if (roll < 55) return "";
    if (roll < 70) return SwapSomeCase(case_.targets[random_.Below(i)], random_);  // an earlier line's target
    if (roll < 78 && i + 1 < case_.targets.size()) {
      // A later line's target: unchanged, since it may name its own line's
      // target, and Windows would rename to a new case where Wine does not.
      return case_.targets[i + 1 + random_.Below(case_.targets.size() - i - 1)];
    }
    if (roll < 88) {
      const std::vector<std::string> folders{"b", "b\\sub", targetFolder_};
      return Spell(random_.Pick(folders));  // a folder, possibly the targets' own
    }
    return Spell(random_.Pick(kFolders) + "\\gone.txt");
  }

  // The path as a line spells it: full or relative to the root (the current
  // folder), some letters in the other case.
  std::string Spell(const std::string& relative) {
    const std::string path = random_.Chance(50) ? root_ + "\\" + relative : relative;
    return random_.Chance(40) ? SwapSomeCase(path, random_) : path;
  }

  // A file of the world as made before the run (the run may have moved it).
  std::string AnyFileMade() {
    std::vector<std::string> files;
    for (const WorldEntry& entry : case_.world) {
      if (entry.content) files.push_back(entry.path);
    }
    return files.empty() ? "a\\x.txt" : random_.Pick(files);
  }

  void AddFile(const std::string& path) {
    case_.world.push_back({path, "content " + std::to_string(case_.world.size()) + " of " + path});
  }

  bool Exists(const std::string& path) const {
    const std::string key = WindowsFileModel::Fold(path);
    for (const WorldEntry& entry : case_.world) {
      if (WindowsFileModel::Fold(entry.path) == key) return true;
    }
    return false;
  }

  Random random_;
  std::string root_;
  Case case_;
  std::string targetFolder_;
};

// The program's own rename behind a recorder; the notice is only kept.
class RecordingRealRename final : public batch::RenameServices {
 public:
  struct Call {
    std::string source;
    std::string target;
    bool renamed;
  };
  std::vector<Call> calls;

  batch::RenameOutcome RenameFile(batch::TerminatedView source, batch::TerminatedView target) override {
    const batch::RenameOutcome outcome = real_.RenameFile(source, target);
    calls.push_back({std::string(source), std::string(target), outcome.Renamed()});
    return outcome;
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(const batch::CompletionNotice&) override {}

 private:
  ui::Win32RunServices real_;
};

std::string ListText(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  // A last empty line needs its own CR LF: one trailing CR LF adds no line.
  if (!lines.empty() && lines.back().empty()) text += "\r\n";
  return text;
}

// ASCII as it is, every byte of a two-byte character in hex, so that a
// second byte 0x5C does not read as a backslash.
std::string Printable(const std::string& bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = WindowsFileModel::IsLead(bytes[i]) && i + 1 < bytes.size() ? 2 : 1;
    if (length == 1 && byte >= 0x20 && byte < 0x7F) {
      out += bytes[i];
      continue;
    }
    for (std::size_t k = 0; k < length; ++k) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(bytes[i + k]));
      out += hex;
    }
    i += length - 1;
  }
  return out;
}

std::string Describe(const Case& made) {
  std::string out = "base name \"" + Printable(made.baseName) + "\"\n";
  for (std::size_t i = 0; i < made.lines.size(); ++i) {
    out += "  line " + std::to_string(i + 1) + ": \"" + Printable(made.lines[i]) + "\" -> \"" +
           Printable(made.targets[i]) + "\"\n";
  }
  return out;
}

std::string Describe(const std::map<std::string, real_folder::TreeEntry>& tree) {
  std::string out;
  for (const auto& [name, entry] : tree) {
    out += "  " + Printable(name) + (entry.folder ? "\\" : " = " + Printable(entry.content)) + "\n";
  }
  return out;
}

std::map<std::string, real_folder::TreeEntry> TreeOf(const WindowsFileModel& model) {
  std::map<std::string, real_folder::TreeEntry> tree;
  for (const auto& [name, entry] : model.Entries())
    tree.emplace(name, real_folder::TreeEntry{entry.folder, entry.content});
  return tree;
}

struct Outcome {
  std::size_t renamed = 0;
  std::size_t failed = 0;
};

// Makes the case's world on disk and in the model, runs both, compares.
Outcome RunCase(std::uint64_t seed, const std::string& root) {
  Outcome outcome;
  const Case made = CaseMaker(seed, root).Make();
  SCOPED_TRACE("DIFF_SEED=" + std::to_string(seed) + "\n" + Describe(made));
  WindowsFileModel model(root);
  std::vector<std::string> contents;
  for (const WorldEntry& entry : made.world) {
    const std::string path = root + "\\" + entry.path;
    if (entry.content) {
      EXPECT_TRUE(real_folder::WriteNewFile(path, *entry.content)) << Printable(path);
      EXPECT_TRUE(model.AddFile(entry.path, *entry.content)) << Printable(path);
      contents.push_back(*entry.content);
    } else {
      EXPECT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << Printable(path);
      EXPECT_TRUE(model.AddFolder(entry.path)) << Printable(path);
    }
  }

  RecordingRealRename real;
  batch::RunResult result;
  {
    const real_folder::ScopedCurrentFolder current(root);
    EXPECT_TRUE(current.Ok());
    result = batch::BatchRename(ListText(made.lines), made.baseName, ui::SystemLeadBytes(), real);
  }

  EXPECT_EQ(result.attempted, static_cast<std::int32_t>(made.lines.size()));
  EXPECT_EQ(real.calls.size(), made.lines.size());
  std::int32_t modelFailed = 0;
  for (std::size_t i = 0; i < made.lines.size() && i < real.calls.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(real.calls[i].source, made.lines[i]);
    EXPECT_EQ(Printable(real.calls[i].target), Printable(made.targets[i]));
    const bool predicted = model.RenameFile(made.lines[i], made.targets[i]).Renamed();
    EXPECT_EQ(real.calls[i].renamed, predicted);
    if (!predicted) ++modelFailed;
    ++(real.calls[i].renamed ? outcome.renamed : outcome.failed);
  }
  EXPECT_EQ(result.failed, modelFailed);

  const auto tree = real_folder::ReadTree(root);
  const auto predictedTree = TreeOf(model);
  EXPECT_TRUE(tree == predictedTree) << "on disk:\n"
                                     << Describe(tree) << "model:\n"
                                     << Describe(predictedTree);

  // Nothing lost, nothing replaced: each content is there exactly once.
  std::map<std::string, int> seen;
  for (const auto& [name, entry] : tree) {
    if (!entry.folder) ++seen[entry.content];
  }
  for (const std::string& content : contents) EXPECT_EQ(seen[content], 1) << Printable(content);
  EXPECT_EQ(seen.size(), contents.size());
  return outcome;
}

std::optional<std::uint64_t> EnvNumber(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return std::nullopt;
  return std::strtoull(text, nullptr, 0);
}

TEST(DifferentialTest, RandomListsOverRealFilesMatchTheModelAndLoseNothing) {
  const real_folder::TempFolder temp("br-diff");
  ASSERT_TRUE(temp.Ok());
  std::vector<std::uint64_t> seeds;
  if (const auto replay = EnvNumber("DIFF_SEED")) {
    seeds.push_back(*replay);
  } else {
    std::uint64_t seed = kFixedFirstSeed;
    if (EnvNumber("DIFF_RANDOM").value_or(0) != 0) {
      std::random_device device;
      seed = (std::uint64_t{device()} << 32) | device();
    }
    const auto cases = EnvNumber("DIFF_CASES").value_or(kDefaultCases);
    for (std::uint64_t i = 0; i < cases; ++i) seeds.push_back(seed += 0x9E3779B97F4A7C15u);
  }
  Outcome total;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    const std::string root = temp.Path() + "\\c" + std::to_string(i);
    ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
    const Outcome outcome = RunCase(seeds[i], root);
    std::printf("differential case %zu: seed %llu, %zu renamed, %zu failed\n", i + 1,
                static_cast<unsigned long long>(seeds[i]), outcome.renamed, outcome.failed);
    total.renamed += outcome.renamed;
    total.failed += outcome.failed;
    real_folder::RemoveTree(root);
    if (HasFailure()) break;  // the seed above replays it
  }
  std::printf("differential: %zu cases, %zu renames done, %zu refused\n", seeds.size(), total.renamed,
              total.failed);
  // The cases must exercise both outcomes, or they test little.
  if (seeds.size() >= 20) {
    EXPECT_GT(total.renamed, 0u);
    EXPECT_GT(total.failed, 0u);
  }
}

}  // namespace
