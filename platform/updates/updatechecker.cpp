#include "updatechecker.h"

#include <shellapi.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kTimeoutMs = 15000;
constexpr size_t kMaxFeedBytes = 1 << 20;
constexpr wchar_t kTitle[] = L"Software Update";

struct HandleClose
{
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using InternetHandle = std::unique_ptr<void, HandleClose>;

std::atomic<bool> g_checking{false};

std::wstring Wide(const std::string& text)
{
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    wide.resize(wcslen(wide.c_str()));
    return wide;
}

// The feed's bytes, or false when any step of the request fails or the server answers other
// than 200.
bool Fetch(HINTERNET session, const std::wstring& url, std::string& body)
{
    URL_COMPONENTSW parts{};
    parts.dwStructSize = sizeof(parts);
    parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts) || parts.nScheme != INTERNET_SCHEME_HTTPS)
        return false;
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    const std::wstring path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                              std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    const InternetHandle connection(WinHttpConnect(session, host.c_str(), parts.nPort, 0));
    const InternetHandle request(connection ? WinHttpOpenRequest(connection.get(), L"GET", path.c_str(), nullptr,
                                                                 WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                                                 WINHTTP_FLAG_SECURE)
                                            : nullptr);
    if (!request || !WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !WinHttpReceiveResponse(request.get(), nullptr))
        return false;
    DWORD status = 0, size = sizeof(status);
    if (!WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX) ||
        status != 200)
        return false;
    body.clear();
    char buffer[8192];
    for (DWORD read = 0; WinHttpReadData(request.get(), buffer, sizeof(buffer), &read); )
    {
        if (read == 0)
            return true;
        body.append(buffer, read);
        if (body.size() > kMaxFeedBytes)
            return false;
    }
    return false;
}

}  // namespace

UpdateAnswer AnswerFromFeed(const std::string& feed, const std::string& runningVersion)
{
    UpdateAnswer answer;
    answer.runningVersion = runningVersion;
    if (!ReadNewestItem(feed, answer.newest))
        return answer;
    answer.outcome = CompareVersions(answer.newest.version, runningVersion) > 0 ? UpdateAnswer::newerVersion
                                                                               : UpdateAnswer::upToDate;
    return answer;
}

std::string RunningProgramVersion()
{
    wchar_t path[MAX_PATH];
    if (!GetModuleFileNameW(nullptr, path, MAX_PATH))
        return "";
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    std::vector<BYTE> block(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!size || !GetFileVersionInfoW(path, 0, size, block.data()) ||
        !VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || length < sizeof(*fixed))
        return "";
    return std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)) +
           "." + std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionLS));
}

void ShowUpdateAnswer(const UpdateAnswer& answer)
{
    // Topmost: the program asking may itself be a topmost window.
    constexpr UINT kStyle = MB_SETFOREGROUND | MB_TOPMOST;
    switch (answer.outcome)
    {
    case UpdateAnswer::upToDate:
        MessageBoxW(nullptr, (L"You have the newest version (" + Wide(answer.runningVersion) + L").").c_str(), kTitle,
                    MB_OK | MB_ICONINFORMATION | kStyle);
        break;
    case UpdateAnswer::newerVersion:
    {
        std::wstring text = L"Version " + Wide(answer.newest.version) + L" is available; you have " +
                            Wide(answer.runningVersion) + L".";
        if (answer.newest.page.empty())
        {
            MessageBoxW(nullptr, text.c_str(), kTitle, MB_OK | MB_ICONINFORMATION | kStyle);
            break;
        }
        text += L"\n\nOpen its page in your browser?";
        if (MessageBoxW(nullptr, text.c_str(), kTitle, MB_YESNO | MB_ICONINFORMATION | kStyle) == IDYES)
            ShellExecuteW(nullptr, L"open", Wide(answer.newest.page).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        break;
    }
    case UpdateAnswer::unavailable:
        MessageBoxW(nullptr, L"Could not check for updates. Please try again later.", kTitle,
                    MB_OK | MB_ICONWARNING | kStyle);
        break;
    case UpdateAnswer::insecure:
        MessageBoxW(nullptr, L"Could not check for updates: the update feed's address is not secure (https).",
                    kTitle, MB_OK | MB_ICONWARNING | kStyle);
        break;
    }
}

void CUpdateChecker::SetAppcastUrl(const char* url)
{
    m_appcastUrl = url ? url : "";
}

void CUpdateChecker::Init()
{
    if (m_session)
        return;
    if (const HINTERNET session = WinHttpOpen(L"WinSparkle", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                              WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0))
    {
        WinHttpSetTimeouts(session, kTimeoutMs, kTimeoutMs, kTimeoutMs, kTimeoutMs);
        m_session = std::make_shared<SharedSession>(session);
    }
}

void CUpdateChecker::Cleanup()
{
    if (m_session)
        m_session->cleanedUp = true;
    m_session.reset();
    m_appcastUrl.clear();
}

UpdateAnswer CheckFeed(const std::string& url, HINTERNET session)
{
    UpdateAnswer answer;
    answer.runningVersion = RunningProgramVersion();
    if (!IsSecureFeedUrl(url))
    {
        answer.outcome = UpdateAnswer::insecure;
        return answer;
    }
    std::string feed;
    if (!session || !Fetch(session, Wide(url), feed))
        return answer;
    return AnswerFromFeed(feed, answer.runningVersion);
}

void CUpdateChecker::CheckWithUi()
{
    if (g_checking.exchange(true))
        return;
    // The network and the message box stay off the caller's thread, which keeps drawing.
    std::thread([url = m_appcastUrl, shared = m_session]() mutable {
        const UpdateAnswer answer = CheckFeed(url, shared ? shared->handle : nullptr);
        const bool cleanedUp = shared && shared->cleanedUp;
        shared.reset();
        if (!cleanedUp)
            ShowUpdateAnswer(answer);
        g_checking = false;
    }).detach();
}
