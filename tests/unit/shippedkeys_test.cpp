// The key file shipped in the program folder: every key the ring can reach acts, and the keys of
// letters, digits and signs type their character on the US layout.
#include "keyfile.h"
#include "keytable.h"
#include "ringgeometry.h"
#include "settingsvalues.h"
#include "text.h"
#include <windows.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace
{
struct KeyEvent
{
    int virtualKey;
    bool down;
};

// The events a key string sends: items joined by "+", each a virtual-key code and a mode joined by
// "/"; mode 0 presses and releases, 1 presses, 2 releases; anything else sends nothing.
std::vector<KeyEvent> Events(const std::string& keyString)
{
    std::vector<KeyEvent> events;
    std::vector<std::string> items, parts;
    SplitString(keyString, "+", items);
    for (const std::string& item : items)
    {
        SplitString(item, "/", parts);
        if (parts.size() != 2)
            continue;
        const int virtualKey = std::atoi(parts[0].c_str()) & 0xFF, mode = std::atoi(parts[1].c_str());
        if (mode == 0 || mode == 1)
            events.push_back({virtualKey, true});
        if (mode == 0 || mode == 2)
            events.push_back({virtualKey, false});
    }
    return events;
}

// The printable keys of the US layout: the character without and with Shift.
const std::map<int, std::pair<char, char>>& UsLayout()
{
    static const std::map<int, std::pair<char, char>> layout = [] {
        std::map<int, std::pair<char, char>> keys;
        for (char letter = 'a'; letter <= 'z'; ++letter)
            keys[letter - 'a' + 'A'] = {letter, static_cast<char>(letter - 'a' + 'A')};
        const char* shiftedDigits = ")!@#$%^&*(";
        for (int digit = 0; digit <= 9; ++digit)
            keys['0' + digit] = {static_cast<char>('0' + digit), shiftedDigits[digit]};
        keys[VK_SPACE] = {' ', ' '};
        keys[VK_OEM_1] = {';', ':'};
        keys[VK_OEM_PLUS] = {'=', '+'};
        keys[VK_OEM_COMMA] = {',', '<'};
        keys[VK_OEM_MINUS] = {'-', '_'};
        keys[VK_OEM_PERIOD] = {'.', '>'};
        keys[VK_OEM_2] = {'/', '?'};
        keys[VK_OEM_3] = {'`', '~'};
        keys[VK_OEM_4] = {'[', '{'};
        keys[VK_OEM_5] = {'\\', '|'};
        keys[VK_OEM_6] = {']', '}'};
        keys[VK_OEM_7] = {'\'', '"'};
        return keys;
    }();
    return layout;
}

// What the events type on a US keyboard, and whether Shift is still down afterwards.
struct Typed
{
    std::string text;
    bool shiftDown = false;
};

Typed TypeOnUsLayout(const std::vector<KeyEvent>& events)
{
    Typed typed;
    for (const KeyEvent& event : events)
    {
        if (event.virtualKey == VK_SHIFT)
            typed.shiftDown = event.down;
        else if (event.down)
        {
            const auto key = UsLayout().find(event.virtualKey);
            typed.text += key == UsLayout().end() ? '?' : typed.shiftDown ? key->second.second : key->second.first;
        }
    }
    return typed;
}

std::filesystem::path ShippedKeyFile()
{
    const char* dist = std::getenv("KORV_DIST");
    return std::filesystem::path(dist ? dist : ".") / "Keys.xml";
}

class ShippedKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        *GetKeyTable() = CKeyTable();
        const std::filesystem::path path = ShippedKeyFile();
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        ReadActions(path.wstring());
        ReadKeys(path.wstring());
        ASSERT_EQ(table.CountChildren(""), 7);
    }
    void TearDown() override { g_nEdgeCount = 12; }

    // The key string of the key with this caption in this group.
    std::string KeyString(const std::string& group, const std::string& caption)
    {
        for (const auto& [id, name] : table.m_mapCaption)
        {
            if (name == caption && id.rfind(group + ".", 0) == 0)
                return table.m_mapKeyString.at(id);
        }
        ADD_FAILURE() << "no key '" << caption << "' in group " << group;
        return "";
    }

    // Every key id the ring shows, walking the top level, its groups and their pages the way firing
    // does: MAIN returns to the first page of the top level, NEXT pages a level that does not fit
    // one page, and a group is entered at the page offset in force.
    std::set<std::string> ReachableKeys(int edgeCount)
    {
        g_nEdgeCount = edgeCount;
        table.m_fKeySize = 48;
        table.m_fLayoutStartAngle = -90;
        ComputeRingGeometry();
        const int keysPerPage = table.m_nPagePoints - 3;
        std::set<std::string> shown;
        std::set<std::pair<std::string, int>> visited;
        std::vector<std::pair<std::string, int>> pending{{"", 0}};
        while (!pending.empty())
        {
            const auto [path, offset] = pending.back();
            pending.pop_back();
            if (!visited.insert({path, offset}).second)
                continue;
            table.EnterLevel(path);
            table.m_nPageOffset = offset;
            BuildRingSlots();
            for (const RINGSLOT& slot : table.m_vecSlots)
            {
                const std::string& id = slot.strKeyId;
                if (id.empty())
                    continue;
                EXPECT_TRUE(table.HasName(id)) << id << " is shown but cannot fire";
                const std::string caption = table.HasName(id) ? table.m_mapCaption.at(id) : "";
                const int children = table.CountChildren(path);
                if (caption == MAIN_CAPTION)
                    pending.push_back({"", 0});
                else if (caption == NEXT_CAPTION && children > keysPerPage)
                {
                    const int pages = (children + keysPerPage - 1) / keysPerPage;
                    const int next = offset + keysPerPage;
                    pending.push_back({path, pages <= next / keysPerPage ? 0 : next});
                }
                else if (caption != NEXT_CAPTION && table.CountChildren(id) > 0)
                    pending.push_back({id, offset});
                else if (caption != NEXT_CAPTION)
                    shown.insert(id);
            }
        }
        return shown;
    }

    CKeyTable& table = *GetKeyTable();
};
}

