#include "keyfile.h"
#include "keytable.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

namespace
{
class KeyFile : public ::testing::Test
{
protected:
    void SetUp() override { *GetKeyTable() = CKeyTable(); }
    void TearDown() override { std::filesystem::remove(m_path); }

    // Reads the given file content the way the program does: actions first, then keys.
    void Read(const std::string& content)
    {
        std::ofstream(m_path, std::ios::binary) << content;
        ReadActions(m_path.wstring());
        ReadKeys(m_path.wstring());
    }

    CKeyTable& table = *GetKeyTable();

private:
    // CTest runs the cases side by side: each writes a file of its own.
    std::filesystem::path m_path = std::filesystem::temp_directory_path() /
        (std::string("korv_") + testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml");
};

const char* const kExampleFile = R"(<?xml version="1.0" ?>
<Keyboard>
    <Strokes Type="1">
        <Action ActionID="1" KeyCode="65/0" />
        <Action ActionID="2" KeyCode="16/1+65/0+16/2" />
    </Strokes>
    <Links Type="2">
        <Action ActionID="100" Link="https://korvane.example" />
    </Links>
    <Keys>
        <Key OID="03" Name="Abc" />
        <Key OID="03.01" Name="a" ActionID="1" ShowOrder="1" />
        <Key OID="03.02" Name="A" ActionID="2" />
        <Key OID="07" Name="Help" />
        <Key OID="07.01" Name="Web" ActionID="100" />
        <Key OID="8.8.8.7" Name="NEXT" />
        <Key OID="8.8.8.8" Name="MAIN" />
    </Keys>
</Keyboard>
)";

std::map<std::string, std::string> Level(CKeyTable& table, const std::string& path)
{
    table.EnterLevel(path);
    return table.m_mapLevel;
}

using Captions = std::map<std::string, std::string>;
}

TEST_F(KeyFile, ExampleFileReplacesTheBuiltInKeys)
{
    table.m_nPageOffset = 20;
    Read(kExampleFile);
    EXPECT_EQ(table.m_strPath, "03");
    EXPECT_EQ(table.m_nPageOffset, 0);
    EXPECT_EQ(table.m_mapLevel, (Captions{{"03.01", "a"}, {"03.02", "A"}}));
    EXPECT_EQ(Level(table, ""), (Captions{{"03", "Abc"}, {"07", "Help"}}));
    EXPECT_EQ(table.m_mapCaption.size(), 7u);

    EXPECT_EQ(table.m_mapKeyString.at("03.01"), "65/0");
    EXPECT_EQ(table.m_mapActionType.at(table.m_mapActionId.at("03.01")), 1);
    EXPECT_EQ(table.m_mapKeyString.at("03.02"), "16/1+65/0+16/2");
    EXPECT_EQ(table.m_mapKeyString.at("07.01"), "https://korvane.example");
    EXPECT_EQ(table.m_mapActionType.at(table.m_mapActionId.at("07.01")), 2);
    EXPECT_EQ(table.m_mapCaption.at("8.8.8.7"), "NEXT");
    EXPECT_EQ(table.m_mapCaption.at("8.8.8.8"), "MAIN");
    // Groups and the fixed places carry no action; no built-in key string survives.
    EXPECT_FALSE(table.HasKeyString("03"));
    EXPECT_FALSE(table.HasKeyString("8.8.8.7"));
    EXPECT_FALSE(table.HasKeyString("01.01"));
    EXPECT_EQ(table.m_mapActionId.size(), 3u);
}

TEST_F(KeyFile, UnreadableFilesLeaveTheBuiltInTable)
{
    for (const char* content : {"<Keyboard><Keys><Key OID=\"03\" Name=\"Abc\"></Keys>", "", "just text",
                                "<!-- only a comment -->", "<?xml version=\"1.0\" ?>"})
    {
        SetUp();
        Read(content);
        EXPECT_EQ(table.m_mapCaption.size(), 116u) << content;
        EXPECT_EQ(table.m_mapKeyString.at("03.01"), "A") << content;
        EXPECT_TRUE(table.m_mapAction.empty()) << content;
        EXPECT_EQ(table.m_mapLevel.size(), 30u) << content;
    }
}

