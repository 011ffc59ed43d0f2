#pragma once
// The values of a first start, where the user has set nothing: the option pages start with them,
// and a value that "Config.xml" lacks reads as them in both programs. The values not named here
// (the flags, the sound index, the second hand) start as 0. Start with Windows is the exception:
// the first start's sheet shows it on, but a value the file lacks reads as off, so that it is
// only ever switched on where the user sees it.
inline constexpr int kFirstStartAutoStart = 1;
inline constexpr int kFirstStartTransparent = 100;  // percent
inline constexpr int kFirstStartEdgeCount = 12;
inline constexpr int kFirstStartKeySize = 48;       // pixels
inline constexpr int kFirstStartStartAngle = -90;   // degrees, straight up
inline constexpr wchar_t kFirstStartFontName[] = L"Tahoma";
inline constexpr int kFirstStartFontSize = 12;      // points, captions of more than one character
inline constexpr int kFirstStartCharFontSize = 14;  // points, one-character captions
