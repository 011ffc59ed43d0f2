#pragma once
// The application object of Korvset, the stand-alone settings program: it has no window of its own,
// runs its options sheet inside InitInstance and meets Korvane only in "Config.xml".
#include "cfggeneral.h"
#include "cfgosk.h"
#include "cfgsounds.h"
#include "winapp.h"
#include <map>
#include <memory>
#include <string>

class CKorvsetApp : public CWinApp
{
public:
    CKorvsetApp();

    // Runs the sheet on the settings found in "Config.xml" and saves them on OK; always FALSE, so
    // the program ends when the sheet closes. A file that is there but cannot be opened is never
    // saved over: the user is told why, and may try again or leave; a save that fails is told and
    // keeps the sheet open.
    BOOL InitInstance() override;

    // Fills the pages and the settings element's name from the file at path, its numbers brought
    // into the ranges the pages offer; a value the file lacks, or a whole element it lacks, takes
    // the page's first value, except start with Windows, which reads as off. A file that is read
    // but is no settings file reads as one without values. Returns ERROR_SUCCESS, or why a file
    // that is there cannot be opened; the pages then keep their values, as they do without a file.
    DWORD ReadConfig(const std::wstring& path);

    // Puts the pages' values into the file at path as it is now, except those the user left as
    // they were read where the file still holds a value, and keeps everything else it holds: what
    // the main program saved while the sheet was open stays. A file without a settings element is
    // replaced by a new document, after a copy of it has been kept beside it. Returns
    // ERROR_SUCCESS, or the system's reason, the file then left as it was (SaveConfigDocument).
    DWORD WriteConfig(const std::wstring& path);

    // The name of the settings element; a read replaces it with the name found in the file.
    std::string m_strSettingsElement = "Config";
    // The pages' values as the last read left them, by "Element/Attribute".
    std::map<std::string, int> m_readValues;
    // Created by InitInstance, which releases them once the sheet has run and the file is written.
    std::unique_ptr<CCFGGeneral> m_pGeneralPage;
    std::unique_ptr<CCFGSounds> m_pSoundsPage;
    std::unique_ptr<CCFGOSK> m_pOSKPage;

private:
    // Reads the file at path; while it cannot be opened, says why and offers to try again.
    // False when the user chose to leave.
    bool ReadOrRetry(const std::wstring& path, const CString& shownPath);

    DECLARE_MESSAGE_MAP()
};
