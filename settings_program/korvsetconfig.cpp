// Korvset's side of "Config.xml": the General and Sounds values and two of the OSK values, edited in
// place in the file the main program wrote.
#include "configfile.h"
#include "korvsetapp.h"
#include "korvsetfolder.h"
#include "settingdefaults.h"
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

std::string Key(const char* element, const char* attribute)
{
    return std::string(element) + "/" + attribute;
}
}  // namespace

DWORD CKorvsetApp::ReadConfig(const std::wstring& path)
{
    TiXmlDocument document;
    const SettingsFile file = LoadSettingsFile(document, path);
    if (file.state == SettingsFileState::Missing || file.state == SettingsFileState::CannotOpen)
        return file.error;
    m_readValues.clear();
    // A file that is no settings file reads as one without values.
    const TiXmlElement noSettings(m_strSettingsElement);
    const TiXmlElement& settings = file.settings ? *file.settings : noSettings;
    m_strSettingsElement = settings.Value();

    // Every value is remembered as its page then shows it; one the file lacks, or a whole element
    // it lacks, takes the page's first value, but start with Windows reads as off.
    const auto read = [this, &settings](const char* group, const char* attribute, int& value, int valueIfMissing,
                                        SettingRange range = {INT_MIN, INT_MAX}) {
        value = range.Clamp(GetIntAttribute(ChildOrEmpty(settings, group), attribute, valueIfMissing));
        m_readValues[Key(group, attribute)] = value;
    };
    read("General", "AutoStart", m_pGeneralPage->m_bAutoStart, 0);
    read("General", "TrayIcon", m_pGeneralPage->m_bTrayIcon, 0);
    read("General", "Transparent", m_pGeneralPage->m_nTransparent, kFirstStartTransparent, kTransparentRange);
    read("Sounds", "EnableSounds", m_pSoundsPage->m_bEnableSounds, 0);
    read("Sounds", "SoundIndex", m_pSoundsPage->m_nSoundIndex, 0, kSoundIndexRange);
    read("OSK", "DisplaySenseEdge", m_pOSKPage->m_bDisplaySenseEdge, 0);
    read("OSK", "KeySize", m_pOSKPage->m_nKeySize, kFirstStartKeySize, kKeySizeRange);
    return ERROR_SUCCESS;
}

DWORD CKorvsetApp::WriteConfig(const std::wstring& path)
{
    // The file is loaded as the reader loads it, so the bytes of the main program's texts are
    // saved back as they were.
    TiXmlDocument document;
    const SettingsFile file = LoadSettingsFile(document, path);
    if (file.state == SettingsFileState::CannotOpen)
        return file.error;
    TiXmlElement* settings = file.settings;
    if (!settings)
    {
        document.Clear();
        settings = &StartConfigDocument(document, m_strSettingsElement);
    }

    const CString mainProgram = GetExeFolder() + kMainProgram;
    SetVersionAttribute(*settings, mainProgram);

    // A value the user left as it was read keeps what the file holds now, if it holds one.
    const auto write = [this](TiXmlElement& element, const char* attribute, int value) {
        const auto read = m_readValues.find(Key(element.Value(), attribute));
        if (read != m_readValues.end() && read->second == value && element.Attribute(attribute))
            return false;
        SetIntAttribute(element, attribute, value);
        return true;
    };
    TiXmlElement& general = TakeOrAddElement(*settings, "General");
    const bool autoStartSet = write(general, "AutoStart", m_pGeneralPage->m_bAutoStart);
    write(general, "TrayIcon", m_pGeneralPage->m_bTrayIcon);
    write(general, "Transparent", m_pGeneralPage->m_nTransparent);

    TiXmlElement& sounds = TakeOrAddElement(*settings, "Sounds");
    write(sounds, "EnableSounds", m_pSoundsPage->m_bEnableSounds);
    write(sounds, "SoundIndex", m_pSoundsPage->m_nSoundIndex);

    TiXmlElement& osk = TakeOrAddElement(*settings, "OSK");
    write(osk, "DisplaySenseEdge", m_pOSKPage->m_bDisplaySenseEdge);
    write(osk, "KeySize", m_pOSKPage->m_nKeySize);

    const DWORD error = SaveConfigDocument(document, path);
    // The shortcut is the main program's, made only with the setting that asks for it; clearing it
    // is the General page's job.
    if (error == ERROR_SUCCESS && autoStartSet && m_pGeneralPage->m_bAutoStart != 0)
        SetAutoStart(m_pGeneralPage->m_bAutoStart, mainProgram, kMainProgram);
    return error;
}
