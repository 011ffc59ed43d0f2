#include "filereplace.h"
#include "keytable.h"
#include "korvane_config.h"
#include "programfolder.h"
#include "settings_test_support.h"
#include "settingsvalues.h"
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include <objbase.h>
#include <tinyxml.h>
#include <shlobj.h>

namespace
{
// Every stored setting, read from (or put into) its home: a page member or a global.
struct Stored
{
    int autoStart, trayIcon, transparent;
    int enableSounds, soundIndex;
    int senseEdge, edgeCount, keySize, startAngle;
    std::wstring background;
    std::wstring fontName;
    int fontBold, fontItalic, fontSize;
    std::wstring charFontName;
    int charFontBold, charFontItalic, charFontSize;
    std::wstring clockTheme;
    int secondHand;

    bool operator==(const Stored&) const = default;
};

// The settings of a main window whose clock-image loads are counted instead of done.
class CountingSettings : public CKorvaneSettings
{
public:
    void LoadClockImages() override { ++clockLoads; }
    int clockLoads = 0;
};

Stored Capture(const CKorvaneSettings& s)
{
    const CCFGTheme& t = *s.m_pThemePage;
    return {s.m_pGeneralPage->m_bAutoStart, s.m_pGeneralPage->m_bTrayIcon, g_nTransparent,
            s.m_pSoundsPage->m_bEnableSounds, g_nSoundIndex,
            s.m_pOSKPage->m_bDisplaySenseEdge, s.m_pOSKPage->m_nEdgeCount, s.m_pOSKPage->m_nKeySize,
            s.m_pOSKPage->m_nLayoutStartAngle,
            t.m_strBackgroundPicture.str(),
            t.m_strFontName.str(), t.m_bFontIsBold, t.m_bFontIsItalic, t.m_nFontSize,
            t.m_strCharFontName.str(), t.m_bCharFontIsBold, t.m_bCharFontIsItalic, t.m_nCharFontSize,
            g_strClockTheme.str(), t.m_bIsShowSecondHand};
}

void Apply(const Stored& v, CKorvaneSettings& s)
{
    CCFGTheme& t = *s.m_pThemePage;
    s.m_pGeneralPage->m_bAutoStart = v.autoStart;
    s.m_pGeneralPage->m_bTrayIcon = v.trayIcon;
    g_nTransparent = v.transparent;
    s.m_pSoundsPage->m_bEnableSounds = v.enableSounds;
    g_nSoundIndex = v.soundIndex;
    s.m_pOSKPage->m_bDisplaySenseEdge = v.senseEdge;
    s.m_pOSKPage->m_nEdgeCount = v.edgeCount;
    s.m_pOSKPage->m_nKeySize = v.keySize;
    s.m_pOSKPage->m_nLayoutStartAngle = v.startAngle;
    t.m_strBackgroundPicture = v.background;
    t.m_strFontName = v.fontName;
    t.m_bFontIsBold = v.fontBold;
    t.m_bFontIsItalic = v.fontItalic;
    t.m_nFontSize = v.fontSize;
    t.m_strCharFontName = v.charFontName;
    t.m_bCharFontIsBold = v.charFontBold;
    t.m_bCharFontIsItalic = v.charFontItalic;
    t.m_nCharFontSize = v.charFontSize;
    g_strClockTheme = v.clockTheme;
    t.m_bIsShowSecondHand = v.secondHand;
}

// Unlike every default, so that a value a read did not touch shows.
const Stored kPreset = {0, 1, 70, 1, 2, 1, 16, 64, 45,
                        L"D:\\Bilder\\R&D's Caf\u00E9.png",
                        L"Courier New", 1, 255, 10,
                        L"Verdana", 0, 1, 20,
                        L"D:\\Clocks\\blue.png", 1};

const Stored kOther = {1, 0, 20, 0, 5, 0, 9, 32, -30,
                       L"E:\\other.png",
                       L"Arial", 0, 0, 8,
                       L"Arial", 1, 0, 9,
                       L"E:\\other clock.png", 0};

// What a first start reads where the file holds no values, start with Windows off.
Stored FirstStart()
{
    return {0, 0, 100, 0, 0, 0, 12, 48, -90,
            (GetExeFolder(false) + L"Background\\KorvLogo.png").str(),
            L"Tahoma", 0, 0, 12,
            L"Tahoma", 0, 0, 14,
            (GetExeFolder(false) + L"Clock\\trad.png").str(), 0};
}

std::wstring Folder(std::wstring path)
{
    return path.substr(0, path.rfind(L'\\') + 1);
}

std::wstring OwnPath()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// This test program's Startup shortcut carries its name.
std::wstring OwnShortcut()
{
    wchar_t startup[MAX_PATH];
    EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, startup, CSIDL_STARTUP, FALSE));
    std::wstring name = OwnPath().substr(Folder(OwnPath()).size());
    return std::wstring(startup) + L"\\" + name.substr(0, name.find(L'.')) + L".lnk";
}

