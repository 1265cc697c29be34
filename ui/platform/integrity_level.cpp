#include "ui/platform/integrity_level.h"

#include "ui/platform/drop_integrity.h"
#include "ui/platform/owned_handle.h"

namespace ui {

std::optional<std::uint32_t> IntegrityLevelOf(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
  const OwnedHandle ownedToken(token);
  // The label and its SID, which is never longer than SECURITY_MAX_SID_SIZE.
  alignas(TOKEN_MANDATORY_LABEL) unsigned char buffer[sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE];
  DWORD size = 0;
  if (!GetTokenInformation(token, TokenIntegrityLevel, buffer, sizeof buffer, &size)) return std::nullopt;
  const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer);
  const PSID sid = label->Label.Sid;
  if (sid == nullptr || !IsValidSid(sid)) return std::nullopt;
  const UCHAR count = *GetSidSubAuthorityCount(sid);
  if (count == 0) return std::nullopt;
  return static_cast<std::uint32_t>(*GetSidSubAuthority(sid, count - 1U));
}

ShellLevel ShellIntegrityLevel() {
  const HWND shell = GetShellWindow();
  if (shell == nullptr) return {};
  DWORD processId = 0;
  if (GetWindowThreadProcessId(shell, &processId) == 0 || processId == 0) return {.found = true, .level = std::nullopt};
  // A process of a lower level opens for this query from a higher one; its
  // token may still refuse us when it belongs to another account.
  const OwnedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (process.Get() == nullptr) return {.found = true, .level = std::nullopt};
  return {.found = true, .level = IntegrityLevelOf(process.Get())};
}

bool ShellCannotDropOnThisProgram() {
  return ShellLevelBlocksDrops(ShellIntegrityLevel(), IntegrityLevelOf(GetCurrentProcess()));
}

}  // namespace ui
