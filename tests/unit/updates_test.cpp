#include "updatechecker.h"
#include "winsparkle.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::wstring ProgramFolder()
{
    const wchar_t* dist = _wgetenv(L"KORV_DIST");
    return dist ? dist : L"";
}

}  // namespace

TEST(CUpdateChecker, KeepsACopyOfTheFeedAddress)
{
    CUpdateChecker checker;
    EXPECT_EQ(checker.AppcastUrl(), "");
    char url[] = "https://korvane.invalid/files/krvupdate.xml";
    checker.SetAppcastUrl(url);
    memset(url, 'x', sizeof(url) - 1);
    EXPECT_EQ(checker.AppcastUrl(), "https://korvane.invalid/files/krvupdate.xml");
    checker.Init();
    EXPECT_EQ(checker.AppcastUrl(), "https://korvane.invalid/files/krvupdate.xml");
    checker.SetAppcastUrl("https://other.invalid/feed.xml");
    EXPECT_EQ(checker.AppcastUrl(), "https://other.invalid/feed.xml");
    checker.SetAppcastUrl(nullptr);
    EXPECT_EQ(checker.AppcastUrl(), "");
}

TEST(CUpdateChecker, InitAndCleanupInAnyOrder)
{
    CUpdateChecker checker;
    checker.Cleanup();
    EXPECT_EQ(checker.Session(), nullptr);
    checker.SetAppcastUrl("https://korvane.invalid/files/krvupdate.xml");
    checker.Init();
    const HINTERNET session = checker.Session();
    ASSERT_NE(session, nullptr);
    checker.Init();
    EXPECT_EQ(checker.Session(), session) << "a second init keeps the session";
    checker.Cleanup();
    EXPECT_EQ(checker.Session(), nullptr);
    EXPECT_EQ(checker.AppcastUrl(), "");
    checker.Cleanup();
    checker.Init();
    EXPECT_NE(checker.Session(), nullptr) << "init after cleanup prepares again";
}

TEST(WinSparkleDll, ExportsTheCheckerCalls)
{
    const std::wstring path = ProgramFolder() + L"\\WinSparkle.dll";
    HMODULE library = LoadLibraryW(path.c_str());
    ASSERT_NE(library, nullptr) << "no WinSparkle.dll in the program folder";
    auto setUrl = reinterpret_cast<decltype(&win_sparkle_set_appcast_url)>(
        reinterpret_cast<void*>(GetProcAddress(library, "win_sparkle_set_appcast_url")));
    auto init = reinterpret_cast<decltype(&win_sparkle_init)>(
        reinterpret_cast<void*>(GetProcAddress(library, "win_sparkle_init")));
    auto cleanup = reinterpret_cast<decltype(&win_sparkle_cleanup)>(
        reinterpret_cast<void*>(GetProcAddress(library, "win_sparkle_cleanup")));
    ASSERT_NE(setUrl, nullptr);
    ASSERT_NE(init, nullptr);
    ASSERT_NE(cleanup, nullptr);
    cleanup();
    setUrl("https://korvane.invalid/files/krvupdate.xml");
    init();
    cleanup();
    FreeLibrary(library);
}

TEST(WinSparkleDll, AProgramImportsItByName)
{
    wchar_t client[MAX_PATH];
    GetModuleFileNameW(nullptr, client, MAX_PATH);
    wcscpy(wcsrchr(client, L'\\') + 1, L"updates_client.exe");
    // The client finds the library the way the main program does: beside it, here the current folder.
    const std::wstring folder = ProgramFolder();
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessW(client, nullptr, nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &process));
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(exitCode, 0u);
}
