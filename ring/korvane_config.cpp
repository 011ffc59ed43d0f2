#include "korvane_config.h"
#include "configfile.h"
#include "keytable.h"
#include "programfolder.h"
#include "ringgeometry.h"
#include "settingdefaults.h"
#include "settingranges.h"
#include "settingsvalues.h"

namespace
{
// A text the file lacks reads as the first start's; an empty one reads as empty, and the callers
// then keep the text in force.
CString GetTextOrFirstStart(const TiXmlElement& element, const char* name, const CString& textInForce,
                            const CString& firstStart)
{
    return element.Attribute(name) ? GetTextAttributeOrInForce(element, name, textInForce) : firstStart;
}

// The key font's attributes are named "Font...", the character font's "CharFont...".
std::string FontAttribute(const char* prefix, const char* field)
{
    return std::string(prefix) + "Font" + field;
}

void ReadFont(const TiXmlElement& theme, const char* prefix, int firstStartSize, CaptionFont page,
              CaptionFont global)
{
    const CString name =
        GetTextOrFirstStart(theme, FontAttribute(prefix, "Name").c_str(), page.name, kFirstStartFontName);
    if (!name.IsEmpty())
    {
        page.name = name;
        page.bold = GetIntAttribute(theme, FontAttribute(prefix, "IsBold").c_str());
        page.italic = GetIntAttribute(theme, FontAttribute(prefix, "IsItalic").c_str());
        page.size = GetIntAttribute(theme, FontAttribute(prefix, "Size").c_str(), firstStartSize);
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
    // A missing AutoStart is off: start with Windows is switched on only where the user sees it.
    page.m_bAutoStart = GetIntAttribute(general, "AutoStart");
    page.m_bTrayIcon = GetIntAttribute(general, "TrayIcon");
    g_nTransparent = kTransparentRange.Clamp(GetIntAttribute(general, "Transparent", kFirstStartTransparent));
}

void ReadSounds(const TiXmlElement& sounds, CCFGSounds& page)
{
    page.m_bEnableSounds = GetIntAttribute(sounds, "EnableSounds");
    g_bEnableSounds = page.m_bEnableSounds != 0;
    g_nSoundIndex = kSoundIndexRange.Clamp(GetIntAttribute(sounds, "SoundIndex"));
}

void ReadTheme(const TiXmlElement& theme, CCFGTheme& page)
{
    const CString picture =
        GetTextOrFirstStart(theme, "BackgroundPicture", g_strBackgroundPicture, DefaultBackgroundPicture());
    if (!picture.IsEmpty())
    {
        page.m_strBackgroundPicture = picture;
        g_strBackgroundPicture = page.m_strBackgroundPicture;
    }
    else
    {
        page.m_strBackgroundPicture = g_strBackgroundPicture;
    }

    ReadFont(theme, "", kFirstStartFontSize, page.KeyFont(),
             {g_strFontName, g_bFontIsBold, g_bFontIsItalic, g_nFontSize});
    ReadFont(theme, "Char", kFirstStartCharFontSize, page.CharFont(),
             {g_strCharFontName, g_bCharFontIsBold, g_bCharFontIsItalic, g_nCharFontSize});

    // An empty clock theme ("(None)" on the page) is not taken: the theme in use stays.
    const CString clockTheme = GetTextOrFirstStart(theme, "ClockTheme", g_strClockTheme, DefaultClockTheme());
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

    // Numbers beyond what the page offers would give a ring no screen can show.
    const int edgeCount = GetIntAttribute(osk, "EdgeCount", kFirstStartEdgeCount);
    g_nEdgeCount = edgeCount == 0 ? kFirstStartEdgeCount : kEdgeCountRange.Clamp(edgeCount);
    page.m_nEdgeCount = g_nEdgeCount;

    // A stored 0 key size reads as the smallest one, the ring's fallback.
    page.m_nKeySize = kKeySizeRange.Clamp(GetIntAttribute(osk, "KeySize", kFirstStartKeySize));
    page.m_nLayoutStartAngle =
        kStartAngleRange.Clamp(GetIntAttribute(osk, "LayoutStartAngle", kFirstStartStartAngle));

    CKeyTable* table = GetKeyTable();
    table->m_fKeySize = static_cast<float>(page.m_nKeySize);
    table->m_fLayoutStartAngle = static_cast<float>(page.m_nLayoutStartAngle);
    ComputeRingGeometry();
    BuildRingSlots();

    g_bDisplaySenseEdge = page.m_bDisplaySenseEdge != 0;
}

void WriteGeneral(TiXmlElement& general, const CCFGGeneral& page)
{
    SetIntAttribute(general, "AutoStart", page.m_bAutoStart);
    SetIntAttribute(general, "TrayIcon", page.m_bTrayIcon);
    SetIntAttribute(general, "Transparent", g_nTransparent);
}

void WriteSounds(TiXmlElement& sounds, const CCFGSounds& page)
{
    SetIntAttribute(sounds, "EnableSounds", page.m_bEnableSounds);
    SetIntAttribute(sounds, "SoundIndex", g_nSoundIndex);
}

void WriteOSK(TiXmlElement& osk, const CCFGOSK& page)
{
    SetIntAttribute(osk, "DisplaySenseEdge", page.m_bDisplaySenseEdge);
    SetIntAttribute(osk, "EdgeCount", page.m_nEdgeCount);
    SetIntAttribute(osk, "KeySize", page.m_nKeySize);
    SetIntAttribute(osk, "LayoutStartAngle", page.m_nLayoutStartAngle);
}

void WriteTheme(TiXmlElement& theme, CCFGTheme& page)
{
    SetTextAttribute(theme, "BackgroundPicture", page.m_strBackgroundPicture);
    WriteFont(theme, "", page.KeyFont());
    WriteFont(theme, "Char", page.CharFont());
    SetTextAttribute(theme, "ClockTheme", g_strClockTheme);
    SetIntAttribute(theme, "IsShowSecondHand", page.m_bIsShowSecondHand);
}

// The four elements with every setting, in the file's layout.
void AddSettingsElements(TiXmlElement& settings, CKorvaneSettings& window)
{
    WriteGeneral(AddElement(settings, "General"), *window.m_pGeneralPage);
    WriteSounds(AddElement(settings, "Sounds"), *window.m_pSoundsPage);
    WriteOSK(AddElement(settings, "OSK"), *window.m_pOSKPage);
    WriteTheme(AddElement(settings, "Theme"), *window.m_pThemePage);
}

// The values of the settings element's children by "Element/Attribute", in their stored form.
StoredValues StoredValuesOf(const TiXmlElement& settings)
{
    StoredValues values;
    for (const TiXmlElement* element = settings.FirstChildElement(); element; element = element->NextSiblingElement())
        for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
            values.emplace(element->ValueStr() + "/" + attribute->Name(), attribute->ValueStr());
    return values;
}

// A value that Korvane holds in the form the file had when Korvane last read it, or as Korvane last
// saved it, was not changed here: it takes what the file holds now, so that the save never undoes
// what another program (Korvset) saved meanwhile. A value Korvane changed, or brought into range
// when reading, is saved as Korvane holds it.
void TakeValuesSavedElsewhere(TiXmlElement& settings, const StoredValues& lastSynced, const std::wstring& path)
{
    TiXmlDocument document;
    const TiXmlElement* saved = LoadSettingsFile(document, path).settings;
    if (!saved)
        return;
    const StoredValues inFile = StoredValuesOf(*saved);
    for (TiXmlElement* element = settings.FirstChildElement(); element; element = element->NextSiblingElement())
        for (TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
        {
            const std::string key = element->ValueStr() + "/" + attribute->Name();
            const auto synced = lastSynced.find(key);
            const auto fileValue = inFile.find(key);
            if (synced != lastSynced.end() && synced->second == attribute->ValueStr() && fileValue != inFile.end())
                attribute->SetValue(fileValue->second);
        }
}

void ReadSettings(const TiXmlElement& settings, CKorvaneSettings& window)
{
    window.m_strSettingsElement = settings.Value();

    ReadGeneral(ChildOrEmpty(settings, "General"), *window.m_pGeneralPage);
    ReadSounds(ChildOrEmpty(settings, "Sounds"), *window.m_pSoundsPage);
    ReadTheme(ChildOrEmpty(settings, "Theme"), *window.m_pThemePage);
    ReadOSK(ChildOrEmpty(settings, "OSK"), *window.m_pOSKPage);

    window.LoadClockImages();
    // Every value as the file held it; one it lacked as it was read, so that a save keeps what
    // another program has put there meanwhile.
    TiXmlElement read(window.m_strSettingsElement);
    AddSettingsElements(read, window);
    window.m_lastSyncedValues = StoredValuesOf(settings);
    window.m_lastSyncedValues.merge(StoredValuesOf(read));
}
}  // namespace

CKorvaneSettings::CKorvaneSettings()
{
    g_strBackgroundPicture = DefaultBackgroundPicture();
    g_strClockTheme = DefaultClockTheme();
    // Sounds count as on until the file is first read or written.
    g_bEnableSounds = true;
}

bool ReadConfig(const std::wstring& path, CKorvaneSettings& window)
{
    TiXmlDocument document;
    const TiXmlElement* settings = LoadSettingsFile(document, path).settings;
    if (!settings)
        return false;
    ReadSettings(*settings, window);
    return true;
}

void ReadSettingsInForce(CKorvaneSettings& window)
{
    TiXmlElement settings(window.m_strSettingsElement);
    AddSettingsElements(settings, window);
    ReadSettings(settings, window);
}

void WriteConfig(CKorvaneSettings& window, const std::wstring& path)
{
    CCFGTheme& theme = *window.m_pThemePage;
    if (theme.m_strBackgroundPicture.IsEmpty())
        theme.m_strBackgroundPicture = g_strBackgroundPicture;
    g_strBackgroundPicture = theme.m_strBackgroundPicture;
    g_bEnableSounds = window.m_pSoundsPage->m_bEnableSounds != 0;
    g_bDisplaySenseEdge = window.m_pOSKPage->m_bDisplaySenseEdge != 0;

    TiXmlDocument document;
    TiXmlElement& settings = StartConfigDocument(document, window.m_strSettingsElement);
    SetVersionAttribute(settings, ExecutablePath());
    AddSettingsElements(settings, window);
    const StoredValues values = StoredValuesOf(settings);
    TakeValuesSavedElsewhere(settings, window.m_lastSyncedValues, path);

    // Every save refreshes the shortcut while AutoStart is on; clearing it is the General page's job.
    const int autoStart = GetIntAttribute(*settings.FirstChildElement("General"), "AutoStart");
    if (autoStart != 0)
        SetAutoStart(autoStart);
    // After a failed save Korvane's changes still count as its own at the next one.
    if (SaveConfigDocument(document, path) == ERROR_SUCCESS)
        window.m_lastSyncedValues = values;
}
