// Sockets first: their header must come before the one the system headers would bring.
#include <winsock2.h>
#include <ws2tcpip.h>
#include "appcast.h"
#include "updatechecker.h"
#include "winsparkle.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// A check that is still waiting for the server when the program cleans up: the session it works
// through stays open until its request is over, and then no answer is shown to anyone.
TEST(CUpdateChecker, CleanupDuringACheckLeavesItsSessionOpenUntilItEnds)
{
    _wputenv(L"http_proxy=");
    _wputenv(L"https_proxy=");
    WSADATA winsock;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &winsock), 0);
    // A server that takes the connection and never answers.
    const SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    CUpdateChecker checker;
    checker.SetAppcastUrl(("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/files/krvupdate.xml").c_str());
    checker.Init();
    const HINTERNET session = checker.Session();
    ASSERT_NE(session, nullptr);
    checker.CheckWithUi();
    fd_set waiting;
    FD_ZERO(&waiting);
    FD_SET(listener, &waiting);
    timeval patience{10, 0};
    ASSERT_EQ(select(0, &waiting, nullptr, nullptr, &patience), 1) << "the check never connected";
    const SOCKET connection = accept(listener, nullptr, nullptr);
    ASSERT_NE(connection, INVALID_SOCKET);

    const ULONGLONG start = GetTickCount64();
    checker.Cleanup();
    EXPECT_LT(GetTickCount64() - start, 1000u) << "cleanup waited for the network";
    EXPECT_EQ(checker.Session(), nullptr);
    const auto open = [session] {
        DWORD timeout = 0, size = sizeof(timeout);
        return WinHttpQueryOption(session, WINHTTP_OPTION_CONNECT_TIMEOUT, &timeout, &size) && timeout == 20000;
    };
    EXPECT_TRUE(open()) << "the running check's session was closed under it";

    // The server hangs up: the check fails, lets go of the session and shows nothing.
    closesocket(connection);
    const ULONGLONG ended = GetTickCount64() + 10000;
    while (open() && GetTickCount64() < ended)
        Sleep(10);
    EXPECT_FALSE(open()) << "the check did not end";
    Sleep(300);
    const HWND answer = FindWindowW(nullptr, L"Software Update");
    EXPECT_EQ(answer, nullptr) << "an answer was shown after cleanup";
    if (answer)
        PostMessageW(answer, WM_CLOSE, 0, 0);
    closesocket(listener);
    WSACleanup();
}

namespace {

std::string Feed(const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><title>Korvane</title><link>https://korvane.invalid/</link>" + items + "</channel></rss>";
}

// Elements nested depth deep: far deeper than a feed needs, deep enough to end a thread's stack.
std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<d>";
    for (int i = 0; i < depth; ++i)
        text += "</d>";
    return text;
}

}  // namespace

TEST(Appcast, VersionsCompareAsNumbersPartByPart)
{
    struct Case
    {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"1.0.0.0", "1.0.0.0", 0}, {"1.0", "1.0.0.0", 0},  {"1.10", "1.9", 1},     {"1.9.9", "2", -1},
        {"1.0.1", "1.0", 1},       {"2.0beta", "2.0", 0},  {"1.0.0.1", "1.0.0.0", 1}, {"", "0", 0},
        {"10.0", "9.99.99", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(CompareVersions(c.a, c.b), c.order);
        EXPECT_EQ(CompareVersions(c.b, c.a), -c.order);
    }
}

TEST(Appcast, TheNewestItemIsTheHighestVersionWithItsPage)
{
    AppcastItem newest;
    ASSERT_EQ(ReadNewestItem(Feed(
        "<item><title>1.2</title><link>https://korvane.invalid/1.2</link>"
        "<enclosure url=\"https://korvane.invalid/1.2.exe\" sparkle:version=\"1.2.0\"/></item>"
        "<item><title>1.10</title><sparkle:releaseNotesLink>https://korvane.invalid/notes/1.10</sparkle:releaseNotesLink>"
        "<enclosure url=\"https://korvane.invalid/1.10.exe\" sparkle:version=\"1.10.0\"/></item>"
        "<item><title>no version</title><link>https://korvane.invalid/x</link></item>"), newest),
              AppcastReading::newestFound);
    EXPECT_EQ(newest.version, "1.10.0");
    EXPECT_EQ(newest.page, "https://korvane.invalid/notes/1.10") << "the installer is never the page";

    ASSERT_EQ(ReadNewestItem(Feed("<item><sparkle:version>3.1</sparkle:version>"
                                  "<enclosure url=\"https://korvane.invalid/3.1.exe\"/></item>"), newest),
              AppcastReading::newestFound);
    EXPECT_EQ(newest.version, "3.1");
    EXPECT_EQ(newest.page, "https://korvane.invalid/") << "without a page of its own, the channel's";

    for (const std::string& noFeed : {std::string(""), std::string("<html><body>Not found</body></html>"),
                                      Feed("<item><title>cut off"), std::string("<rss version=\"2.0\"></rss>"),
                                      Feed("<item><enclosure sparkle:version=\"9.0\"/>" + Nested(10000) + "</item>")})
        EXPECT_EQ(ReadNewestItem(noFeed, newest), AppcastReading::notAnAppcast) << noFeed;
    for (const std::string& noRelease : {Feed(""), Feed("<item><title>unversioned</title></item>"),
                                         Feed("<item><enclosure sparkle:version=\"latest\"/></item>")})
        EXPECT_EQ(ReadNewestItem(noRelease, newest), AppcastReading::noRelease) << noRelease;
}

