#include "korvane_config.h"
#include "configfile.h"
#include "keytable.h"
#include "programfolder.h"
#include "ringgeometry.h"
#include "settingsvalues.h"

namespace
{
constexpr int kDefaultEdgeCount = 12;
constexpr float kDefaultKeySize = 32;

// The key font's attributes are named "Font...", the character font's "CharFont...".
std::string FontAttribute(const char* prefix, const char* field)
{
    return std::string(prefix) + "Font" + field;
}

void ReadFont(const TiXmlElement& theme, const char* prefix, CaptionFont page, CaptionFont global)
{
    const CString name = GetTextAttribute(theme, FontAttribute(prefix, "Name").c_str());
    if (!name.IsEmpty())
    {
        page.name = name;
        page.bold = GetIntAttribute(theme, FontAttribute(prefix, "IsBold").c_str());
        page.italic = GetIntAttribute(theme, FontAttribute(prefix, "IsItalic").c_str());
        page.size = GetIntAttribute(theme, FontAttribute(prefix, "Size").c_str());
    }
    global.name = page.name;
    global.bold = page.bold;
    global.italic = page.italic;
    global.size = page.size;
}

void WriteFont(TiXmlElement& theme, const char* prefix, CaptionFont page)
{
    SetTextAttribute(theme, FontAttribute(prefix, "Name").c_str(), page.name);
    SetIntAttribute(theme, FontAttribute(prefix, "IsBold").c_str(), page.bold);
    SetIntAttribute(theme, FontAttribute(prefix, "IsItalic").c_str(), page.italic);
    SetIntAttribute(theme, FontAttribute(prefix, "Size").c_str(), page.size);
}

void ReadGeneral(const TiXmlElement& general, CCFGGeneral& page)
{
    page.m_bAutoStart = GetIntAttribute(general, "AutoStart");
    page.m_bTrayIcon = GetIntAttribute(general, "TrayIcon");
    g_nTransparent = GetIntAttribute(general, "Transparent");
}

void ReadSounds(const TiXmlElement& sounds, CCFGSounds& page)
{
    page.m_bEnableSounds = GetIntAttribute(sounds, "EnableSounds");
    g_bEnableSounds = page.m_bEnableSounds != 0;
    g_nSoundIndex = GetIntAttribute(sounds, "SoundIndex");
}

void ReadTheme(const TiXmlElement& theme, CCFGTheme& page)
{
    const CString picture = GetTextAttribute(theme, "BackgroundPicture");
    if (!picture.IsEmpty())
    {
        page.m_strBackgroundPicture = picture;
        g_strBackgroundPicture = page.m_strBackgroundPicture;
    }
    else
    {
        page.m_strBackgroundPicture = g_strBackgroundPicture;
    }

    ReadFont(theme, "", page.KeyFont(), {g_strFontName, g_bFontIsBold, g_bFontIsItalic, g_nFontSize});
    ReadFont(theme, "Char", page.CharFont(),
             {g_strCharFontName, g_bCharFontIsBold, g_bCharFontIsItalic, g_nCharFontSize});

    // An empty clock theme ("(None)" on the page) is not taken: the theme in use stays.
    const CString clockTheme = GetTextAttribute(theme, "ClockTheme");
    if (!clockTheme.IsEmpty())
    {
        g_strClockTheme = clockTheme;
        page.m_bIsShowSecondHand = GetIntAttribute(theme, "IsShowSecondHand");
        g_bIsShowSecondHand = page.m_bIsShowSecondHand;
    }
}

void ReadOSK(const TiXmlElement& osk, CCFGOSK& page)
{
    page.m_bDisplaySenseEdge = GetIntAttribute(osk, "DisplaySenseEdge");

    g_nEdgeCount = GetIntAttribute(osk, "EdgeCount");
    if (g_nEdgeCount == 0)
        g_nEdgeCount = kDefaultEdgeCount;
    page.m_nEdgeCount = g_nEdgeCount;

    const int keySize = GetIntAttribute(osk, "KeySize");
    page.m_nKeySize = keySize;
    page.m_nLayoutStartAngle = GetIntAttribute(osk, "LayoutStartAngle");

    CKeyTable* table = GetKeyTable();
    table->m_fKeySize = keySize != 0 ? static_cast<float>(keySize) : kDefaultKeySize;
    table->m_fLayoutStartAngle = static_cast<float>(page.m_nLayoutStartAngle);
    ComputeRingGeometry();
    BuildRingSlots();

    g_bDisplaySenseEdge = page.m_bDisplaySenseEdge != 0;
}

void WriteGeneral(TiXmlElement& general, const CCFGGeneral& page)
{
    // Every save refreshes the shortcut while AutoStart is on; clearing it is the General page's job.
    if (page.m_bAutoStart != 0)
        SetAutoStart(page.m_bAutoStart);
    SetIntAttribute(general, "AutoStart", page.m_bAutoStart);
    SetIntAttribute(general, "TrayIcon", page.m_bTrayIcon);
    SetIntAttribute(general, "Transparent", g_nTransparent);
}

void WriteSounds(TiXmlElement& sounds, const CCFGSounds& page)
{
    SetIntAttribute(sounds, "EnableSounds", page.m_bEnableSounds);
    g_bEnableSounds = page.m_bEnableSounds != 0;
    SetIntAttribute(sounds, "SoundIndex", g_nSoundIndex);
}

void WriteOSK(TiXmlElement& osk, const CCFGOSK& page)
{
    SetIntAttribute(osk, "DisplaySenseEdge", page.m_bDisplaySenseEdge);
    SetIntAttribute(osk, "EdgeCount", page.m_nEdgeCount);
    SetIntAttribute(osk, "KeySize", page.m_nKeySize);
    SetIntAttribute(osk, "LayoutStartAngle", page.m_nLayoutStartAngle);
    g_bDisplaySenseEdge = page.m_bDisplaySenseEdge != 0;
}

void WriteTheme(TiXmlElement& theme, CCFGTheme& page)
{
    if (page.m_strBackgroundPicture.IsEmpty())
        page.m_strBackgroundPicture = g_strBackgroundPicture;
    SetTextAttribute(theme, "BackgroundPicture", page.m_strBackgroundPicture);
    g_strBackgroundPicture = page.m_strBackgroundPicture;

    WriteFont(theme, "", page.KeyFont());
    WriteFont(theme, "Char", page.CharFont());
    SetTextAttribute(theme, "ClockTheme", g_strClockTheme);
    SetIntAttribute(theme, "IsShowSecondHand", page.m_bIsShowSecondHand);
}
}  // namespace

