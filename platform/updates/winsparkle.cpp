#define WINSPARKLE_BUILDING_DLL
#include "winsparkle.h"

#include "updatechecker.h"

namespace {
CUpdateChecker g_checker;
}

void __cdecl win_sparkle_set_appcast_url(const char* url)
{
    g_checker.SetAppcastUrl(url);
}

void __cdecl win_sparkle_init(void)
{
    g_checker.Init();
}

void __cdecl win_sparkle_check_update_with_ui(void)
{
    g_checker.CheckWithUi();
}

void __cdecl win_sparkle_cleanup(void)
{
    g_checker.Cleanup();
}