TEST(Appcast, AnswersCompareTheFeedWithTheRunningVersion)
{
    const std::string feed = Feed("<item><link>https://korvane.invalid/1.4</link>"
                                  "<enclosure sparkle:version=\"1.4.4476.32443\"/></item>");
    EXPECT_EQ(AnswerFromFeed(feed, "1.4.4476.32442").outcome, UpdateAnswer::newerVersion);
    EXPECT_EQ(AnswerFromFeed(feed, "1.4.4476.32443").outcome, UpdateAnswer::upToDate);
    EXPECT_EQ(AnswerFromFeed(feed, "2.0.0.0").outcome, UpdateAnswer::upToDate);
    EXPECT_EQ(AnswerFromFeed("garbage", "1.0.0.0").outcome, UpdateAnswer::notAnAppcast);
    EXPECT_EQ(AnswerFromFeed(Feed(""), "1.0.0.0").outcome, UpdateAnswer::noRelease);
    const UpdateAnswer newer = AnswerFromFeed(feed, "1.0.0.0");
    EXPECT_EQ(newer.newest.page, "https://korvane.invalid/1.4");
    EXPECT_EQ(newer.runningVersion, "1.0.0.0");
}

// The one rule for the feed's address and for every page the feed names: the shell runs what a
// path, a file: URL or another scheme names, and a plain address could be changed on its way.
TEST(UpdateAddress, OnlyAbsoluteHttpsAddressesAreFetchedOrOpened)
{
    struct Case
    {
        const char* url;
        bool https;
    } cases[] = {
        {"https://korvane.invalid/files/krvupdate.xml", true},
        {"https://korvane.invalid", true},
        {"https://127.0.0.1:8443/notes/9.0?lang=en#top", true},
        {"HTTPS://korvane.invalid/9.0", true},                 // a scheme is read in any case
        {"https://korvane.invalid/9.0/@latest", true},         // '@' in the path names no user
        {"https://korvane.invalid/a%20b", true},               // an encoded blank is a URL's own
        {"http://korvane.invalid/9.0", false},
        {"ftp://korvane.invalid/9.0", false},
        {"file:///C:/Korvane/setup.exe", false},
        {"file://server/share/setup.exe", false},
        {"C:\\Korvane\\setup.exe", false},
        {"\\\\server\\share\\setup.exe", false},
        {"setup.bat", false},                                  // relative: the shell would look it up
        {"/files/9.0", false},
        {"//korvane.invalid/9.0", false},                      // no scheme of its own
        {"https:korvane.invalid/9.0", false},                  // no server part
        {"https:///setup.exe", false},                         // an empty server name
        {"https://", false},
        {"https:\\\\korvane.invalid\\9.0", false},
        {"https://korvane.invalid\\..\\setup.exe", false},
        {"javascript:alert(1)", false},
        {"mailto:support@korvane.invalid", false},
        {"shell:startup", false},
        {" https://korvane.invalid/9.0", false},               // blanks the shell would read otherwise
        {"https://korvane.invalid/9.0 setup.exe", false},
        {"https://korvane.invalid/9.0\t", false},
        {"https://korvane.invalid/\"--x", false},              // would end a browser command's quotes
        {"https://user:secret@korvane.invalid/9.0", false},    // a user part hides the real server
        {"https://korvane.invalid@evil.invalid/9.0", false},
        {"https://korvane.invalid/\xC3\xA9", false},           // a URL writes other letters encoded
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsHttpsAddress(c.url), c.https) << c.url;
    EXPECT_FALSE(IsHttpsAddress(std::string("https://korvane.invalid/9.0\0.exe", 32)));

    CUpdateChecker checker;
    checker.Init();
    const UpdateAnswer answer = CheckFeed("http://127.0.0.1:9/files/krvupdate.xml", checker.Session());
    EXPECT_EQ(answer.outcome, UpdateAnswer::insecure);
    EXPECT_EQ(answer.runningVersion, "") << "the test program has no version resource";
}

