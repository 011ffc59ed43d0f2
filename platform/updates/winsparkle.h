#pragma once
// The update checker library "WinSparkle.dll" as the program imports it.
#ifdef WINSPARKLE_BUILDING_DLL
#define WIN_SPARKLE_API __declspec(dllexport)
#else
#define WIN_SPARKLE_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Keeps a copy of the appcast (update feed) address; null forgets it.
WIN_SPARKLE_API void __cdecl win_sparkle_set_appcast_url(const char* url);
// Prepares the checker; nothing goes over the network until the user asks for a check.
WIN_SPARKLE_API void __cdecl win_sparkle_init(void);
// Checks for a newer version now and tells the user the answer, on a thread of its own; the
// caller goes on at once. A newer version is offered as its web page, never downloaded.
WIN_SPARKLE_API void __cdecl win_sparkle_check_update_with_ui(void);
// Ends whatever the checker holds; safe at any time, also before win_sparkle_init.
WIN_SPARKLE_API void __cdecl win_sparkle_cleanup(void);

#ifdef __cplusplus
}
#endif
