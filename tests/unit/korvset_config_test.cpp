#include "korvsetapp.h"
#include "settings_test_support.h"
#include <gtest/gtest.h>

namespace
{
// The seven values the settings program edits, as its pages hold them.
struct Edited
{
    int autoStart, trayIcon, transparent;
    int enableSounds, soundIndex;
    int senseEdge, keySize;

    bool operator==(const Edited&) const = default;
};

// A file as the main program writes it, with an OEM letter (0x82) in a font name.
const std::string kMainProgramFile =
    "<?xml version=\"1.0\" ?>\r\n"
    "<KRV>\r\n"
    "    <Config Version=\"1.0\">\r\n"
    "        <!-- Settings for Config -->\r\n"
    "        <General AutoStart=\"1\" TrayIcon=\"0\" Transparent=\"70\" />\r\n"
    "        <Sounds EnableSounds=\"1\" SoundIndex=\"2\" />\r\n"
    "        <OSK DisplaySenseEdge=\"1\" EdgeCount=\"16\" KeySize=\"64\" LayoutStartAngle=\"-90\" />\r\n"
    "        <Theme BackgroundPicture=\"C:\\Korvane\\Background\\KorvLogo.png\" FontName=\"Caf\x82\""
    " FontIsBold=\"0\" FontIsItalic=\"0\" FontSize=\"12\" CharFontName=\"Tahoma\" CharFontIsBold=\"0\""
    " CharFontIsItalic=\"0\" CharFontSize=\"14\" ClockTheme=\"C:\\Korvane\\Clock\\trad.png\""
    " IsShowSecondHand=\"0\" />\r\n"
    "    </Config>\r\n"
    "</KRV>\r\n";

// Unlike every page default, so that a value a read did not touch shows.
const Edited kPreset = {0, 1, 40, 1, 5, 1, 48};

// What a save writes from kPreset when the file has nothing to keep.
const std::string kNewDocument =
    "<?xml version=\"1.0\" ?>\r\n"
    "<KRV>\r\n"
    "    <Config>\r\n"
    "        <!-- Settings for Config -->\r\n"
    "        <General AutoStart=\"0\" TrayIcon=\"1\" Transparent=\"40\" />\r\n"
    "        <Sounds EnableSounds=\"1\" SoundIndex=\"5\" />\r\n"
    "        <OSK DisplaySenseEdge=\"1\" KeySize=\"48\" />\r\n"
    "    </Config>\r\n"
    "</KRV>\r\n";

class KorvsetConfigTest : public ::testing::Test
{
protected:
    KorvsetConfigTest()
    {
        m_app.m_pGeneralPage = std::make_unique<CCFGGeneral>();
        m_app.m_pSoundsPage = std::make_unique<CCFGSounds>();
        m_app.m_pOSKPage = std::make_unique<CCFGOSK>();
    }

    Edited Values() const
    {
        return {m_app.m_pGeneralPage->m_bAutoStart, m_app.m_pGeneralPage->m_bTrayIcon,
                m_app.m_pGeneralPage->m_nTransparent, m_app.m_pSoundsPage->m_bEnableSounds,
                m_app.m_pSoundsPage->m_nSoundIndex, m_app.m_pOSKPage->m_bDisplaySenseEdge,
                m_app.m_pOSKPage->m_nKeySize};
    }

    void Apply(const Edited& v)
    {
        m_app.m_pGeneralPage->m_bAutoStart = v.autoStart;
        m_app.m_pGeneralPage->m_bTrayIcon = v.trayIcon;
        m_app.m_pGeneralPage->m_nTransparent = v.transparent;
        m_app.m_pSoundsPage->m_bEnableSounds = v.enableSounds;
        m_app.m_pSoundsPage->m_nSoundIndex = v.soundIndex;
        m_app.m_pOSKPage->m_bDisplaySenseEdge = v.senseEdge;
        m_app.m_pOSKPage->m_nKeySize = v.keySize;
    }

    void Read(const std::string& file)
    {
        WriteBytes(m_folder.Path(L"Config.xml"), file);
        m_app.ReadConfig(m_folder.Path(L"Config.xml"));
    }

    std::string Write()
    {
        m_app.WriteConfig(m_folder.Path(L"Config.xml"));
        return ReadBytes(m_folder.Path(L"Config.xml"));
    }

