#include "configfile.h"
#include "xmlfile.h"
#include "settings_test_support.h"
#include <climits>
#include <gtest/gtest.h>

TEST(ConfigNumbers, ReadTheWayAtoiReadsThem)
{
    struct Case { const char* text; int value; };
    const Case cases[] = {
        {"12", 12}, {"-90", -90}, {"+7", 7}, {"  \t42", 42}, {"35px", 35}, {"-45.9", -45},
        {"0x10", 0}, {"abc", 0}, {"", 0}, {"- 3", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases)
    {
        TiXmlElement element("OSK");
        element.SetAttribute("KeySize", c.text);
        EXPECT_EQ(GetIntAttribute(element, "KeySize"), c.value) << "'" << c.text << "'";
    }
    EXPECT_EQ(GetIntAttribute(TiXmlElement("OSK"), "KeySize"), 0) << "a missing number";
}

// The save goes through its own printing; what lands in the file must be what TinyXML's own text-mode
// SaveFile writes, for everything a settings document can hold.
TEST(ConfigSave, WritesTheBytesOfTinyXmlSaveFile)
{
    ScratchFolder folder;
    TiXmlDocument document;
    TiXmlElement& settings = StartConfigDocument(document, "Config");
    settings.SetAttribute("Version", "1.2");
    TiXmlElement& theme = AddElement(settings, "Theme");
    theme.SetAttribute("Quoted", "say \"hi\" & <bye>");
    theme.SetAttribute("Apostrophe", "it's");
    theme.SetAttribute("High", "Caf\x82 \xE0\xE1");
    theme.SetAttribute("Empty", "");
    AddElement(AddElement(settings, "Deeper"), "Deepest").SetAttribute("N", -5);
    settings.LinkEndChild(new TiXmlComment(" trailing "));

    ASSERT_EQ(SaveConfigDocument(document, folder.Path(L"ours.xml")), static_cast<DWORD>(ERROR_SUCCESS));
    ASSERT_TRUE(document.SaveFile(folder.NarrowPath(L"theirs.xml").c_str()));
    const std::string ours = ReadBytes(folder.Path(L"ours.xml"));
    EXPECT_EQ(ours, ReadBytes(folder.Path(L"theirs.xml")));
    EXPECT_NE(ours.find("\r\n"), std::string::npos);
    EXPECT_EQ(folder.Names(), (std::vector<std::wstring>{L"ours.xml", L"theirs.xml"}));
}

TEST(ConfigVersion, FileWithoutVersionAddsNoAttribute)
{
    ScratchFolder folder;
    WriteBytes(folder.Path(L"plain.txt"), "no version here");
    TiXmlElement settings("Config");
    SetVersionAttribute(settings, folder.Path(L"plain.txt").c_str());
    EXPECT_EQ(settings.FirstAttribute(), nullptr);
}

TEST(XmlNesting, CountsTheDeepestElementWithoutParsing)
{
    struct Case { const char* what; std::string text; int depth; };
    const Case cases[] = {
        {"a settings file", "<?xml version=\"1.0\" ?><KRV><Config><!-- c --><General A=\"1\" /></Config></KRV>", 3},
        {"siblings", "<a><b/></a><c><d><e/></d></c>", 3},
        {"markup in comments, CDATA and quotes",
         "<a><!-- <b><c><d> --><![CDATA[<e><f>]]><g x=\"<h><i>\" y='/>'></g></a>", 2},
        {"a document type and a processing instruction", "<!DOCTYPE a><?pi <x> ?><a/>", 1},
        {"more end tags than start tags", "</a></a><b/>", 1},
        {"an unterminated tag", "<a><b", 2},
        {"10,000 levels", [] {
             std::string deep;
             for (int i = 0; i < 10000; ++i) deep += "<a>";
             return deep;
         }(), 10000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XmlNestingDepth(c.text), c.depth) << c.what;
}

// A parser that recursed through every level would overflow the stack long before the end.
TEST(XmlNesting, FilesNestedBeyondTheLimitAreNotParsed)
{
    const auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += "<a>";
        for (int i = 0; i < levels; ++i) text += "</a>";
        return text;
    };
    for (int levels : {kMaxXmlNesting, kMaxXmlNesting + 1, 10000, 100000})
    {
        TiXmlDocument document;
        EXPECT_EQ(ParseXmlText(document, nested(levels), TIXML_ENCODING_LEGACY), levels <= kMaxXmlNesting)
            << levels << " levels";
    }
}

// What a load finds tells a first start, a file nobody may replace and a file that is no settings
// file apart.
TEST(ConfigLoad, TellsTheStatesOfTheFileApart)
{
    ScratchFolder folder;
    const std::wstring path = folder.Path(L"Config.xml");
    struct Case { const char* what; const char* file; bool held; SettingsFileState state; DWORD error; };
    const Case cases[] = {
        {"no file", nullptr, false, SettingsFileState::Missing, ERROR_SUCCESS},
        {"a settings file", "<KRV><Config/></KRV>", false, SettingsFileState::Read, ERROR_SUCCESS},
        {"held open without sharing", "<KRV><Config/></KRV>", true, SettingsFileState::CannotOpen,
         ERROR_SHARING_VIOLATION},
        {"not well-formed", "<KRV><Config>", false, SettingsFileState::Unreadable, ERROR_SUCCESS},
        {"no settings element", "<KRV/>", false, SettingsFileState::Unreadable, ERROR_SUCCESS},
        {"larger than any settings file", nullptr, false, SettingsFileState::Unreadable, ERROR_SUCCESS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DeleteFileW(path.c_str());
        if (c.file)
            WriteBytes(path, c.file);
        else if (c.state == SettingsFileState::Unreadable)
            WriteBytes(path, "<KRV><Config/></KRV>" + std::string(kMaxXmlFileBytes, ' '));
        const HANDLE holder = c.held ? CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                                     : INVALID_HANDLE_VALUE;
        TiXmlDocument document;
        const SettingsFile file = LoadSettingsFile(document, path);
        if (holder != INVALID_HANDLE_VALUE)
            CloseHandle(holder);
        EXPECT_EQ(file.state, c.state);
        EXPECT_EQ(file.error, c.error);
        EXPECT_EQ(file.settings != nullptr, c.state == SettingsFileState::Read);
    }
}

// A file another program holds open may hold settings the save never saw; a read-only one is the
// user's word that it stays as it is (Windows would refuse to replace it, Wine would not). Either
// keeps its bytes and its attributes, and the save leaves nothing beside it.
TEST(ConfigSave, LeavesHeldAndReadOnlyFilesAsTheyAre)
{
    struct Case { const char* what; const char* file; bool held; DWORD error; };
    const Case cases[] = {
        {"held open without sharing", "<KRV><Config><General Transparent=\"40\"/></Config></KRV>", true,
         ERROR_SHARING_VIOLATION},
        {"read-only", "<KRV><Config><General Transparent=\"40\"/></Config></KRV>", false, ERROR_FILE_READ_ONLY},
        {"read-only and no settings file", "<KRV><Config>", false, ERROR_FILE_READ_ONLY},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        const std::wstring path = folder.Path(L"Config.xml");
        WriteBytes(path, c.file);
        if (!c.held)
            ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
        const DWORD attributes = GetFileAttributesW(path.c_str());
        const HANDLE holder = c.held ? CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)
                                     : INVALID_HANDLE_VALUE;
        TiXmlDocument document;
        AddElement(StartConfigDocument(document, "Config"), "General").SetAttribute("Transparent", 100);

        EXPECT_EQ(SaveConfigDocument(document, path), c.error);
        if (holder != INVALID_HANDLE_VALUE)
            CloseHandle(holder);
        EXPECT_EQ(ReadBytes(path), c.file);
        EXPECT_EQ(GetFileAttributesW(path.c_str()), attributes);
        EXPECT_EQ(folder.Names(), std::vector<std::wstring>{L"Config.xml"});
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}