// Fails the write of the temporary file once a given number of bytes has really been written.
size_t g_bytesBeforeFailure;
BOOL WINAPI WriteThenFail(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    const DWORD part = static_cast<DWORD>(std::min<size_t>(size, g_bytesBeforeFailure));
    *written = 0;
    if (part > 0 && !WriteFile(file, data, part, written, overlapped))
        return FALSE;
    g_bytesBeforeFailure -= part;
    if (part < size)
    {
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return TRUE;
}

// Watches the flush of the temporary file: how much the file holds then and what the file it is to
// replace still holds; fails it when asked.
struct FlushWatch
{
    std::wstring target;
    bool fails = false;
    int calls = 0;
    LONGLONG flushedSize = -1;
    std::string targetAtFlush;
};
FlushWatch g_flushWatch;
BOOL WINAPI WatchedFlush(HANDLE file)
{
    ++g_flushWatch.calls;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size))
        g_flushWatch.flushedSize = size.QuadPart;
    g_flushWatch.targetAtFlush = ReadBytes(g_flushWatch.target);
    if (g_flushWatch.fails)
    {
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return FlushFileBuffers(file);
}

// Elements nested levels deep inside one another.
std::string Nested(int levels)
{
    std::string text;
    for (int i = 0; i < levels; ++i) text += "<Deeper>";
    for (int i = 0; i < levels; ++i) text += "</Deeper>";
    return text;
}

// An attribute of the saved file, as the file holds it.
std::string SavedValue(const std::string& file, const char* element, const char* attribute)
{
    TiXmlDocument document;
    document.Parse(file.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    const TiXmlElement* found = document.RootElement()->FirstChildElement()->FirstChildElement(element);
    const char* value = found ? found->Attribute(attribute) : nullptr;
    return value ? value : "(none)";
}

class ConfigFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        SetAutoStart(FALSE);
    }
    void TearDown() override
    {
        g_pfnReplacementWrite = WriteFile;
        g_pfnReplacementFlush = FlushFileBuffers;
        SetAutoStart(FALSE);
        CoUninitialize();
    }

    std::wstring ConfigPath() const { return m_folder.Path(L"Config.xml"); }
    std::string Saved() const { return ReadBytes(ConfigPath()); }
    void Write() { WriteConfig(m_settings, ConfigPath()); }
    bool Read() { return ReadConfig(ConfigPath(), m_settings); }

    ScratchFolder m_folder;
    CountingSettings m_settings;
};

TEST_F(ConfigFileTest, FirstSaveWritesTheDefaultsInTheirLayout)
{
    Write();

    const std::string exeFolder = OemBytes(Folder(OwnPath()));
    const std::string expected =
        "<?xml version=\"1.0\" ?>\r\n"
        "<KRV>\r\n"
        "    <Config Version=\"3.14\">\r\n"
        "        <!-- Settings for Config -->\r\n"
        "        <General AutoStart=\"1\" TrayIcon=\"0\" Transparent=\"100\" />\r\n"
        "        <Sounds EnableSounds=\"0\" SoundIndex=\"0\" />\r\n"
        "        <OSK DisplaySenseEdge=\"0\" EdgeCount=\"12\" KeySize=\"48\" LayoutStartAngle=\"-90\" />\r\n"
        "        <Theme BackgroundPicture=\"" + exeFolder + "Background\\KorvLogo.png\" FontName=\"Tahoma\""
        " FontIsBold=\"0\" FontIsItalic=\"0\" FontSize=\"12\" CharFontName=\"Tahoma\" CharFontIsBold=\"0\""
        " CharFontIsItalic=\"0\" CharFontSize=\"14\" ClockTheme=\"" + exeFolder + "Clock\\trad.png\""
        " IsShowSecondHand=\"0\" />\r\n"
        "    </Config>\r\n"
        "</KRV>\r\n";
    EXPECT_EQ(Saved(), expected);

    // The save sets the sounds mirror from the page (on until then) and refreshes the shortcut.
    EXPECT_FALSE(g_bEnableSounds);
    EXPECT_FALSE(g_bDisplaySenseEdge);
    EXPECT_TRUE(Exists(OwnShortcut()));
    EXPECT_EQ(m_folder.Names(), std::vector<std::wstring>{L"Config.xml"}) << "no temporary file is left";
}

TEST_F(ConfigFileTest, ReadingAWrittenFileRestoresEverySetting)
{
    Apply(kPreset, m_settings);
    Write();
    Apply(kOther, m_settings);
    g_strBackgroundPicture = L"E:\\in use.png";
    Read();

    EXPECT_EQ(Capture(m_settings), kPreset);
    EXPECT_EQ(m_settings.m_strSettingsElement, "Config");
    // The copies and mirrors that only a read makes.
    EXPECT_TRUE(g_bEnableSounds);
    EXPECT_TRUE(g_bDisplaySenseEdge);
    EXPECT_EQ(g_nEdgeCount, 16);
    EXPECT_EQ(g_strBackgroundPicture.str(), kPreset.background);
    EXPECT_EQ(g_strFontName.str(), L"Courier New");
    EXPECT_EQ(g_bFontIsBold, 1);
    EXPECT_EQ(g_bFontIsItalic, 255);
    EXPECT_EQ(g_nFontSize, 10);
    EXPECT_EQ(g_strCharFontName.str(), L"Verdana");
    EXPECT_EQ(g_bCharFontIsBold, 0);
    EXPECT_EQ(g_bCharFontIsItalic, 1);
    EXPECT_EQ(g_nCharFontSize, 20);
    EXPECT_EQ(g_bIsShowSecondHand, 1);
    // The ring is laid out anew for the stored edge count, key size and start angle.
    const CKeyTable& table = *GetKeyTable();
    EXPECT_EQ(table.m_fKeySize, 64.0f);
    EXPECT_EQ(table.m_fLayoutStartAngle, 45.0f);
    EXPECT_EQ(table.m_nRingPoints, 17);
    EXPECT_EQ(table.m_vecSlots.size(), 16u);
}

