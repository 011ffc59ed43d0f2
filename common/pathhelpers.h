#pragma once
// Clean-up of paths typed or stored by a user, and splitting of a path into its parts.
#include "cstring.h"

constexpr unsigned CLEANPATH_TRIM = 0x001;               // white space at both ends
constexpr unsigned CLEANPATH_UNQUOTE = 0x002;            // one pair of enclosing double quotes
constexpr unsigned CLEANPATH_TRIM_QUOTED = 0x004;        // trim again after unquoting
constexpr unsigned CLEANPATH_CANONICALIZE = 0x008;       // "." and ".." segments
constexpr unsigned CLEANPATH_STRIP_LONG_PREFIX = 0x010;  // "\\?\" and "\\?\UNC\"
constexpr unsigned CLEANPATH_BACKSLASHES = 0x020;        // "/" becomes "\"
constexpr unsigned CLEANPATH_MAKE_PRETTY = 0x040;
constexpr unsigned CLEANPATH_REMOVE_ARGS = 0x080;
constexpr unsigned CLEANPATH_ICON_LOCATION = 0x100;      // drops an icon index such as ",3"
constexpr unsigned CLEANPATH_EXPAND_ENV = 0x200;
constexpr unsigned CLEANPATH_STANDARD = CLEANPATH_TRIM | CLEANPATH_UNQUOTE | CLEANPATH_TRIM_QUOTED |
                                        CLEANPATH_CANONICALIZE | CLEANPATH_STRIP_LONG_PREFIX | CLEANPATH_EXPAND_ENV;

// Applies the chosen steps to path in a fixed order and returns it.
CString& CleanPath(CString& path, unsigned flags);

// The folder with its trailing separator ('C:\Sound\a.wav' gives 'C:\Sound\'), cleaned.
CString GetPathFolder(const CString& path);
// The file name without folder and extension.
CString GetPathTitle(const CString& path);
// The extension without its dot.
CString GetPathExtension(const CString& path);
