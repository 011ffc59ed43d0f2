#include "updatechecker.h"

void CUpdateChecker::SetAppcastUrl(const char* url)
{
    m_appcastUrl = url ? url : "";
}

void CUpdateChecker::Init()
{
    if (!m_session)
        m_session.reset(WinHttpOpen(L"WinSparkle", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                                    WINHTTP_NO_PROXY_BYPASS, 0));
}

void CUpdateChecker::Cleanup()
{
    m_session.reset();
    m_appcastUrl.clear();
}