TEST(UpdateAnswer, AServerAnswerOtherThan200IsNotReadAsAFeed)
{
    const std::string feed = Feed("<item><enclosure sparkle:version=\"9.0\"/></item>");
    for (DWORD status : {404ul, 500ul, 301ul, 204ul})
    {
        const UpdateAnswer answer = AnswerFromResponse(status, feed, "1.0.0.0");
        EXPECT_EQ(answer.outcome, UpdateAnswer::serverStatus) << status;
        EXPECT_EQ(answer.status, status);
    }
    EXPECT_EQ(AnswerFromResponse(200, feed, "1.0.0.0").outcome, UpdateAnswer::newerVersion);
    EXPECT_EQ(AnswerFromResponse(200, "<html/>", "1.0.0.0").outcome, UpdateAnswer::notAnAppcast);
}

TEST(UpdateAnswer, RequestErrorsNameTheirCause)
{
    struct Case
    {
        DWORD error;
        UpdateAnswer::Outcome outcome;
    } cases[] = {
        {ERROR_WINHTTP_NAME_NOT_RESOLVED, UpdateAnswer::nameNotResolved},
        {ERROR_WINHTTP_CANNOT_CONNECT, UpdateAnswer::noConnection},
        {ERROR_WINHTTP_CONNECTION_ERROR, UpdateAnswer::noConnection},
        {ERROR_WINHTTP_TIMEOUT, UpdateAnswer::timedOut},
        {WSAETIMEDOUT, UpdateAnswer::timedOut},
        {ERROR_WINHTTP_SECURE_FAILURE, UpdateAnswer::secureFailure},
        {ERROR_WINHTTP_SECURE_INVALID_CA, UpdateAnswer::secureFailure},
        {ERROR_NOT_ENOUGH_MEMORY, UpdateAnswer::requestFailed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutcomeOfRequestError(c.error), c.outcome) << c.error;
}

TEST(UpdateAnswer, EachCauseHasItsOwnWords)
{
    struct Case
    {
        UpdateAnswer::Outcome outcome;
        DWORD status;
        const wchar_t* words;
    } cases[] = {
        {UpdateAnswer::insecure, 0, L"the update feed's address is not secure (https)"},
        {UpdateAnswer::nameNotResolved, 0, L"the update server korvane.invalid was not found"},
        {UpdateAnswer::noConnection, 0, L"the update server korvane.invalid could not be reached"},
        {UpdateAnswer::timedOut, 0, L"did not answer in time"},
        {UpdateAnswer::secureFailure, 0, L"no secure connection could be made"},
        {UpdateAnswer::serverStatus, 404, L"answered with status 404 instead of the update feed"},
        {UpdateAnswer::notAnAppcast, 0, L"sent something that is not an update feed"},
        {UpdateAnswer::noRelease, 0, L"the update feed announces no version"},
        {UpdateAnswer::requestFailed, 12345, L"Could not check for updates (error 12345)"},
    };
    std::vector<std::wstring> texts;
    for (const Case& c : cases)
    {
        UpdateAnswer answer;
        answer.outcome = c.outcome;
        answer.status = c.status;
        answer.host = L"korvane.invalid";
        const std::wstring text = UpdateFailureText(answer);
        EXPECT_NE(text.find(c.words), std::wstring::npos) << std::string(text.begin(), text.end());
        EXPECT_EQ(text.rfind(L"Could not check for updates", 0), 0u);
        texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end()) << "two causes read alike";
}

TEST(UpdateAnswer, UnreachableFeedsTellWhy)
{
    CUpdateChecker checker;
    checker.Init();
    // Nothing listens on the discard port of the loopback address; the reserved top-level name
    // "invalid" never resolves.
    const UpdateAnswer refused = CheckFeed("https://127.0.0.1:9/files/krvupdate.xml", checker.Session());
    EXPECT_EQ(refused.outcome, UpdateAnswer::noConnection) << refused.status;
    EXPECT_EQ(refused.host, L"127.0.0.1");
    const UpdateAnswer unknown = CheckFeed("https://korvane.invalid/files/krvupdate.xml", checker.Session());
    EXPECT_EQ(unknown.outcome, UpdateAnswer::nameNotResolved) << unknown.status;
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
    EXPECT_NE(GetProcAddress(library, "win_sparkle_check_update_with_ui"), nullptr);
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
