#include "keytable.h"
#include <gtest/gtest.h>

namespace
{
std::vector<std::string> LevelIds(const CKeyTable& table)
{
    std::vector<std::string> ids;
    for (const auto& entry : table.m_mapLevel)
        ids.push_back(entry.first);
    return ids;
}

std::string Id(int group, int index)
{
    char id[16];
    std::snprintf(id, sizeof id, "%02d.%02d", group, index);
    return id;
}

CKeyTable TableWithIds(std::initializer_list<const char*> ids)
{
    CKeyTable table;
    table.m_mapCaption.clear();
    table.m_mapKeyString.clear();
    for (const char* id : ids)
        table.m_mapCaption[id] = id;
    table.Reset();
    return table;
}
}

TEST(KeyTable, NewTableShowsTheLettersGroup)
{
    const CKeyTable table;
    EXPECT_EQ(table.m_strPath, "03");
    ASSERT_EQ(table.m_mapLevel.size(), 30u);
    EXPECT_EQ(table.m_mapLevel.begin()->first, "03.01");
    EXPECT_EQ(table.m_mapLevel.begin()->second, "a");
    EXPECT_EQ(table.m_mapLevel.rbegin()->first, "03.30");
    EXPECT_EQ(table.m_mapLevel.rbegin()->second, "Enter");
    EXPECT_EQ(table.m_nMaxDepth, 4);
    EXPECT_TRUE(table.m_bArmed);
    EXPECT_EQ(table.m_nPageOffset, 0);
    EXPECT_EQ(table.m_nRingPoints, 13);
    EXPECT_EQ(table.m_nPagePoints, 0);
    EXPECT_EQ(table.m_nRingCount, 1);
    EXPECT_EQ(table.m_nSectorSplit, 1);
    EXPECT_TRUE(table.m_mapActionId.empty());
    EXPECT_TRUE(table.m_mapActionType.empty());
    EXPECT_TRUE(table.m_vecSlots.empty());
    // Seven groups, 107 keys and the two fixed places.
    EXPECT_EQ(table.m_mapCaption.size(), 7u + 107u + 2u);
}