TEST_F(ConfigFileTest, ReadCases)
{
    using Check = std::function<void(const CKorvaneSettings&, const CKeyTable&)>;
    // Everything as it was before the read: values, settings element and the ring.
    const Check unchanged = [](const CKorvaneSettings& s, const CKeyTable& table) {
        EXPECT_EQ(Capture(s), kPreset);
        EXPECT_EQ(s.m_strSettingsElement, "Preset");
        EXPECT_EQ(table.m_fKeySize, 77.0f);
        EXPECT_EQ(table.m_nWindowWidth, -1);
    };
    // Every file with a settings element reloads the clock images once, whatever it holds.
    struct Case { const char* what; std::optional<std::string> file; Check check; int clockLoads = 1; };
    // The values expected, the copies a read makes of them, and the ring of a first start: 12 places
    // of 48 pixels from the top.
    const auto firstStartRingWith = [](const Stored& expected) -> Check {
        return [expected](const CKorvaneSettings& s, const CKeyTable& table) {
            EXPECT_EQ(Capture(s), expected);
            EXPECT_EQ(g_bEnableSounds, expected.enableSounds != 0);
            EXPECT_FALSE(g_bDisplaySenseEdge);
            EXPECT_EQ(g_nEdgeCount, 12);
            EXPECT_EQ(table.m_fKeySize, 48.0f);
            EXPECT_EQ(table.m_fLayoutStartAngle, -90.0f);
            EXPECT_EQ(table.m_nWindowWidth, 360);
            EXPECT_EQ(table.m_nWindowHeight, 360);
            EXPECT_EQ(g_strBackgroundPicture.str(), expected.background);
            EXPECT_EQ(g_strFontName.str(), expected.fontName);
            EXPECT_EQ(g_nFontSize, expected.fontSize);
            EXPECT_EQ(g_strCharFontName.str(), expected.charFontName);
            EXPECT_EQ(g_nCharFontSize, expected.charFontSize);
            EXPECT_EQ(g_bIsShowSecondHand, 0);
        };
    };
    const auto firstStartWith = [&firstStartRingWith](const std::function<void(Stored&)>& change) {
        Stored expected = FirstStart();
        change(expected);
        return firstStartRingWith(expected);
    };
    const Check firstStart = firstStartRingWith(FirstStart());
    const Case cases[] = {
        {"present elements without attributes", "<KRV><Config><General/><Sounds/><OSK/><Theme/></Config></KRV>",
         firstStart},
        {"an empty settings element", "<KRV><Config/></KRV>", firstStart},
        {"only unknown elements", "<KRV><Config Version=\"1.0\"><!-- hand-made --><Extra A=\"1\"/></Config></KRV>",
         firstStart},
        // Korvset's first save in an empty folder.
        {"an OSK element without EdgeCount and LayoutStartAngle",
         "<KRV><Config><General AutoStart=\"1\" TrayIcon=\"0\" Transparent=\"100\"/>"
         "<Sounds EnableSounds=\"0\" SoundIndex=\"0\"/><OSK DisplaySenseEdge=\"0\" KeySize=\"48\"/></Config></KRV>",
         firstStartWith([](Stored& v) { v.autoStart = 1; })},
        {"only a theme font", "<KRV><Config><Theme CharFontName=\"Lucida\" CharFontSize=\"18\"/></Config></KRV>",
         firstStartWith([](Stored& v) {
             v.charFontName = L"Lucida";
             v.charFontSize = 18;
         })},
        // The numbers that would leave no ring or no window are brought into the pages' ranges.
        {"stored zeros",
         "<KRV><Config><General Transparent=\"0\"/><OSK EdgeCount=\"0\" KeySize=\"0\" LayoutStartAngle=\"0\"/>"
         "</Config></KRV>",
         [](const CKorvaneSettings& s, const CKeyTable& table) {
             EXPECT_EQ(g_nTransparent, 10);
             EXPECT_EQ(g_nEdgeCount, 12);
             EXPECT_EQ(s.m_pOSKPage->m_nKeySize, 32);
             EXPECT_EQ(table.m_fKeySize, 32.0f);
             EXPECT_EQ(s.m_pOSKPage->m_nLayoutStartAngle, 0);
         }},
        {"EdgeCount 0 and numbers with trailing text",
         "<KRV><Config><OSK DisplaySenseEdge=\"7\" EdgeCount=\"0\" KeySize=\" 64px\" LayoutStartAngle=\"-45.9\"/>"
         "</Config></KRV>",
         [](const CKorvaneSettings& s, const CKeyTable& table) {
             EXPECT_EQ(s.m_pOSKPage->m_nEdgeCount, 12);
             EXPECT_EQ(g_nEdgeCount, 12);
             EXPECT_EQ(s.m_pOSKPage->m_nKeySize, 64);
             EXPECT_EQ(table.m_fKeySize, 64.0f);
             EXPECT_EQ(s.m_pOSKPage->m_nLayoutStartAngle, -45);
             EXPECT_EQ(table.m_fLayoutStartAngle, -45.0f);
             EXPECT_EQ(s.m_pOSKPage->m_bDisplaySenseEdge, 7);
             EXPECT_TRUE(g_bDisplaySenseEdge);
         }},
        {"no OSK element",
         "<KRV><Config><General AutoStart=\"0\" TrayIcon=\"1\" Transparent=\"40\"/></Config></KRV>",
         firstStartWith([](Stored& v) {
             v.trayIcon = 1;
             v.transparent = 40;
         })},
        {"no General element", "<KRV><Config><Sounds EnableSounds=\"1\" SoundIndex=\"4\"/></Config></KRV>",
         firstStartWith([](Stored& v) {
             v.enableSounds = 1;
             v.soundIndex = 4;
         })},
        {"empty FontName and ClockTheme",
         "<KRV><Config><Theme BackgroundPicture=\"\" FontName=\"\" FontIsBold=\"0\" FontSize=\"30\""
         " CharFontName=\"Lucida\" CharFontIsBold=\"1\" CharFontIsItalic=\"0\" CharFontSize=\"18\""
         " ClockTheme=\"\" IsShowSecondHand=\"0\"/></Config></KRV>",
         [](const CKorvaneSettings& s, const CKeyTable&) {
             // The empty texts keep what is in force; the missing elements give a first start's.
             Stored expected = kPreset;
             const Stored first = FirstStart();
             expected.autoStart = first.autoStart;
             expected.trayIcon = first.trayIcon;
             expected.transparent = first.transparent;
             expected.enableSounds = first.enableSounds;
             expected.soundIndex = first.soundIndex;
             expected.senseEdge = first.senseEdge;
             expected.edgeCount = first.edgeCount;
             expected.keySize = first.keySize;
             expected.startAngle = first.startAngle;
             expected.background = L"E:\\in use.png";
             expected.charFontName = L"Lucida";
             expected.charFontBold = 1;
             expected.charFontItalic = 0;
             expected.charFontSize = 18;
             EXPECT_EQ(Capture(s), expected);
             EXPECT_EQ(g_strFontName.str(), L"Courier New");
             EXPECT_EQ(g_bFontIsBold, 1);
             EXPECT_EQ(g_nFontSize, 10);
             EXPECT_EQ(g_strCharFontName.str(), L"Lucida");
             EXPECT_EQ(g_nCharFontSize, 18);
             EXPECT_EQ(g_bIsShowSecondHand, 3);
         }},
        {"a settings element named Other after a comment; a second one is ignored",
         "<?xml version=\"1.0\" ?><KRV><!-- by hand --><Other><General Transparent=\"40\"/></Other>"
         "<Config><General Transparent=\"50\"/><Sounds SoundIndex=\"9\"/></Config></KRV>",
         [](const CKorvaneSettings& s, const CKeyTable&) {
             EXPECT_EQ(s.m_strSettingsElement, "Other");
             EXPECT_EQ(g_nTransparent, 40);
             EXPECT_EQ(g_nSoundIndex, 0) << "the second element's sound";
         }},
        {"a comment before the root",
         "<!-- by hand --><KRV><Config><Sounds EnableSounds=\"0\" SoundIndex=\"3\"/></Config></KRV>",
         [](const CKorvaneSettings& s, const CKeyTable&) {
             EXPECT_EQ(s.m_pSoundsPage->m_bEnableSounds, 0);
             EXPECT_FALSE(g_bEnableSounds);
             EXPECT_EQ(g_nSoundIndex, 3);
         }},
        {"numbers far beyond the pages' ranges",
         "<KRV><Config><General Transparent=\"250\"/><Sounds SoundIndex=\"99\"/>"
         "<OSK EdgeCount=\"100000\" KeySize=\"256\" LayoutStartAngle=\"1000\"/></Config></KRV>",
         [](const CKorvaneSettings& s, const CKeyTable& table) {
             EXPECT_EQ(g_nTransparent, 100);
             EXPECT_EQ(g_nSoundIndex, 32);
             EXPECT_EQ(g_nEdgeCount, 30);
             EXPECT_EQ(s.m_pOSKPage->m_nEdgeCount, 30);
             EXPECT_EQ(s.m_pOSKPage->m_nKeySize, 64);
             EXPECT_EQ(table.m_fKeySize, 64.0f);
             EXPECT_EQ(s.m_pOSKPage->m_nLayoutStartAngle, 360);
             // The largest ring the pages can make: 872 pixels, not 11784.
             EXPECT_EQ(table.m_nWindowWidth, 872);
         }},
        {"numbers below the pages' ranges",
         "<KRV><Config><General Transparent=\"-20\"/><Sounds SoundIndex=\"-1\"/>"
         "<OSK EdgeCount=\"-3\" KeySize=\"-5\" LayoutStartAngle=\"-99999999999\"/></Config></KRV>",
         [](const CKorvaneSettings& s, const CKeyTable& table) {
             EXPECT_EQ(g_nTransparent, 10);
             EXPECT_EQ(g_nSoundIndex, 0);
             EXPECT_EQ(g_nEdgeCount, 8);
             EXPECT_EQ(s.m_pOSKPage->m_nKeySize, 32);
             EXPECT_EQ(table.m_fKeySize, 32.0f);
             EXPECT_EQ(s.m_pOSKPage->m_nLayoutStartAngle, -360);
         }},
        {"only a declaration", "<?xml version=\"1.0\" ?>\r\n", unchanged, 0},
        {"a root without a settings element", "<KRV><!-- nothing --></KRV>", unchanged, 0},
        {"not well-formed", "<KRV><Config><General Transparent=\"40\"></KRV>", unchanged, 0},
        {"nested 10,000 levels deep", "<KRV><Config><General Transparent=\"40\"/>" + Nested(10000) + "</Config></KRV>",
         unchanged, 0},
        {"an empty file", "", unchanged, 0},
        {"no file", std::nullopt, unchanged, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CountingSettings settings;
        Apply(kPreset, settings);
        settings.m_strSettingsElement = "Preset";
        g_strBackgroundPicture = L"E:\\in use.png";
        g_bIsShowSecondHand = 3;
        g_nEdgeCount = 5;
        CKeyTable& table = *GetKeyTable();
        table.m_fKeySize = 77;
        table.m_fLayoutStartAngle = 33;
        table.m_nWindowWidth = -1;
        DeleteFileW(ConfigPath().c_str());
        if (c.file)
            WriteBytes(ConfigPath(), *c.file);

        EXPECT_EQ(ReadConfig(ConfigPath(), settings), c.clockLoads == 1);
        c.check(settings, table);
        EXPECT_EQ(settings.clockLoads, c.clockLoads);
    }
}

TEST_F(ConfigFileTest, SettingsElementReadKeepsItsNameAndOnlyItSurvivesTheNextSave)
{
    WriteBytes(ConfigPath(), "<KRV><Other><General Transparent=\"40\"/></Other><Config/></KRV>");
    Read();
    Write();
    const std::string saved = Saved();
    EXPECT_NE(saved.find("    <Other Version=\"3.14\">\r\n        <!-- Settings for Other -->\r\n"), std::string::npos)
        << saved;
    EXPECT_NE(saved.find("Transparent=\"40\""), std::string::npos);
    EXPECT_EQ(saved.find("Config"), std::string::npos);
}

// The four texts are stored as OEM bytes, at most 254 of them.
TEST_F(ConfigFileTest, TextsKeepTheirOemBytesWithinTheBound)
{
    CPINFOEXW oem;
    ASSERT_TRUE(GetCPInfoExW(CP_OEMCP, 0, &oem));
    const std::string defaultChar(reinterpret_cast<const char*>(oem.DefaultChar));
    const std::wstring snowman = L"C:\\Snow\u2603.png";
    BOOL usedDefault = FALSE;
    WideCharToMultiByte(CP_OEMCP, 0, snowman.c_str(), -1, nullptr, 0, nullptr, &usedDefault);
    ASSERT_TRUE(usedDefault) << "the OEM code page " << oem.CodePage << " has a snowman";

    struct Case { std::wstring picture; std::string stored; std::wstring readBack; };
    const std::wstring bytes254 = L"C:\\" + std::wstring(251, L'p');
    const Case cases[] = {
        {bytes254, OemBytes(bytes254), bytes254},
        {bytes254 + L"p", "", L"E:\\in use.png"},  // stored empty: the picture in use stays
        {snowman, "C:\\Snow" + defaultChar + ".png", std::wstring(L"C:\\Snow") + oem.UnicodeDefaultChar + L".png"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.picture.size() << " characters");
        m_settings.m_pThemePage->m_strBackgroundPicture = c.picture;
        Write();
        EXPECT_NE(Saved().find("BackgroundPicture=\"" + c.stored + "\""), std::string::npos);
        m_settings.m_pThemePage->m_strBackgroundPicture = L"E:\\other.png";
        g_strBackgroundPicture = L"E:\\in use.png";
        Read();
        EXPECT_EQ(m_settings.m_pThemePage->m_strBackgroundPicture.str(), c.readBack);
        EXPECT_EQ(g_strBackgroundPicture.str(), c.readBack);
    }
}

// A letter whose OEM byte would open a UTF-8 sequence, at the end of a font name, right before the
// closing quote: read as UTF-8 it would swallow the quote.
TEST_F(ConfigFileTest, HighByteLetterEndingAFontNameReadsBackIntact)
{
    wchar_t letter = 0;
    for (int byte = 0xC0; byte <= 0xFD && !letter; ++byte)
    {
        const char oem = static_cast<char>(byte);
        wchar_t wide = 0;
        if (MultiByteToWideChar(CP_OEMCP, MB_ERR_INVALID_CHARS, &oem, 1, &wide, 1) == 1 && IsCharAlphaW(wide) &&
            OemBytes(std::wstring(1, wide)) == std::string(1, oem))
            letter = wide;
    }
    ASSERT_NE(letter, 0) << "no letter of the OEM code page opens a UTF-8 sequence";

    const std::wstring name = std::wstring(L"Font ") + letter;
    m_settings.m_pThemePage->m_strFontName = name;
    m_settings.m_pThemePage->m_strCharFontName = name;
    Write();
    EXPECT_NE(Saved().find("FontName=\"" + OemBytes(name) + "\" FontIsBold"), std::string::npos);
    m_settings.m_pThemePage->m_strFontName = L"Arial";
    m_settings.m_pThemePage->m_strCharFontName = L"Arial";
    Read();
    EXPECT_EQ(m_settings.m_pThemePage->m_strFontName.str(), name);
    EXPECT_EQ(m_settings.m_pThemePage->m_strCharFontName.str(), name);
    EXPECT_EQ(m_settings.m_pThemePage->m_nCharFontSize, 14) << "the attributes after the name are read too";
}

TEST_F(ConfigFileTest, SaveFailingPartWayKeepsThePreviousFile)
{
    Write();
    const std::string previous = Saved();
    g_nTransparent = 30;
    m_settings.m_pThemePage->m_strFontName = L"A much longer font name that makes the new file longer";

    for (size_t failAfter : {size_t(0), size_t(1), previous.size() / 2, previous.size() + 20})
    {
        SCOPED_TRACE(testing::Message() << "failing after " << failAfter << " bytes");
        g_bytesBeforeFailure = failAfter;
        g_pfnReplacementWrite = WriteThenFail;
        Write();
        EXPECT_EQ(Saved(), previous);
        EXPECT_EQ(m_folder.Names(), std::vector<std::wstring>{L"Config.xml"});
    }

    g_pfnReplacementWrite = WriteFile;
    Write();
    EXPECT_NE(Saved().find("Transparent=\"30\""), std::string::npos);
}

TEST_F(ConfigFileTest, SaveFlushesTheWholeNewFileBeforeItReplacesTheOldOne)
{
    Write();
    const std::string previous = Saved();
    g_nTransparent = 30;
    g_flushWatch = {ConfigPath()};
    g_pfnReplacementFlush = WatchedFlush;
    Write();

    EXPECT_EQ(g_flushWatch.calls, 1);
    EXPECT_EQ(g_flushWatch.targetAtFlush, previous) << "the old file is replaced only after the flush";
    EXPECT_EQ(g_flushWatch.flushedSize, static_cast<LONGLONG>(Saved().size())) << "the flush follows the last byte";
    EXPECT_NE(Saved().find("Transparent=\"30\""), std::string::npos);
}

TEST_F(ConfigFileTest, SaveWhoseFlushFailsKeepsThePreviousFile)
{
    Write();
    const std::string previous = Saved();
    g_nTransparent = 30;
    g_flushWatch = {ConfigPath(), true};
    g_pfnReplacementFlush = WatchedFlush;
    Write();

    EXPECT_EQ(g_flushWatch.calls, 1);
    EXPECT_EQ(Saved(), previous);
    EXPECT_EQ(m_folder.Names(), std::vector<std::wstring>{L"Config.xml"}) << "the unflushed file is removed";
}

// The temporary file is always one the save creates: files that other programs or earlier saves
// left beside the settings, of any name, are never written through or removed.
TEST_F(ConfigFileTest, SaveNeverWritesIntoFilesThatAreThere)
{
    const std::wstring leftovers[] = {L"Config.xml.tmp", L"Config.xml.1-1-0.tmp"};
    for (const std::wstring& name : leftovers)
        WriteBytes(m_folder.Path(name.c_str()), "someone else's");
    ASSERT_TRUE(CreateDirectoryW(m_folder.Path(L"Config.xml.2-2-0.tmp").c_str(), nullptr));

    Write();
    g_nTransparent = 30;
    Write();

    EXPECT_NE(Saved().find("Transparent=\"30\""), std::string::npos);
    for (const std::wstring& name : leftovers)
        EXPECT_EQ(ReadBytes(m_folder.Path(name.c_str())), "someone else's");
    EXPECT_EQ(m_folder.Names(), (std::vector<std::wstring>{L"Config.xml", L"Config.xml.1-1-0.tmp",
                                                           L"Config.xml.2-2-0.tmp", L"Config.xml.tmp"}));
}

TEST_F(ConfigFileTest, SaveWithAutoStartOffLeavesTheShortcutAlone)
{
    ASSERT_TRUE(SetAutoStart(TRUE));
    m_settings.m_pGeneralPage->m_bAutoStart = 0;
    Write();
    EXPECT_TRUE(Exists(OwnShortcut()));
    EXPECT_NE(Saved().find("AutoStart=\"0\""), std::string::npos);
}
// Korvset saves while Korvane runs: what it saved stands, what Korvane changed is saved too, and
// where both changed a value Korvane's is the later word.
TEST_F(ConfigFileTest, SaveKeepsWhatAnotherProgramSavedMeanwhile)
{
    Apply(kPreset, m_settings);
    m_settings.m_pGeneralPage->m_bAutoStart = 1;
    Write();
    ASSERT_TRUE(Read());

    std::string file = Saved();
    const auto edit = [&file](const std::string& from, const std::string& to) {
        file.replace(file.find(from), from.size(), to);
    };
    edit("AutoStart=\"1\"", "AutoStart=\"0\"");
    edit("Transparent=\"70\"", "Transparent=\"40\"");
    edit("EnableSounds=\"1\" SoundIndex=\"2\"", "EnableSounds=\"0\" SoundIndex=\"7\"");
    edit("KeySize=\"64\"", "KeySize=\"32\"");
    WriteBytes(ConfigPath(), file);
    SetAutoStart(FALSE);  // as the other program's General page does

    m_settings.m_pOSKPage->m_nEdgeCount = 20;
    g_nSoundIndex = 9;
    m_settings.m_pThemePage->m_nCharFontSize = 30;
    // Twice: a second save without a read in between must not bring back Korvane's older values.
    for (int save = 1; save <= 2; ++save)
    {
        SCOPED_TRACE(testing::Message() << "save " << save);
        Write();
        const std::string saved = Saved();
        EXPECT_EQ(SavedValue(saved, "General", "AutoStart"), "0");
        EXPECT_EQ(SavedValue(saved, "General", "Transparent"), "40");
        EXPECT_EQ(SavedValue(saved, "Sounds", "EnableSounds"), "0");
        EXPECT_EQ(SavedValue(saved, "OSK", "KeySize"), "32");
        EXPECT_EQ(SavedValue(saved, "OSK", "EdgeCount"), "20");
        EXPECT_EQ(SavedValue(saved, "Sounds", "SoundIndex"), "9");
        EXPECT_EQ(SavedValue(saved, "Theme", "CharFontSize"), "30");
        EXPECT_EQ(SavedValue(saved, "Theme", "FontName"), "Courier New");
        EXPECT_FALSE(Exists(OwnShortcut())) << "the other program turned AutoStart off";
    }

    // The next read takes the other program's values up.
    ASSERT_TRUE(Read());
    EXPECT_EQ(g_nTransparent, 40);
    EXPECT_EQ(m_settings.m_pOSKPage->m_nKeySize, 32);
}

// Numbers a hand-edited file holds beyond the pages' ranges are saved as Korvane uses them.
TEST_F(ConfigFileTest, NumbersReadIntoRangeAreSavedInRange)
{
    WriteBytes(ConfigPath(), "<KRV><Config><General Transparent=\"0\"/>"
                             "<OSK EdgeCount=\"100000\" KeySize=\"256\" LayoutStartAngle=\" -90px\"/></Config></KRV>");
    ASSERT_TRUE(Read());
    Write();
    const std::string saved = Saved();
    EXPECT_EQ(SavedValue(saved, "General", "Transparent"), "10");
    EXPECT_EQ(SavedValue(saved, "OSK", "EdgeCount"), "30");
    EXPECT_EQ(SavedValue(saved, "OSK", "KeySize"), "64");
    EXPECT_EQ(SavedValue(saved, "OSK", "LayoutStartAngle"), "-90");
}

// A change whose save failed is still Korvane's own at the next save.
TEST_F(ConfigFileTest, ChangeWhoseSaveFailedIsSavedNextTime)
{
    Apply(kPreset, m_settings);
    Write();
    ASSERT_TRUE(Read());
    g_nTransparent = 20;
    g_bytesBeforeFailure = 0;
    g_pfnReplacementWrite = WriteThenFail;
    Write();
    g_pfnReplacementWrite = WriteFile;
    EXPECT_EQ(SavedValue(Saved(), "General", "Transparent"), "70");
    Write();
    EXPECT_EQ(SavedValue(Saved(), "General", "Transparent"), "20");
}

// Files an editor saved again with a byte-order mark or as UTF-16 read as the file they came from.
TEST_F(ConfigFileTest, FileSavedAgainByAnEditorIsRead)
{
    Apply(kPreset, m_settings);
    Write();
    const std::string written = Saved();
    for (Encoding encoding : {Encoding::Utf8WithMark, Encoding::Utf16LittleEndianWithMark,
                              Encoding::Utf16BigEndianWithMark, Encoding::Utf16LittleEndian})
    {
        SCOPED_TRACE(static_cast<int>(encoding));
        WriteBytes(ConfigPath(), Encoded(written, encoding));
        Apply(kOther, m_settings);
        ASSERT_TRUE(Read());
        EXPECT_EQ(Capture(m_settings), kPreset);
    }
}

// A file that cannot be read: the start takes what a first start would save (so the ring has keys
// of the page's size), and the save that replaces the file keeps the user's file beside it.
TEST_F(ConfigFileTest, UnreadableFileGivesTheFirstStartValuesAndIsKept)
{
    const std::string files[] = {
        "<KRV><Config><General Transparent=\"40\"></KRV>",
        "<KRV>" + Nested(10000) + "</KRV>",
        "\xEF\xBB\xBF<KRV><Config><General",
    };
    const std::wstring kept[] = {L"Config (unreadable).xml", L"Config (unreadable 2).xml",
                                 L"Config (unreadable 3).xml"};
    for (size_t i = 0; i < std::size(files); ++i)
    {
        SCOPED_TRACE(i);
        CountingSettings settings;
        CKeyTable& table = *GetKeyTable();
        table.m_fKeySize = 0;
        g_strFontName = L"";
        WriteBytes(ConfigPath(), files[i]);

        ASSERT_FALSE(ReadConfig(ConfigPath(), settings));
        ReadSettingsInForce(settings);
        EXPECT_EQ(table.m_fKeySize, 48.0f);
        EXPECT_EQ(table.m_fLayoutStartAngle, -90.0f);
        EXPECT_EQ(g_nEdgeCount, 12);
        EXPECT_GT(table.m_nWindowWidth, 0);
        EXPECT_EQ(g_strFontName.str(), L"Tahoma");
        EXPECT_FALSE(g_bEnableSounds);
        EXPECT_EQ(settings.clockLoads, 1);

        WriteConfig(settings, ConfigPath());
        EXPECT_EQ(ReadBytes(m_folder.Path(kept[i].c_str())), files[i]);
        EXPECT_TRUE(ReadConfig(ConfigPath(), settings));
        // A readable file is replaced without a copy.
        WriteConfig(settings, ConfigPath());
        EXPECT_EQ(m_folder.Names().size(), i + 2);
    }
}

// A file held open by another program at the start: Korvane runs with a first start's values, start
// with Windows off, and its saves leave the file until it can read it again; then the file's values
// stand, beside what Korvane changed meanwhile.
TEST_F(ConfigFileTest, HeldFileIsLeftUntilItCanBeReadAgain)
{
    Apply(kPreset, m_settings);
    Write();
    const std::string users = Saved();
    const HANDLE holder = CreateFileW(ConfigPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    // A new start: the globals as the program loads them, the pages with their defaults.
    g_nTransparent = 100;
    g_nSoundIndex = 0;
    CountingSettings settings;
    ASSERT_FALSE(ReadConfig(ConfigPath(), settings));
    settings.m_pGeneralPage->m_bAutoStart = 0;  // as the start has it after a read that failed
    ReadSettingsInForce(settings);
    EXPECT_EQ(Capture(settings), FirstStart());
    EXPECT_EQ(GetKeyTable()->m_nWindowWidth, 360);
    g_nSoundIndex = 9;
    WriteConfig(settings, ConfigPath());
    CloseHandle(holder);
    EXPECT_EQ(Saved(), users);
    EXPECT_FALSE(Exists(OwnShortcut()));
    EXPECT_EQ(m_folder.Names(), std::vector<std::wstring>{L"Config.xml"});

    WriteConfig(settings, ConfigPath());
    const std::string saved = Saved();
    EXPECT_EQ(SavedValue(saved, "General", "Transparent"), "70");
    EXPECT_EQ(SavedValue(saved, "OSK", "EdgeCount"), "16");
    EXPECT_EQ(SavedValue(saved, "Theme", "FontName"), "Courier New");
    EXPECT_EQ(SavedValue(saved, "Sounds", "SoundIndex"), "9");
    EXPECT_EQ(SavedValue(saved, "General", "AutoStart"), "0");
    EXPECT_FALSE(Exists(OwnShortcut()));
}

// A program folder whose name the ANSI code page cannot spell, with the default pictures in it:
// the file is found by its wide path, and texts the OEM code page cannot spell either come back
// whole from their own save.
TEST_F(ConfigFileTest, ProgramFolderTheCodePagesCannotSpell)
{
    const std::wstring folder = m_folder.Path(L"\u041D\u0430\u0441\u0442\u0440\u043E\u0439\u043A\u0438 \u8A2D\u5B9A");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring path = folder + L"\\Config.xml";
    ASSERT_NE(OemBytes(folder).find('?'), std::string::npos);

    Apply(kPreset, m_settings);
    const std::wstring picture = folder + L"\\Background\\KorvLogo.png";
    const std::wstring clock = folder + L"\\Clock\\trad.png";
    m_settings.m_pThemePage->m_strBackgroundPicture = picture;
    g_strBackgroundPicture = picture;
    g_strClockTheme = clock;
    WriteConfig(m_settings, path);
    Stored expected = Capture(m_settings);
    Apply(kOther, m_settings);
    g_strBackgroundPicture = picture;
    g_strClockTheme = clock;

    ASSERT_TRUE(ReadConfig(path, m_settings));
    EXPECT_EQ(Capture(m_settings), expected);
    EXPECT_EQ(g_strBackgroundPicture.str(), picture);
}
}  // namespace