TEST_F(ShippedKeys, TopLevelHoldsTheSevenGroupsAndTheFixedPlaces)
{
    table.EnterLevel("");
    EXPECT_EQ(table.m_mapLevel, (std::map<std::string, std::string>{{"01", "Aux"}, {"02", "Num"}, {"03", "Abc"},
                                                                    {"04", "Sign"}, {"05", "Edit"}, {"06", "Fn"},
                                                                    {"07", "Help"}}));
    EXPECT_EQ(table.m_mapCaption.at(NEXT_KEY_ID), "NEXT");
    EXPECT_EQ(table.m_mapCaption.at(MAIN_KEY_ID), "MAIN");
}

TEST_F(ShippedKeys, EveryKeyIsReachableAndActsWithEveryEdgeCountOfTheSettings)
{
    std::set<std::string> keys;
    for (const auto& [id, caption] : table.m_mapCaption)
    {
        if (table.CountChildren(id) == 0 && caption != NEXT_CAPTION && caption != MAIN_CAPTION)
            keys.insert(id);
    }
    ASSERT_GT(keys.size(), 100u);
    for (const std::string& id : keys)
    {
        EXPECT_FALSE(table.m_mapCaption.at(id).empty()) << id;
        ASSERT_TRUE(table.HasKeyString(id)) << id;
        EXPECT_FALSE(table.m_mapKeyString.at(id).empty()) << id;
        const int type = table.m_mapActionType.count(table.m_mapActionId[id])
                             ? table.m_mapActionType.at(table.m_mapActionId.at(id)) : 0;
        EXPECT_TRUE(type == 1 || type == 2) << id << " has action type " << type;
    }
    for (int edgeCount = 8; edgeCount <= 30; ++edgeCount)
    {
        const std::set<std::string> reachable = ReachableKeys(edgeCount);
        std::string unreachable;
        for (const std::string& id : keys)
        {
            if (!reachable.count(id))
                unreachable += " " + id;
        }
        EXPECT_EQ(unreachable, "") << "edge count " << edgeCount;
    }
}

TEST_F(ShippedKeys, LettersDigitsAndSignsTypeTheirCharacterOnTheUsLayout)
{
    std::string typedCharacters;
    for (const char* group : {"02", "03", "04"})
    {
        for (const auto& [id, caption] : table.m_mapCaption)
        {
            if (id.rfind(std::string(group) + ".", 0) != 0 || caption.size() != 1)
                continue;
            const Typed typed = TypeOnUsLayout(Events(table.m_mapKeyString.at(id)));
            EXPECT_EQ(typed.text, caption) << id << ": " << table.m_mapKeyString.at(id);
            EXPECT_FALSE(typed.shiftDown) << id << " leaves Shift down";
            typedCharacters += typed.text;
        }
    }
    // Together they type every printable character of the layout but the blank and the upper-case
    // letters, which take Shift.
    const std::set<char> typedSet(typedCharacters.begin(), typedCharacters.end());
    EXPECT_EQ(typedSet.size(), typedCharacters.size()) << "a character is typed by two keys";
    for (char c = '!'; c <= '~'; ++c)
    {
        if (c < 'A' || c > 'Z')
        {
            EXPECT_EQ(typedSet.count(c), 1u) << "no key types '" << c << "'";
        }
    }
}