TEST(KeyTable, ChildCountsOfTheBuiltInTable)
{
    const CKeyTable table;
    const struct
    {
        const char* path;
        int children;
    } cases[] = {{"", 7}, {"01", 11}, {"02", 10}, {"03", 30}, {"04", 31}, {"05", 13}, {"06", 12},
                 {"07", 0}, {"03.01", 0}, {"08", 0}, {"3", 0}, {"8", 2}, {"8.8.8", 2}, {"8.8.8.7", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(table.CountChildren(c.path), c.children) << "path '" << c.path << "'";
}

TEST(KeyTable, TopLevelHoldsTheSevenGroups)
{
    CKeyTable table;
    table.EnterLevel("");
    EXPECT_EQ(table.m_strPath, "");
    EXPECT_EQ(LevelIds(table), (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07"}));
    EXPECT_EQ(table.m_mapLevel["04"], "Sign");
    EXPECT_EQ(table.m_mapLevel["07"], "Help");
}

TEST(KeyTable, BuiltInCaptionsAndKeyStrings)
{
    const CKeyTable table;
    const struct
    {
        int group, index;
        const char* caption;
        int virtualKey;  // 0: no key string
    } cases[] = {{1, 1, "Space", 0x20}, {1, 11, "Tab", 0x09}, {2, 1, "0", '0'}, {2, 10, "9", '9'},
                 {3, 1, "a", 'A'}, {3, 26, "z", 'Z'}, {3, 27, "Shift", 0}, {3, 30, "Enter", 0},
                 {4, 1, "@", 0}, {4, 8, "\"", 0}, {4, 17, "\\", 0}, {4, 31, "`", 0},
                 {5, 5, "\xA1\xFB", 0x25}, {5, 8, "\xA1\xFD", 0x28}, {5, 12, "ScLk", 0x91},
                 {5, 13, "Pause", 0x13}, {6, 1, "F01", 0x70}, {6, 12, "F12", 0x7B}};
    for (const auto& c : cases)
    {
        const std::string id = Id(c.group, c.index);
        ASSERT_TRUE(table.HasName(id)) << id;
        EXPECT_EQ(table.m_mapCaption.at(id), c.caption) << id;
        EXPECT_EQ(table.HasKeyString(id), c.virtualKey != 0) << id;
        if (c.virtualKey != 0)
        {
            EXPECT_EQ(table.m_mapKeyString.at(id), std::string(1, static_cast<char>(c.virtualKey))) << id;
        }
    }
    EXPECT_EQ(table.m_mapCaption.at(NEXT_KEY_ID), "NEXT");
    EXPECT_EQ(table.m_mapCaption.at(MAIN_KEY_ID), "MAIN");
    EXPECT_FALSE(table.HasKeyString(NEXT_KEY_ID));
}

TEST(KeyTable, MembershipTestsInsertNothing)
{
    const CKeyTable table;
    EXPECT_FALSE(table.HasKeyString("04.01"));
    EXPECT_TRUE(table.HasKeyString("03.01"));
    EXPECT_TRUE(table.HasName("8.8.8.8"));
    EXPECT_FALSE(table.HasLevelKey("01"));
    EXPECT_TRUE(table.HasLevelKey("03.30"));
    EXPECT_FALSE(table.HasName("99"));
    EXPECT_EQ(table.m_mapCaption.count("99"), 0u);
    EXPECT_EQ(table.m_mapLevel.count("01"), 0u);
}

TEST(KeyTable, LevelsHoldEveryDepthBelowThePath)
{
    CKeyTable table = TableWithIds({"03", "03.01", "03.01.02", "04", "04."});
    EXPECT_EQ(table.m_nMaxDepth, 3);
    EXPECT_EQ(table.CountChildren("03"), 2);
    EXPECT_EQ(table.CountChildren("03.01"), 1);
    EXPECT_EQ(table.CountChildren("03.01.02"), 0);
    EXPECT_EQ(table.CountChildren("03.01.02.05"), 0);  // deeper than any id
    EXPECT_EQ(table.CountChildren("04"), 1);           // "04." has two parts, the second empty
    EXPECT_EQ(LevelIds(table), (std::vector<std::string>{"03.01", "03.01.02"}));
    table.EnterLevel("03.01");
    EXPECT_EQ(table.m_strPath, "03.01");
    EXPECT_EQ(LevelIds(table), (std::vector<std::string>{"03.01.02"}));
}

TEST(KeyTable, EnteringAnEmptyPathKeepsThePreviousOne)
{
    CKeyTable table;
    table.EnterLevel("07");
    EXPECT_TRUE(table.m_mapLevel.empty());
    EXPECT_EQ(table.m_strPath, "03");
    table.EnterLevel("9.9.9.9.9");
    EXPECT_TRUE(table.m_mapLevel.empty());
    EXPECT_EQ(table.m_strPath, "03");
}

TEST(KeyTable, EnteringALevelKeepsThePageOffset)
{
    CKeyTable table;
    table.m_nPageOffset = 10;
    table.EnterLevel("01");
    EXPECT_EQ(table.m_strPath, "01");
    EXPECT_EQ(table.m_mapLevel.size(), 11u);
    EXPECT_EQ(table.m_nPageOffset, 10);
}

TEST(KeyTable, EmptyTableResetsToAnEmptyTopLevel)
{
    const CKeyTable table = TableWithIds({});
    EXPECT_EQ(table.m_nMaxDepth, 0);
    EXPECT_TRUE(table.m_mapLevel.empty());
    EXPECT_EQ(table.m_strPath, "");
    EXPECT_EQ(table.CountChildren(""), 0);
    EXPECT_EQ(table.CountChildren("03"), 0);
}

TEST(KeyTable, ResetKeepsKeysActionsSlotsAndSettings)
{
    CKeyTable table;
    table.m_mapActionId["03.01"] = 1;
    table.m_mapFired[4] = false;
    table.m_vecSlots.push_back(RINGSLOT{"03.01", 0xFFFF0000, 24, 1, 2});
    table.m_nPagePoints = 9;
    table.m_fKeySize = 48;
    table.m_fLayoutStartAngle = -90;
    table.m_fRadius = 5;
    table.m_fStartAngle = -90;
    table.m_nRingPoints = 9;
    table.m_bArmed = false;
    table.m_nPageOffset = 20;
    table.EnterLevel("");
    table.Reset();
    EXPECT_EQ(table.m_strPath, "03");
    EXPECT_EQ(table.m_nPageOffset, 0);
    EXPECT_TRUE(table.m_bArmed);
    EXPECT_EQ(table.m_nRingPoints, 13);
    EXPECT_EQ(table.m_fRadius, 0);
    EXPECT_EQ(table.m_fStartAngle, 0);
    EXPECT_EQ(table.m_mapActionId.size(), 1u);
    EXPECT_EQ(table.m_mapFired.size(), 1u);
    EXPECT_EQ(table.m_vecSlots.size(), 1u);
    EXPECT_EQ(table.m_nPagePoints, 9);
    EXPECT_EQ(table.m_fKeySize, 48);
    EXPECT_EQ(table.m_fLayoutStartAngle, -90);
}

TEST(KeyTable, OneTableServesTheProcess)
{
    CKeyTable* table = GetKeyTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(GetKeyTable(), table);
}