    ScratchFolder m_folder;
    CKorvsetApp m_app;
};

TEST_F(KorvsetConfigTest, SaveToAMainProgramFileChangesOnlyTheEditedValues)
{
    Read(kMainProgramFile);
    EXPECT_EQ(Values(), (Edited{1, 0, 70, 1, 2, 1, 64}));

    Apply(kPreset);
    std::string expected = kMainProgramFile;
    const auto replace = [&expected](const std::string& from, const std::string& to) {
        expected.replace(expected.find(from), from.size(), to);
    };
    replace("AutoStart=\"1\" TrayIcon=\"0\" Transparent=\"70\"", "AutoStart=\"0\" TrayIcon=\"1\" Transparent=\"40\"");
    replace("SoundIndex=\"2\"", "SoundIndex=\"5\"");
    replace("KeySize=\"64\"", "KeySize=\"48\"");
    // Without a readable "Korvane.exe" beside the program the version stays as it was.
    EXPECT_EQ(Write(), expected);
}

// The main program saves the file while the sheet is open: what the user changed in the sheet is
// saved, everything else keeps what the main program saved; where both changed a value, the
// sheet's OK comes last and wins.
TEST_F(KorvsetConfigTest, SaveKeepsWhatTheMainProgramSavedMeanwhile)
{
    Read(kMainProgramFile);
    m_app.m_pSoundsPage->m_nSoundIndex = 5;
    m_app.m_pOSKPage->m_nKeySize = 48;
    std::string savedMeanwhile = kMainProgramFile;
    const auto replace = [](std::string& text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    replace(savedMeanwhile, "AutoStart=\"1\" TrayIcon=\"0\" Transparent=\"70\"",
            "AutoStart=\"0\" TrayIcon=\"0\" Transparent=\"30\"");
    replace(savedMeanwhile, "KeySize=\"64\"", "KeySize=\"40\"");
    WriteBytes(m_folder.Path(L"Config.xml"), savedMeanwhile);

    std::string expected = savedMeanwhile;
    replace(expected, "SoundIndex=\"2\"", "SoundIndex=\"5\"");
    replace(expected, "KeySize=\"40\"", "KeySize=\"48\"");
    EXPECT_EQ(Write(), expected);

    // Replaced meanwhile by a file it cannot read, the file gets every value of the sheet.
    WriteBytes(m_folder.Path(L"Config.xml"), "<KRV/>");
    Apply(kPreset);
    m_app.m_pSoundsPage->m_nSoundIndex = 2;  // as it was read
    std::string whole = kNewDocument;
    replace(whole, "SoundIndex=\"5\"", "SoundIndex=\"2\"");
    EXPECT_EQ(Write(), whole);
}

TEST_F(KorvsetConfigTest, ReadCases)
{
    struct Case { const char* what; const char* file; Edited values; const char* element; };
    // The pages' first values where the file has none, start with Windows off.
    const Edited none = {0, 0, 100, 0, 0, 0, 48};
    const Case cases[] = {
        {"present elements without attributes", "<KRV><Config><General/><Sounds/><OSK/></Config></KRV>", none,
         "Config"},
        {"an empty settings element", "<KRV><Config/></KRV>", none, "Config"},
        {"no KeySize", "<KRV><Config><OSK DisplaySenseEdge=\"1\" EdgeCount=\"12\"/></Config></KRV>",
         {0, 0, 100, 0, 0, 1, 48}, "Config"},
        {"only General", "<KRV><Config><General AutoStart=\"1\" Transparent=\"60\"/></Config></KRV>",
         {1, 0, 60, 0, 0, 0, 48}, "Config"},
        // Numbers come into the ranges the pages offer: no opacity below 10, no key below 32.
        {"stored zeros", "<KRV><Config><General Transparent=\"0\"/><OSK KeySize=\"0\"/></Config></KRV>",
         {0, 0, 10, 0, 0, 0, 32}, "Config"},
        {"numbers far outside the pages' ranges",
         "<KRV><Config><General Transparent=\"250\"/><Sounds SoundIndex=\"100000\"/>"
         "<OSK KeySize=\"256\"/></Config></KRV>",
         {0, 0, 100, 0, 32, 0, 64}, "Config"},
        {"negative numbers", "<KRV><Config><General Transparent=\"-5\"/><Sounds SoundIndex=\"-1\"/>"
         "<OSK KeySize=\"-48\"/></Config></KRV>",
         {0, 0, 10, 0, 0, 0, 32}, "Config"},
        {"only elements of the main program", "<KRV><Config><Theme FontName=\"Arial\"/></Config></KRV>", none,
         "Config"},
        {"any settings element name, comments skipped",
         "<!-- a --><KRV><!-- b --><Other><Sounds SoundIndex=\" 7x\"/></Other><Config/></KRV>",
         {0, 0, 100, 0, 7, 0, 48}, "Other"},
        // A file that is no settings file reads as one without values.
        {"not well-formed", "<KRV><Config><General AutoStart=\"1\"></Config>", none, "Preset"},
        {"only a declaration", "<?xml version=\"1.0\" ?>", none, "Preset"},
        {"a root without child elements", "<KRV><!-- Settings --></KRV>", none, "Preset"},
        {"no file", nullptr, kPreset, "Preset"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Apply(kPreset);
        m_app.m_strSettingsElement = "Preset";
        if (c.file)
            Read(c.file);
        else
        {
            DeleteFileW(m_folder.Path(L"Config.xml").c_str());
            EXPECT_EQ(m_app.ReadConfig(m_folder.Path(L"Config.xml")), static_cast<DWORD>(ERROR_SUCCESS));
        }
        EXPECT_EQ(Values(), c.values);
        EXPECT_EQ(m_app.m_strSettingsElement, c.element);
    }
}

TEST_F(KorvsetConfigTest, SaveWithoutAUsableFileWritesANewDocument)
{
    const char* const unusable[] = {
        nullptr,  // no file
        "<KRV><Config><General AutoStart=\"1\"></Config>",
        "<?xml version=\"1.0\" ?>\r\n<!-- only a comment -->",
        "<KRV/>",
    };
    for (const char* file : unusable)
    {
        SCOPED_TRACE(file ? file : "no file");
        const std::wstring kept = m_folder.Path(L"Config (unreadable).xml");
        DeleteFileW(kept.c_str());
        if (file)
            WriteBytes(m_folder.Path(L"Config.xml"), file);
        else
            DeleteFileW(m_folder.Path(L"Config.xml").c_str());
        Apply(kPreset);
        EXPECT_EQ(Write(), kNewDocument);
        // The user's file is kept beside the new one.
        if (file)
            EXPECT_EQ(ReadBytes(kept), file);
        else
            EXPECT_FALSE(Exists(kept));
    }
}

// A file held open by another program is neither shown nor saved over: the read says why and
// changes no page, the save says why and leaves the file. A read-only file is read, but its save
// leaves it as it is.
TEST_F(KorvsetConfigTest, HeldOrReadOnlyFileIsNotSavedOver)
{
    struct Case { const char* what; bool held; DWORD readError, writeError; };
    const Case cases[] = {
        {"held open without sharing", true, ERROR_SHARING_VIOLATION, ERROR_SHARING_VIOLATION},
        {"read-only", false, ERROR_SUCCESS, ERROR_FILE_READ_ONLY},
    };
    const std::wstring path = m_folder.Path(L"Config.xml");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        WriteBytes(path, kMainProgramFile);
        if (!c.held)
            ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
        const HANDLE holder = c.held ? CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                                     : INVALID_HANDLE_VALUE;
        Apply(kPreset);

        EXPECT_EQ(m_app.ReadConfig(path), c.readError);
        EXPECT_EQ(Values(), c.held ? kPreset : (Edited{1, 0, 70, 1, 2, 1, 64}));
        m_app.m_pGeneralPage->m_nTransparent = 30;
        EXPECT_EQ(m_app.WriteConfig(path), c.writeError);
        if (holder != INVALID_HANDLE_VALUE)
            CloseHandle(holder);
        EXPECT_EQ(ReadBytes(path), kMainProgramFile);
        EXPECT_EQ(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, c.held ? 0u : FILE_ATTRIBUTE_READONLY);
        EXPECT_EQ(m_folder.Names(), std::vector<std::wstring>{L"Config.xml"});
    }
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(KorvsetConfigTest, SaveEditsTheElementItReadAndAddsWhatIsMissingAtTheEnd)
{
    Read("<KRV>\n<Other Version=\"2.5\" Extra=\"x\">\n<OSK KeySize=\"16\" Custom=\"7\"/>\n"
         "<!-- note --><Theme ClockTheme=\"t.png\"/>\n</Other>\n<Second/>\n</KRV>\n");
    Apply(kPreset);
    EXPECT_EQ(Write(),
              "<KRV>\r\n"
              "    <Other Version=\"2.5\" Extra=\"x\">\r\n"
              "        <OSK KeySize=\"48\" Custom=\"7\" DisplaySenseEdge=\"1\" />\r\n"
              "        <!-- note -->\r\n"
              "        <Theme ClockTheme=\"t.png\" />\r\n"
              "        <General AutoStart=\"0\" TrayIcon=\"1\" Transparent=\"40\" />\r\n"
              "        <Sounds EnableSounds=\"1\" SoundIndex=\"5\" />\r\n"
              "    </Other>\r\n"
              "    <Second />\r\n"
              "</KRV>\r\n");
}
}  // namespace

namespace
{
// An editor may save the file again with a byte-order mark or as UTF-16: it reads, and the save
// keeps the main program's values in the format's own OEM form.
TEST_F(KorvsetConfigTest, FileSavedAgainByAnEditorIsReadAndKept)
{
    for (Encoding encoding : {Encoding::Utf8WithMark, Encoding::Utf16LittleEndianWithMark,
                              Encoding::Utf16BigEndianWithMark, Encoding::Utf16LittleEndian})
    {
        SCOPED_TRACE(static_cast<int>(encoding));
        Apply(kPreset);
        Read(Encoded(kMainProgramFile, encoding));
        EXPECT_EQ(Values(), (Edited{1, 0, 70, 1, 2, 1, 64}));
        m_app.m_pGeneralPage->m_nTransparent = 40;
        std::string expected = kMainProgramFile;
        expected.replace(expected.find("Transparent=\"70\""), 16, "Transparent=\"40\"");
        EXPECT_EQ(Write(), expected);
        EXPECT_FALSE(Exists(m_folder.Path(L"Config (unreadable).xml")));
    }
}
}  // namespace
