#pragma once
// The state behind the library's exports: the feed address and the HTTP session of the checks.
#include <windows.h>
#include <winhttp.h>
#include <memory>
#include <string>

class CUpdateChecker
{
public:
    void SetAppcastUrl(const char* url);
    // Opens the HTTP session once; opening it makes no connection.
    void Init();
    void Cleanup();

    const std::string& AppcastUrl() const { return m_appcastUrl; }
    HINTERNET Session() const { return m_session.get(); }

private:
    struct SessionClose
    {
        void operator()(HINTERNET session) const { WinHttpCloseHandle(session); }
    };

    std::string m_appcastUrl;
    std::unique_ptr<void, SessionClose> m_session;
};
