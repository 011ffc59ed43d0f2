#include "fileversioninfo.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr DWORD kFixedInfoSignature = 0xFEEF04BD;
}

CFileVersionInfo::CFileVersionInfo() : m_pVersionBlock(nullptr)
{
    Reset();
}

CFileVersionInfo::~CFileVersionInfo()
{
    Reset();
}

BOOL CFileVersionInfo::Create(const wchar_t* path)
{
    if (!path)
        return FALSE;
    Reset();
    if (!ReadFixedInfo(path) || !ReadTranslations())
        Reset();
    return m_bValid;
}

BOOL CFileVersionInfo::ReadFixedInfo(const wchar_t* path)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &handle);
    if (size == 0)
        return FALSE;
    m_pVersionBlock = static_cast<BYTE*>(malloc(size));
    if (!m_pVersionBlock || !GetFileVersionInfoW(path, 0, size, m_pVersionBlock))
        return FALSE;
    void* fixed = nullptr;
    UINT fixedLength = 0;
    if (!VerQueryValueW(m_pVersionBlock, L"\\", &fixed, &fixedLength) || !fixed || fixedLength < sizeof(m_fixedInfo))
        return FALSE;
    memcpy(&m_fixedInfo, fixed, sizeof(m_fixedInfo));
    m_bValid = m_fixedInfo.dwSignature == kFixedInfoSignature;
    return m_bValid;
}

BOOL CFileVersionInfo::ReadTranslations()
{
    void* table = nullptr;
    UINT tableLength = 0;
    if (VerQueryValueW(m_pVersionBlock, L"\\VarFileInfo\\Translation", &table, &tableLength) && table)
    {
        m_pTranslations = static_cast<const VERSIONTRANSLATION*>(table);
        m_nTranslations = tableLength / sizeof(VERSIONTRANSLATION);
    }
    return m_pTranslations != nullptr;
}

void CFileVersionInfo::Reset()
{
    m_pTranslations = nullptr;
    m_nTranslations = 0;
    m_bValid = FALSE;
    memset(&m_fixedInfo, 0, sizeof(m_fixedInfo));
    free(m_pVersionBlock);
    m_pVersionBlock = nullptr;
}