TEST_F(ShippedKeys, ShiftKeysTypeUpperCaseLetters)
{
    for (const char* group : {"01", "03"})
    {
        const std::string shift = KeyString(group, "Shift"), release = KeyString(group, "Shift Up");
        for (char letter = 'a'; letter <= 'z'; ++letter)
        {
            std::vector<KeyEvent> events = Events(shift);
            const std::vector<KeyEvent> letterEvents = Events(KeyString("03", std::string(1, letter)));
            events.insert(events.end(), letterEvents.begin(), letterEvents.end());
            const Typed held = TypeOnUsLayout(events);
            EXPECT_EQ(held.text, std::string(1, static_cast<char>(letter - 'a' + 'A'))) << group << " " << letter;
            EXPECT_TRUE(held.shiftDown);
            const std::vector<KeyEvent> releaseEvents = Events(release);
            events.insert(events.end(), releaseEvents.begin(), releaseEvents.end());
            EXPECT_FALSE(TypeOnUsLayout(events).shiftDown) << group;
        }
    }
}

TEST_F(ShippedKeys, NamedKeysSendWhatTheirCaptionsSay)
{
    const auto tap = [](int virtualKey) { return std::to_string(virtualKey) + "/0"; };
    const auto withCtrl = [](char key) { return "17/1+" + std::to_string(key) + "/0+17/2"; };
    const std::map<std::string, std::string> common = {
        {"Space", tap(VK_SPACE)}, {"Bksp", tap(VK_BACK)}, {"Shift", "16/1"}, {"Shift Up", "16/2"}};
    std::map<std::string, std::map<std::string, std::string>> expected = {
        {"01", {{"Caps", tap(VK_CAPITAL)}, {"Ctrl", "17/1"}, {"Ctrl Up", "17/2"}, {"Alt", "18/1"},
                {"Alt Up", "18/2"}, {"Enter", tap(VK_RETURN)}, {"Esc", tap(VK_ESCAPE)}, {"Win", tap(VK_LWIN)},
                {"Apps", tap(VK_APPS)}, {"Tab", tap(VK_TAB)}}},
        {"03", {}},
        {"05", {{"PgUp", tap(VK_PRIOR)}, {"PgDn", tap(VK_NEXT)}, {"End", tap(VK_END)}, {"Home", tap(VK_HOME)},
                {"Left", tap(VK_LEFT)}, {"Up", tap(VK_UP)}, {"Right", tap(VK_RIGHT)}, {"Down", tap(VK_DOWN)},
                {"INS", tap(VK_INSERT)}, {"DEL", tap(VK_DELETE)}, {"PrSc", tap(VK_SNAPSHOT)},
                {"ScLk", tap(VK_SCROLL)}, {"Pause", tap(VK_PAUSE)}, {"Cut", withCtrl('X')},
                {"Copy", withCtrl('C')}, {"Paste", withCtrl('V')}, {"Undo", withCtrl('Z')},
                {"Redo", withCtrl('Y')}, {"Sel All", withCtrl('A')}}},
        {"06", {}},
    };
    expected["01"].insert(common.begin(), common.end());
    expected["03"].insert(common.begin(), common.end());
    for (int key = 1; key <= 12; ++key)
    {
        char caption[8];
        std::snprintf(caption, sizeof caption, "F%02d", key);
        expected["06"][caption] = tap(VK_F1 + key - 1);
    }

    // Every key of these groups whose caption is not one character is a named key.
    for (const auto& [group, keys] : expected)
    {
        table.EnterLevel(group);
        for (const auto& [id, caption] : table.m_mapLevel)
        {
            if (caption.size() == 1)
                continue;
            const auto key = keys.find(caption);
            if (key == keys.end())
                ADD_FAILURE() << id << " '" << caption << "' is not a known key";
            else
                EXPECT_EQ(table.m_mapKeyString.at(id), key->second) << id << " " << caption;
        }
    }
}

TEST_F(ShippedKeys, HelpOpensTheWebSiteAndTheHelpFile)
{
    EXPECT_EQ(KeyString("07", "Web"), "https://korvane.example");
    EXPECT_EQ(KeyString("07", "Help"), "Korvane.chm");
    table.EnterLevel("07");
    for (const auto& entry : table.m_mapLevel)
        EXPECT_EQ(table.m_mapActionType.at(table.m_mapActionId.at(entry.first)), 2) << entry.first;
}
