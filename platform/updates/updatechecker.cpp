#include "updatechecker.h"

#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

// One check may take this long from the request to the feed's last byte, whatever the server does.
constexpr DWORD kDeadlineMs = 20000;
// The user has the answer by then, even from a server that sends its status line or headers a byte
// now and then, which holds a single call of WinHTTP's.
constexpr std::chrono::milliseconds kAnswerWithin(kDeadlineMs + 2000);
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

// The parts of an absolute URL as WinHTTP reads it; false when it reads none.
bool CrackUrl(const std::wstring& url, URL_COMPONENTSW& parts)
{
    parts = {};
    parts.dwStructSize = sizeof(parts);
    parts.dwSchemeLength = parts.dwHostNameLength = parts.dwUserNameLength = parts.dwPasswordLength =
        parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    return WinHttpCrackUrl(url.c_str(), 0, 0, &parts);
}

// The time a check has left. WinHTTP's own timeouts count for one call each: a server that sends
// a byte now and then would hold every call, so each gets only what is left.
class Deadline
{
public:
    explicit Deadline(DWORD timeMs) : m_end(GetTickCount64() + timeMs) {}

    // Sets the request's timeouts for its next call to the time left; false (a timeout) when it is up.
    bool LimitNextCall(HINTERNET request) const
    {
        const ULONGLONG now = GetTickCount64();
        if (now >= m_end)
        {
            SetLastError(ERROR_WINHTTP_TIMEOUT);
            return false;
        }
        const int left = static_cast<int>(m_end - now);
        DWORD response = left;
        return WinHttpSetTimeouts(request, left, left, left, left) &&
               WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &response, sizeof(response));
    }

private:
    const ULONGLONG m_end;
};

struct Response
{
    DWORD error = 0;    // of the step that failed; 0 when the server answered
    DWORD status = 0;
    std::string body;
};

// The server's answer to a GET of url, an https address, over a secure connection, within the
// check's time. A body over the limit is cut there, and so reads as no feed.
Response Fetch(HINTERNET session, const std::wstring& url)
{
    Response response;
    URL_COMPONENTSW parts;
    if (!CrackUrl(url, parts))
    {
        response.error = GetLastError();
        return response;
    }
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    const std::wstring path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                              std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    const Deadline deadline(kDeadlineMs);
    const InternetHandle connection(WinHttpConnect(session, host.c_str(), parts.nPort, 0));
    const InternetHandle request(connection ? WinHttpOpenRequest(connection.get(), L"GET", path.c_str(), nullptr,
                                                                 WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                                                 WINHTTP_FLAG_SECURE)
                                            : nullptr);
    DWORD size = sizeof(response.status);
    if (!request || !deadline.LimitNextCall(request.get()) ||
        !WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
        !deadline.LimitNextCall(request.get()) || !WinHttpReceiveResponse(request.get(), nullptr) ||
        !WinHttpQueryHeaders(request.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &response.status, &size, WINHTTP_NO_HEADER_INDEX))
    {
        response.error = GetLastError();
        return response;
    }
    if (response.status != 200)
        return response;
    char buffer[8192];
    while (response.body.size() <= kMaxFeedBytes)
    {
        // Only what has come: a read for more would wait for it within one call.
        DWORD available = 0, read = 0;
        if (!deadline.LimitNextCall(request.get()) || !WinHttpQueryDataAvailable(request.get(), &available) ||
            !WinHttpReadData(request.get(), buffer, std::min<DWORD>(available, sizeof(buffer)), &read))
        {
            response.error = GetLastError();
            break;
        }
        if (read == 0)
            break;
        response.body.append(buffer, read);
    }
    return response;
}

std::wstring HostOf(const std::string& url)
{
    const std::wstring wide = Wide(url);
    URL_COMPONENTSW parts;
    if (!CrackUrl(wide, parts) || !parts.lpszHostName)
        return L"";
    return std::wstring(parts.lpszHostName, parts.dwHostNameLength);
}

// A message box of the checker. Topmost: the program asking may itself be a topmost window.
int Message(const std::wstring& text, UINT type)
{
    return MessageBoxW(nullptr, text.c_str(), kTitle, type | MB_SETFOREGROUND | MB_TOPMOST);
}

}  // namespace

bool IsHttpsAddress(const std::string& url)
{
    // Only the characters a URL is written in: no blank, quote, backslash or control character that
    // the shell or a browser's command line could read otherwise than WinHTTP does.
    constexpr char kUrlSigns[] = "-._~:/?#[]@!$&'()*+,;=%";
    const auto urlCharacter = [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               (c && std::strchr(kUrlSigns, c));
    };
    URL_COMPONENTSW parts;
    return !url.empty() && std::all_of(url.begin(), url.end(), urlCharacter) && CrackUrl(Wide(url), parts) &&
           parts.nScheme == INTERNET_SCHEME_HTTPS && parts.dwHostNameLength > 0 && parts.dwUserNameLength == 0 &&
           parts.dwPasswordLength == 0;
}

UpdateAnswer AnswerFromFeed(const std::string& feed, const std::string& runningVersion)
{
    UpdateAnswer answer;
    answer.runningVersion = runningVersion;
    switch (ReadNewestItem(feed, answer.newest))
    {
    case AppcastReading::notAnAppcast:
        answer.outcome = UpdateAnswer::notAnAppcast;
        break;
    case AppcastReading::noRelease:
        answer.outcome = UpdateAnswer::noRelease;
        break;
    case AppcastReading::newestFound:
        answer.outcome = CompareVersions(answer.newest.version, runningVersion) > 0 ? UpdateAnswer::newerVersion
                                                                                   : UpdateAnswer::upToDate;
        break;
    }
    return answer;
}

