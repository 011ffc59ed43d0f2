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
    // the program ends when the sheet closes.
    BOOL InitInstance() override;

    // Fills the pages and the settings element's name from the file at path, its numbers brought
    // into the ranges the pages offer. A file that cannot be loaded, or has no settings element,
    // changes nothing on the pages.
    void ReadConfig(const std::wstring& path);

    // Puts the pages' values into the file at path as it is now, except those the user left as
    // they were read where the file still holds a value, and keeps everything else it holds: what
    // the main program saved while the sheet was open stays. A file without a settings element is
    // replaced by a new document, after a copy of it has been kept beside it. Failures are not
    // reported.
    void WriteConfig(const std::wstring& path);

    // The name of the settings element; a read replaces it with the name found in the file.
    std::string m_strSettingsElement = "Config";
    // The pages' values as the last read left them, by "Element/Attribute", for the values the
    // file held.
    std::map<std::string, int> m_readValues;
    // Created by InitInstance, which releases them once the sheet has run and the file is written.
    std::unique_ptr<CCFGGeneral> m_pGeneralPage;
    std::unique_ptr<CCFGSounds> m_pSoundsPage;
    std::unique_ptr<CCFGOSK> m_pOSKPage;

    DECLARE_MESSAGE_MAP()
};
