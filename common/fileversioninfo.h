#pragma once
// Reads the version resource of an executable and keeps its fixed version record.
#include <windows.h>

// One entry of the "\VarFileInfo\Translation" table.
struct VERSIONTRANSLATION
{
    WORD wLanguage;
    WORD wCodePage;
};

class CFileVersionInfo
{
public:
    CFileVersionInfo();
    virtual ~CFileVersionInfo();
    CFileVersionInfo(const CFileVersionInfo&) = delete;
    CFileVersionInfo& operator=(const CFileVersionInfo&) = delete;

    // Reads path's version resource; FALSE (and nothing held) when it has no valid fixed record
    // or no translation table. A null path changes nothing.
    BOOL Create(const wchar_t* path);
    BOOL ReadFixedInfo(const wchar_t* path);
    BOOL ReadTranslations();
    void Reset();

    VS_FIXEDFILEINFO m_fixedInfo;
    BYTE* m_pVersionBlock;                       // malloc'd, owned
    const VERSIONTRANSLATION* m_pTranslations;   // points into m_pVersionBlock
    UINT m_nTranslations;
    BOOL m_bValid;
};