UpdateAnswer AnswerFromResponse(DWORD status, const std::string& body, const std::string& runningVersion)
{
    if (status == 200)
        return AnswerFromFeed(body, runningVersion);
    UpdateAnswer answer;
    answer.runningVersion = runningVersion;
    answer.outcome = UpdateAnswer::serverStatus;
    answer.status = status;
    return answer;
}

UpdateAnswer::Outcome OutcomeOfRequestError(DWORD error)
{
    switch (error)
    {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        return UpdateAnswer::nameNotResolved;
    case ERROR_WINHTTP_CANNOT_CONNECT:
    case ERROR_WINHTTP_CONNECTION_ERROR:
        return UpdateAnswer::noConnection;
    case ERROR_WINHTTP_TIMEOUT:
    case WSAETIMEDOUT:  // Wine's, for a read that ran out of time
        return UpdateAnswer::timedOut;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
        return UpdateAnswer::secureFailure;
    default:
        return UpdateAnswer::requestFailed;
    }
}

std::wstring UpdateFailureText(const UpdateAnswer& answer)
{
    const std::wstring server = answer.host.empty() ? L"the update server" : L"the update server " + answer.host;
    const std::wstring prefix = L"Could not check for updates: ";
    constexpr wchar_t kCheckConnection[] = L" Please check your Internet connection and try again.";
    switch (answer.outcome)
    {
    case UpdateAnswer::insecure:
        return prefix + L"the update feed's address is not secure (https).";
    case UpdateAnswer::nameNotResolved:
        return prefix + server + L" was not found." + kCheckConnection;
    case UpdateAnswer::noConnection:
        return prefix + server + L" could not be reached." + kCheckConnection;
    case UpdateAnswer::timedOut:
        return prefix + server + L" did not answer in time. Please try again later.";
    case UpdateAnswer::secureFailure:
        return prefix + L"no secure connection could be made to " + server +
               L" (its certificate could not be verified).";
    case UpdateAnswer::serverStatus:
        return prefix + server + L" answered with status " + std::to_wstring(answer.status) +
               L" instead of the update feed. Please try again later.";
    case UpdateAnswer::notAnAppcast:
        return prefix + server + L" sent something that is not an update feed.";
    case UpdateAnswer::noRelease:
        return prefix + L"the update feed announces no version.";
    default:
        return answer.status ? L"Could not check for updates (error " + std::to_wstring(answer.status) +
                                   L"). Please try again later."
                             : L"Could not check for updates. Please try again later.";
    }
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
    switch (answer.outcome)
    {
    case UpdateAnswer::upToDate:
        Message(L"You have the newest version (" + Wide(answer.runningVersion) + L").", MB_OK | MB_ICONINFORMATION);
        break;
    case UpdateAnswer::newerVersion:
    {
        const std::wstring text = L"Version " + Wide(answer.newest.version) + L" is available; you have " +
                                  Wide(answer.runningVersion) + L".";
        // The shell would run a program, a script or a file the feed names; only a web page opens.
        if (!IsHttpsAddress(answer.newest.page))
            Message(text, MB_OK | MB_ICONINFORMATION);
        else if (Message(text + L"\n\nOpen its page in your browser?", MB_YESNO | MB_ICONINFORMATION) == IDYES)
            ShellExecuteW(nullptr, L"open", Wide(answer.newest.page).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        break;
    }
    default:
        Message(UpdateFailureText(answer), MB_OK | MB_ICONWARNING);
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
        WinHttpSetTimeouts(session, kDeadlineMs, kDeadlineMs, kDeadlineMs, kDeadlineMs);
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
    if (!IsHttpsAddress(url))
        answer.outcome = UpdateAnswer::insecure;
    else if (session)
    {
        const Response response = Fetch(session, Wide(url));
        if (response.error)
        {
            answer.outcome = OutcomeOfRequestError(response.error);
            answer.status = response.error;
        }
        else
            answer = AnswerFromResponse(response.status, response.body, answer.runningVersion);
    }
    answer.host = HostOf(url);
    return answer;
}

void CUpdateChecker::CheckWithUi()
{
    // The network and the messages stay off the caller's thread, which keeps drawing.
    if (g_checking.exchange(true))
    {
        std::thread([] { Message(L"A check for updates is already running.", MB_OK | MB_ICONINFORMATION); }).detach();
        return;
    }
    std::thread([url = m_appcastUrl, shared = m_session]() mutable {
        // The fetch has a thread of its own, which holds the session until its request is over,
        // also when that is after the answer.
        auto fetched = std::make_shared<std::promise<UpdateAnswer>>();
        std::future<UpdateAnswer> fetching = fetched->get_future();
        std::thread([url, shared, fetched] { fetched->set_value(CheckFeed(url, shared ? shared->handle : nullptr)); })
            .detach();
        UpdateAnswer answer;
        if (fetching.wait_for(kAnswerWithin) == std::future_status::ready)
            answer = fetching.get();
        else
        {
            answer.outcome = UpdateAnswer::timedOut;
            answer.runningVersion = RunningProgramVersion();
            answer.host = HostOf(url);
        }
        const bool cleanedUp = shared && shared->cleanedUp;
        shared.reset();
        // The check is over: the next one may start while its answer is still shown.
        g_checking = false;
        // The program that asked watches the foreground and gives it back where it belongs.
        if (!cleanedUp)
            ShowUpdateAnswer(answer);
    }).detach();
}