TEST_F(KeyFile, MissingFileChangesNothing)
{
    ReadActions(L"no such folder\\Keys.xml");
    ReadKeys(L"no such folder\\Keys.xml");
    EXPECT_EQ(table.m_mapCaption.size(), 116u);
    EXPECT_TRUE(table.m_mapAction.empty());
}

TEST_F(KeyFile, KeysOutsideAGroupLeaveAnEmptyTable)
{
    for (const char* content : {"<Keyboard />", "<Keyboard><!-- none --></Keyboard>",
                                "<Keyboard><Key OID=\"03\" Name=\"Abc\" /><Key OID=\"03.01\" Name=\"a\" /></Keyboard>",
                                "<Keyboard><Keys><key OID=\"03\" Name=\"Abc\" /><KEY OID=\"04\" Name=\"Sign\" /></Keys></Keyboard>"})
    {
        SetUp();
        table.m_nPageOffset = 10;
        Read(content);
        EXPECT_TRUE(table.m_mapCaption.empty()) << content;
        EXPECT_TRUE(table.m_mapKeyString.empty()) << content;
        EXPECT_TRUE(table.m_mapLevel.empty()) << content;
        EXPECT_EQ(table.m_strPath, "") << content;
        EXPECT_EQ(table.m_nMaxDepth, 0) << content;
        EXPECT_EQ(table.m_nPageOffset, 0) << content;
    }
}

TEST_F(KeyFile, EntriesNeedTheExactNamesAndTheirAttributes)
{
    Read(R"(<Keyboard>
        <G Type="1">
            <action ActionID="1" KeyCode="65/0" />
            <Action ActionID="2" Link="https://korvane.example" />
            <Action ActionID="3" KeyCode="67/0"><Action ActionID="4" KeyCode="68/0" /></Action>
            <Action KeyCode="69/0" />
            <Action ActionID="5" keycode="70/0" />
        </G>
        <G>
            <Key OID="03" Name="Abc" />
            <Key OID="03.01" Name="a" ActionID="3"><Key OID="03.09" Name="i" /></Key>
            <Key OID="03.02" ActionID="3" />
            <Key Name="c" ActionID="3" />
            <key OID="03.03" Name="c" />
            <Other OID="03.04" Name="d" />
        </G>
    </Keyboard>)");
    EXPECT_EQ(table.m_mapAction, (std::map<int, std::string>{{0, "69/0"}, {3, "67/0"}}));
    EXPECT_EQ(table.m_mapActionType, (std::map<int, int>{{0, 1}, {3, 1}}));
    EXPECT_EQ(table.m_mapCaption, (Captions{{"03", "Abc"}, {"03.01", "a"}}));
    EXPECT_EQ(table.m_mapKeyString, (Captions{{"03.01", "67/0"}}));
}

TEST_F(KeyFile, TypeIsReadAsANumber)
{
    Read(R"(<Keyboard>
        <G Type="01"><Action ActionID="1" KeyCode="65/0" /></G>
        <G Type=" 2x"><Action ActionID="2" Link="Korvane.chm" /></G>
        <G Type="x"><Action ActionID="3" KeyCode="67/0" /></G>
        <G Type="3"><Action ActionID="4" KeyCode="68/0" /></G>
        <G><Action ActionID="5" KeyCode="69/0" /></G>
        <G Type="1"><Action ActionID="+06" KeyCode="70/0" /><Action ActionID="7x" KeyCode="71/0" /></G>
    </Keyboard>)");
    EXPECT_EQ(table.m_mapAction, (std::map<int, std::string>{{1, "65/0"}, {2, "Korvane.chm"}, {6, "70/0"}, {7, "71/0"}}));
    EXPECT_EQ(table.m_mapActionType, (std::map<int, int>{{1, 1}, {2, 2}, {6, 1}, {7, 1}}));
}

