#pragma once
// Korvane's side of "Config.xml": which of its settings live where, and the reader and writer that
// move every stored value between the file and those homes.
#include "cfggeneral.h"
#include "cfgosk.h"
#include "cfgsounds.h"
#include "cfgtheme.h"
#include <memory>
#include <string>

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
};

// Reads the file at path (narrow text in the ANSI code page) into the settings. A file that cannot be
// loaded, or has no settings element, changes nothing; a missing element leaves its values, a missing
// number of a present element reads as 0. A present "OSK" element also rebuilds the ring, and any
// settings element reloads the clock images.
void ReadConfig(const std::string& path, CKorvaneSettings& window);

// Writes every setting into a new file at path, replacing the old one only once the new one is
// complete, and refreshes the Startup shortcut while AutoStart is on. Failures are not reported.
void WriteConfig(CKorvaneSettings& window, const std::string& path);
