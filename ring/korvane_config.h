#pragma once
// Korvane's side of "Config.xml": which of its settings live where, and the reader and writer that
// move every stored value between the file and those homes.
#include "cfggeneral.h"
#include "cfgosk.h"
#include "cfgsounds.h"
#include "cfgtheme.h"
#include <map>
#include <memory>
#include <string>

// Stored values in their file form, by "Element/Attribute" ("OSK/KeySize" -> "48").
using StoredValues = std::map<std::string, std::string>;

// The homes of the settings besides the globals: the four option pages and the name of the settings
// element. The main window derives from this, so the reader and writer take the window itself; the
// pages live as long as it does and are reached whether or not the options sheet is open.
class CKorvaneSettings
{
public:
    // Sets the main window's defaults of the globals (the two default pictures, sounds on until the
    // file is first read or written) and creates the pages with theirs.
    CKorvaneSettings();
    virtual ~CKorvaneSettings() = default;

    // Chooses the centre picture and loads the clock images for the settings just read.
    virtual void LoadClockImages() = 0;

    std::string m_strSettingsElement = "Config";
    std::unique_ptr<CCFGGeneral> m_pGeneralPage = std::make_unique<CCFGGeneral>();
    std::unique_ptr<CCFGSounds> m_pSoundsPage = std::make_unique<CCFGSounds>();
    std::unique_ptr<CCFGOSK> m_pOSKPage = std::make_unique<CCFGOSK>();
    std::unique_ptr<CCFGTheme> m_pThemePage = std::make_unique<CCFGTheme>();
    // Every value as the file held it when Korvane last read it, or as Korvane last saved it
    // successfully: a value that Korvane still holds in this form at a save was not changed here.
    StoredValues m_lastSyncedValues;
};

// Reads the file at path into the settings; false, with nothing changed, when it cannot be opened or
// loaded or has no settings element. A value the file lacks, alone or with its whole element, reads
// as a first start's (settingdefaults.h), start with Windows as off; numbers are brought into the
// ranges the pages offer (a 0 EdgeCount reads as 12). The read rebuilds the ring and reloads the
// clock images.
bool ReadConfig(const std::wstring& path, CKorvaneSettings& window);

// Takes the settings the pages and globals hold now as if they had been saved and read back, as a
// first start does: what a start uses when the settings file cannot be read, so that the ring has
// its size and the clock its pictures. A save that can read the file again then keeps every value
// Korvane left as it is.
void ReadSettingsInForce(CKorvaneSettings& window);

// Writes every setting into a new file at path, replacing the old one only once the new one is
// complete, and refreshes the Startup shortcut while AutoStart is on. A value Korvane has not
// changed since its last read or save takes what the file holds now, so another program's save
// in the meantime stands. A file that is there but cannot be opened, or is read-only, stays as it
// is. Failures are not reported.
void WriteConfig(CKorvaneSettings& window, const std::wstring& path);