CKorvaneSettings::CKorvaneSettings()
{
    g_strBackgroundPicture = DefaultBackgroundPicture();
    g_strClockTheme = DefaultClockTheme();
    // Sounds count as on until the file is first read or written.
    g_bEnableSounds = true;
}

void ReadConfig(const std::string& path, CKorvaneSettings& window)
{
    TiXmlDocument document;
    const TiXmlElement* settings = LoadSettingsElement(document, path);
    if (!settings)
        return;
    window.m_strSettingsElement = settings->Value();

    if (const TiXmlElement* general = settings->FirstChildElement("General"))
        ReadGeneral(*general, *window.m_pGeneralPage);
    if (const TiXmlElement* sounds = settings->FirstChildElement("Sounds"))
        ReadSounds(*sounds, *window.m_pSoundsPage);
    if (const TiXmlElement* theme = settings->FirstChildElement("Theme"))
        ReadTheme(*theme, *window.m_pThemePage);
    if (const TiXmlElement* osk = settings->FirstChildElement("OSK"))
        ReadOSK(*osk, *window.m_pOSKPage);

    window.LoadClockImages();
}

void WriteConfig(CKorvaneSettings& window, const std::string& path)
{
    TiXmlDocument document;
    TiXmlElement& settings = StartConfigDocument(document, window.m_strSettingsElement);
    SetVersionAttribute(settings, ExecutablePath());
    WriteGeneral(AddElement(settings, "General"), *window.m_pGeneralPage);
    WriteSounds(AddElement(settings, "Sounds"), *window.m_pSoundsPage);
    WriteOSK(AddElement(settings, "OSK"), *window.m_pOSKPage);
    WriteTheme(AddElement(settings, "Theme"), *window.m_pThemePage);
    SaveConfigDocument(document, path);
}