TEST_F(KeyFile, LaterDuplicatesWin)
{
    Read(R"(<Keyboard>
        <G Type="1"><Action ActionID="1" KeyCode="65/0" /><Action ActionID="2" KeyCode="66/0" /></G>
        <G Type="2"><Action ActionID="2" Link="https://korvane.example" /></G>
        <G Type="1"><Action ActionID="3" KeyCode="67/0" /></G>
        <G>
            <Key OID="03.01" Name="first" ActionID="1" />
            <Key OID="03.01" Name="second" ActionID="3" />
            <Key OID="03.02" Name="first" ActionID="1" />
            <Key OID="03.02" Name="second" />
            <Key OID="03.03" Name="first" ActionID="1" />
            <Key OID="03.03" Name="second" ActionID="x" />
            <Key OID="03.04" Name="link" ActionID="2" />
            <Key OID="03.05" Name="unbound" ActionID="5" />
        </G>
    </Keyboard>)");
    EXPECT_EQ(table.m_mapAction.at(2), "https://korvane.example");
    EXPECT_EQ(table.m_mapActionType.at(2), 2);
    EXPECT_EQ(table.m_mapCaption.at("03.01"), "second");
    EXPECT_EQ(table.m_mapActionId.at("03.01"), 3);
    EXPECT_EQ(table.m_mapKeyString.at("03.01"), "67/0");
    for (const char* id : {"03.02", "03.03"})
    {
        EXPECT_EQ(table.m_mapCaption.at(id), "second") << id;
        EXPECT_EQ(table.m_mapActionId.at(id), 1) << id;
        EXPECT_EQ(table.m_mapKeyString.at(id), "65/0") << id;
    }
    EXPECT_EQ(table.m_mapKeyString.at("03.04"), "https://korvane.example");
    // A key bound to an action that does not exist has an empty key string and does nothing.
    EXPECT_EQ(table.m_mapActionId.at("03.05"), 5);
    EXPECT_EQ(table.m_mapKeyString.at("03.05"), "");
    EXPECT_EQ(table.m_mapActionType.count(5), 0u);
    EXPECT_EQ(table.m_mapAction.count(5), 0u);
}

TEST_F(KeyFile, TextsAreTheFileBytesAfterEntityDecoding)
{
    Read("<?xml version=\"1.0\" encoding=\"windows-1252\" ?>\n"
         "<Keyboard><G Type=\"1\"><Action ActionID=\"1\" KeyCode=\"16/1+55/0+16/2\" /></G>\n"
         "<G><Key OID=\"04.01\" Name=\"&amp;\" ActionID=\"1\" /><Key OID=\"04.02\" Name=\"&quot;&lt;&gt;'\" />"
         "<Key OID=\"04.03\" Name=\"\xE9\xA1\xFB\" /></G></Keyboard>");
    EXPECT_EQ(table.m_mapCaption.at("04.01"), "&");
    EXPECT_EQ(table.m_mapCaption.at("04.02"), "\"<>'");
    EXPECT_EQ(table.m_mapCaption.at("04.03"), "\xE9\xA1\xFB");
}

namespace
{
// Nesting far beyond the format's three levels overflowed the parser's stack; such a file is
// refused before parsing and the keys in force stay.
TEST_F(KeyFile, FileNestedDeeperThanTheFormatChangesNothing)
{
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += "<Deeper>";
    for (int i = 0; i < 10000; ++i) deep += "</Deeper>";
    std::string content = kExampleFile;
    content.insert(content.find("</Keys>"), deep);
    Read(content);
    EXPECT_EQ(table.m_mapCaption.size(), 116u);
    EXPECT_TRUE(table.m_mapAction.empty());
}

// The key file of a program folder whose name the ANSI code page cannot spell.
TEST(KeyFileFolder, IsReadByItsWidePath)
{
    *GetKeyTable() = CKeyTable();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"korv \u041A\u043B\u0430\u0432\u0438\u0448\u0438 \u9375";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / L"Keys.xml";
    std::ofstream(path, std::ios::binary) << kExampleFile;
    ReadActions(path.wstring());
    ReadKeys(path.wstring());
    std::filesystem::remove_all(folder);
    EXPECT_EQ(GetKeyTable()->m_mapAction.size(), 3u);
    EXPECT_EQ(GetKeyTable()->m_mapCaption.at("03.01"), "a");
}
}  // namespace
