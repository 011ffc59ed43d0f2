// Korvset's side of "Config.xml": the General and Sounds values and two of the OSK values, edited in
// place in the file the main program wrote.
#include "configfile.h"
#include "korvsetapp.h"
#include "korvsetfolder.h"
#include "settingranges.h"

#include <climits>

namespace
{
const wchar_t kMainProgram[] = L"Korvane.exe";

// The child element called name, added after the existing children when there is none.
TiXmlElement& TakeOrAddElement(TiXmlElement& parent, const char* name)
{
    TiXmlElement* child = parent.FirstChildElement(name);
    return child ? *child : AddElement(parent, name);
}

std::string Key(const TiXmlElement& element, const char* attribute)
{
    return std::string(element.Value()) + "/" + attribute;
}
}  // namespace

void CKorvsetApp::ReadConfig(const std::wstring& path)
{
    m_readValues.clear();
    TiXmlDocument document;
    const TiXmlElement* settings = LoadSettingsElement(document, path);
    if (!settings)
        return;
    m_strSettingsElement = settings->Value();

    // A value that the file holds is remembered as its page then shows it.
    const auto read = [this](const TiXmlElement& element, const char* attribute, int& value,
                             SettingRange range = {INT_MIN, INT_MAX}) {
        value = range.Clamp(GetIntAttribute(element, attribute));
        if (element.Attribute(attribute))
            m_readValues[Key(element, attribute)] = value;
    };
    if (const TiXmlElement* general = settings->FirstChildElement("General"))
    {
        read(*general, "AutoStart", m_pGeneralPage->m_bAutoStart);
        read(*general, "TrayIcon", m_pGeneralPage->m_bTrayIcon);
        read(*general, "Transparent", m_pGeneralPage->m_nTransparent, kTransparentRange);
    }
    if (const TiXmlElement* sounds = settings->FirstChildElement("Sounds"))
    {
        read(*sounds, "EnableSounds", m_pSoundsPage->m_bEnableSounds);
        read(*sounds, "SoundIndex", m_pSoundsPage->m_nSoundIndex, kSoundIndexRange);
    }
    if (const TiXmlElement* osk = settings->FirstChildElement("OSK"))
    {
        read(*osk, "DisplaySenseEdge", m_pOSKPage->m_bDisplaySenseEdge);
        read(*osk, "KeySize", m_pOSKPage->m_nKeySize, kKeySizeRange);
    }
}

void CKorvsetApp::WriteConfig(const std::wstring& path)
{
    // The file is loaded as the reader loads it, so the bytes of the main program's texts are
    // saved back as they were.
    TiXmlDocument document;
    TiXmlElement* settings = LoadSettingsElement(document, path);
    if (!settings)
    {
        document.Clear();
        settings = &StartConfigDocument(document, m_strSettingsElement);
    }

    const CString mainProgram = GetExeFolder() + kMainProgram;
    SetVersionAttribute(*settings, mainProgram);

    // A value the user left as it was read keeps what the file holds now, if it holds one.
    const auto write = [this](TiXmlElement& element, const char* attribute, int value) {
        const auto read = m_readValues.find(Key(element, attribute));
        if (read != m_readValues.end() && read->second == value && element.Attribute(attribute))
            return false;
        SetIntAttribute(element, attribute, value);
        return true;
    };
    TiXmlElement& general = TakeOrAddElement(*settings, "General");
    // The shortcut is the main program's; clearing it is the General page's job.
    if (write(general, "AutoStart", m_pGeneralPage->m_bAutoStart) && m_pGeneralPage->m_bAutoStart != 0)
        SetAutoStart(m_pGeneralPage->m_bAutoStart, mainProgram, kMainProgram);
    write(general, "TrayIcon", m_pGeneralPage->m_bTrayIcon);
    write(general, "Transparent", m_pGeneralPage->m_nTransparent);

    TiXmlElement& sounds = TakeOrAddElement(*settings, "Sounds");
    write(sounds, "EnableSounds", m_pSoundsPage->m_bEnableSounds);
    write(sounds, "SoundIndex", m_pSoundsPage->m_nSoundIndex);

    TiXmlElement& osk = TakeOrAddElement(*settings, "OSK");
    write(osk, "DisplaySenseEdge", m_pOSKPage->m_bDisplaySenseEdge);
    write(osk, "KeySize", m_pOSKPage->m_nKeySize);

    SaveConfigDocument(document, path);
}
