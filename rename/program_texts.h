// Every text the program shows, as exact GBK (code page 936) bytes, so that no
// compiler source or execution charset can change them. The characters stand
// in the comment beside each.
#pragma once

namespace texts {

// 文件批量更名工具
inline constexpr char kWindowTitle[] = "\xce\xc4\xbc\xfe\xc5\xfa\xc1\xbf\xb8\xfc\xc3\xfb\xb9\xa4\xbe\xdf";
// " - 正在重命名 ": the caption of a long run is the title, this, and "k/n".
inline constexpr char kRenamingMiddle[] = " - \xd5\xfd\xd4\xda\xd6\xd8\xc3\xfc\xc3\xfb ";
// 文件列表: the file list's name for a screen reader
inline constexpr char kFileListName[] = "\xce\xc4\xbc\xfe\xc1\xd0\xb1\xed";
// 文件名：
inline constexpr char kNameLabel[] = "\xce\xc4\xbc\xfe\xc3\xfb\xa3\xba";
// 批量重命名
inline constexpr char kRenameButton[] = "\xc5\xfa\xc1\xbf\xd6\xd8\xc3\xfc\xc3\xfb";
// Six CR LF, 25 spaces, 把文件拖到这里: the hint stands indented on line seven.
inline constexpr char kFileListHint[] =
    "\r\n\r\n\r\n\r\n\r\n\r\n"
    "                         "
    "\xb0\xd1\xce\xc4\xbc\xfe\xcd\xcf\xb5\xbd\xd5\xe2\xc0\xef";
// "Windows 不允许资源管理器把文件拖放到以管理员身份运行的程序上；可以把路径粘贴到这里，每行一个。":
// the line the hint gets when the program runs above the shell's integrity
// level, which blocks every drop from it.
inline constexpr char kShellCannotDrop[] =
    "Windows \xb2\xbb\xd4\xca\xd0\xed\xd7\xca\xd4\xb4\xb9\xdc\xc0\xed\xc6\xf7\xb0\xd1\xce\xc4\xbc\xfe\xcd\xcf\xb7\xc5\xb5\xbd"
    "\xd2\xd4\xb9\xdc\xc0\xed\xd4\xb1\xc9\xed\xb7\xdd\xd4\xcb\xd0\xd0\xb5\xc4\xb3\xcc\xd0\xf2\xc9\xcf\xa3\xbb"
    "\xbf\xc9\xd2\xd4\xb0\xd1\xc2\xb7\xbe\xb6\xd5\xb3\xcc\xf9\xb5\xbd\xd5\xe2\xc0\xef\xa3\xac\xc3\xbf\xd0\xd0\xd2\xbb\xb8\xf6\xa1\xa3";
// 信息：
inline constexpr char kNoticeCaption[] = "\xd0\xc5\xcf\xa2\xa3\xba";
inline constexpr char kNoticeDone[] = "OK";
// "k 个文件未能重命名（共 n 个）" is built as k, kFailedMiddle, n, kFailedEnd.
// " 个文件未能重命名（共 "
inline constexpr char kFailedMiddle[] =
    " \xb8\xf6\xce\xc4\xbc\xfe\xce\xb4\xc4\xdc\xd6\xd8\xc3\xfc\xc3\xfb\xa3\xa8\xb9\xb2 ";
// " 个）"
inline constexpr char kFailedEnd[] = " \xb8\xf6\xa3\xa9";
// 文件列表为空
inline constexpr char kEmptyList[] = "\xce\xc4\xbc\xfe\xc1\xd0\xb1\xed\xce\xaa\xbf\xd5";
// 内存不足，没有重命名任何文件
inline constexpr char kOutOfMemory[] =
    "\xc4\xda\xb4\xe6\xb2\xbb\xd7\xe3\xa3\xac"
    "\xc3\xbb\xd3\xd0\xd6\xd8\xc3\xfc\xc3\xfb\xc8\xce\xba\xce\xce\xc4\xbc\xfe";
// Why the session may not end during a run, in Windows' list of programs
// that hold it up: 批量重命名尚未完成
inline constexpr char kSessionEndReason[] =
    "\xc5\xfa\xc1\xbf\xd6\xd8\xc3\xfc\xc3\xfb\xc9\xd0\xce\xb4\xcd\xea\xb3\xc9";
// The window could not be created: 无法创建主窗口
inline constexpr char kWindowFailed[] = "\xce\xde\xb7\xa8\xb4\xb4\xbd\xa8\xd6\xf7\xb4\xb0\xbf\xda";

}  // namespace texts
