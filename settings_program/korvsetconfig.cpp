// Korvset's side of "Config.xml": the General and Sounds values and two of the OSK values, edited in
// place in the file the main program wrote.
#include "configfile.h"
#include "korvsetapp.h"
#include "korvsetfolder.h"
#include "settingranges.h"

namespace
{
const wchar_t kMainProgram[] = L"Korvane.exe";

// The child element called name, added after the existing children when there is none.
TiXmlElement& TakeOrAddElement(TiXmlElement& parent, const char* name)
{
    TiXmlElement* child = parent.FirstChildElement(name);
    return child ? *child : AddElement(parent, name);
}
}  // namespace

void CKorvsetApp::ReadConfig(const std::wstring& path)
{
    TiXmlDocument document;
    const TiXmlElement* settings = LoadSettingsElement(document, path);
    if (!settings)
        return;
    m_strSettingsElement = settings->Value();

    if (const TiXmlElement* general = settings->FirstChildElement("General"))
    {
        m_pGeneralPage->m_bAutoStart = GetIntAttribute(*general, "AutoStart");
        m_pGeneralPage->m_bTrayIcon = GetIntAttribute(*general, "TrayIcon");
        m_pGeneralPage->m_nTransparent = kTransparentRange.Clamp(GetIntAttribute(*general, "Transparent"));
    }
    if (const TiXmlElement* sounds = settings->FirstChildElement("Sounds"))
    {
        m_pSoundsPage->m_bEnableSounds = GetIntAttribute(*sounds, "EnableSounds");
        m_pSoundsPage->m_nSoundIndex = kSoundIndexRange.Clamp(GetIntAttribute(*sounds, "SoundIndex"));
    }
    if (const TiXmlElement* osk = settings->FirstChildElement("OSK"))
    {
        m_pOSKPage->m_bDisplaySenseEdge = GetIntAttribute(*osk, "DisplaySenseEdge");
        m_pOSKPage->m_nKeySize = kKeySizeRange.Clamp(GetIntAttribute(*osk, "KeySize"));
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

    TiXmlElement& general = TakeOrAddElement(*settings, "General");
    // The shortcut is the main program's; clearing it is the General page's job.
    if (m_pGeneralPage->m_bAutoStart != 0)
        SetAutoStart(m_pGeneralPage->m_bAutoStart, mainProgram, kMainProgram);
    SetIntAttribute(general, "AutoStart", m_pGeneralPage->m_bAutoStart);
    SetIntAttribute(general, "TrayIcon", m_pGeneralPage->m_bTrayIcon);
    SetIntAttribute(general, "Transparent", m_pGeneralPage->m_nTransparent);

    TiXmlElement& sounds = TakeOrAddElement(*settings, "Sounds");
    SetIntAttribute(sounds, "EnableSounds", m_pSoundsPage->m_bEnableSounds);
    SetIntAttribute(sounds, "SoundIndex", m_pSoundsPage->m_nSoundIndex);

    TiXmlElement& osk = TakeOrAddElement(*settings, "OSK");
    SetIntAttribute(osk, "DisplaySenseEdge", m_pOSKPage->m_bDisplaySenseEdge);
    SetIntAttribute(osk, "KeySize", m_pOSKPage->m_nKeySize);

    SaveConfigDocument(document, path);
}
