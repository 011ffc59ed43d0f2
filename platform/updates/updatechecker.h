#pragma once
// The state behind the library's exports: the feed address, the HTTP session of the checks, and
// the interactive check, which fetches the feed, compares its newest version with the running
// program's and tells the user. It never downloads or runs an installer: a newer version is
// offered as its web page, opened in the browser at the user's request.
#include "appcast.h"

#include <windows.h>
#include <winhttp.h>

#include <atomic>
#include <memory>
#include <string>

struct UpdateAnswer
{
    enum Outcome
    {
        upToDate,
        newerVersion,
        // Why the check could not tell:
        insecure,          // the feed's address is not https, so it was not fetched
        nameNotResolved,   // the server's name was not found (often: no network at all)
        noConnection,      // the server could not be reached
        timedOut,          // the server did not answer in time
        secureFailure,     // no secure connection (a certificate that is not trusted, for one)
        serverStatus,      // the server answered other than 200 (status)
        notAnAppcast,      // what came back is no update feed
        noRelease,         // a feed that announces no version
        requestFailed,     // any other failure of the request (error)
    };
    Outcome outcome = requestFailed;
    std::string runningVersion;
    AppcastItem newest;
    std::wstring host;    // the feed's server
    DWORD status = 0;     // serverStatus: the HTTP status; a failed request: its error code
};

// Whether url is an absolute https address of a named server, without a user name or password, as
// WinHTTP reads it: the only kind of address that is fetched or handed to the shell. A plain
// address could be changed on its way; anything else the shell opens may run a program.
bool IsHttpsAddress(const std::string& url);
// What a fetched feed says to a program of this version.
UpdateAnswer AnswerFromFeed(const std::string& feed, const std::string& runningVersion);
// What the server's answer says: its status first, then its body as a feed.
UpdateAnswer AnswerFromResponse(DWORD status, const std::string& body, const std::string& runningVersion);
// The outcome of a request that failed with this WinHTTP or system error.
UpdateAnswer::Outcome OutcomeOfRequestError(DWORD error);
// The message of an answer that is neither upToDate nor newerVersion, naming the cause.
std::wstring UpdateFailureText(const UpdateAnswer& answer);
// The running program's file version, "a.b.c.d"; empty without a version resource.
std::string RunningProgramVersion();
// Fetches the feed at url through the session and answers; blocks for as long as the network
// takes: 20 seconds at most from the request on, except for a server that sends its status line or
// headers a byte at a time, which holds WinHTTP's call that reads them. Only an https address is
// fetched.
UpdateAnswer CheckFeed(const std::string& url, HINTERNET session);
// The message box of an answer; Yes on a newer version opens its page, offered only when it is an
// https address.
void ShowUpdateAnswer(const UpdateAnswer& answer);

class CUpdateChecker
{
public:
    void SetAppcastUrl(const char* url);
    // Opens the HTTP session once; opening it makes no connection.
    void Init();
    // Lets go of the session and the feed address. A check still running keeps the session open
    // until its request is over (it can take the network's timeouts) and then shows no answer:
    // cleanup never waits for the network or for a message box.
    void Cleanup();
    // Starts a check on a thread of its own, which shows the answer; while another check waits for
    // its server, a message says so instead.
    void CheckWithUi();

    const std::string& AppcastUrl() const { return m_appcastUrl; }
    HINTERNET Session() const { return m_session ? m_session->handle : nullptr; }

private:
    // The session, shared by the checker and a running check, closed when both have let go.
    struct SharedSession
    {
        explicit SharedSession(HINTERNET session) : handle(session) {}
        ~SharedSession() { WinHttpCloseHandle(handle); }
        SharedSession(const SharedSession&) = delete;
        SharedSession& operator=(const SharedSession&) = delete;

        const HINTERNET handle;
        std::atomic<bool> cleanedUp{false};  // the checker has let go: a running check shows no answer
    };

    std::string m_appcastUrl;
    std::shared_ptr<SharedSession> m_session;
};
