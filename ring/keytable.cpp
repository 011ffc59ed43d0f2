#include "keytable.h"
#include "text.h"
#include <algorithm>
#include <cstdio>
#include <memory>

const char* const NEXT_KEY_ID = "8.8.8.7";
const char* const MAIN_KEY_ID = "8.8.8.8";
const char* const NEXT_CAPTION = "NEXT";
const char* const MAIN_CAPTION = "MAIN";

namespace
{
std::unique_ptr<CKeyTable> g_pKeyTable;

std::vector<std::string> IdParts(const std::string& id)
{
    std::vector<std::string> parts;
    SplitString(id, ".", parts);
    return parts;
}

// The membership test shared by EnterLevel and CountChildren. The top level is every id without a
// dot; any other level is every id with more parts than the path (cut to the table's depth) that
// agrees with it on those parts, so it holds all depths below the path, not only direct children.
class LevelTest
{
public:
    LevelTest(const std::string& path, int maxDepth) : m_top(path.empty()), m_pathParts(IdParts(path))
    {
        m_pathParts.resize(std::min<size_t>(m_pathParts.size(), std::max(maxDepth, 0)));
    }

    bool Holds(const std::string& id) const
    {
        const std::vector<std::string> parts = IdParts(id);
        if (m_top)
            return parts.size() == 1;
        return parts.size() > m_pathParts.size() && std::equal(m_pathParts.begin(), m_pathParts.end(), parts.begin());
    }

private:
    bool m_top;
    std::vector<std::string> m_pathParts;
};

// Built-in key strings are one character whose byte is the key's virtual-key code: they show the
// keys but send nothing, since only the key file's strings carry the "/" of a real key string.
void AddKey(CKeyTable& table, int group, int index, const std::string& caption, int virtualKey)
{
    char id[16];
    std::snprintf(id, sizeof id, "%02d.%02d", group, index);
    table.m_mapCaption[id] = caption;
    if (virtualKey != 0)
        table.m_mapKeyString[id] = std::string(1, static_cast<char>(virtualKey));
}

struct NamedKey
{
    const char* caption;
    int virtualKey;  // 0: no key string
};

void AddGroup(CKeyTable& table, int group, std::initializer_list<NamedKey> keys)
{
    int index = 0;
    for (const NamedKey& key : keys)
        AddKey(table, group, ++index, key.caption, key.virtualKey);
}

void FillBuiltInTable(CKeyTable& table)
{
    const char* groups[] = {"Aux", "Num", "Abc", "Sign", "Edit", "Fn", "Help"};
    for (int group = 1; group <= 7; ++group)
    {
        char id[8];
        std::snprintf(id, sizeof id, "%02d", group);
        table.m_mapCaption[id] = groups[group - 1];
    }

    AddGroup(table, 1, {{"Space", 0x20}, {"Bksp", 0x08}, {"Caps", 0x14}, {"Shift", 0x10}, {"Ctrl", 0x11},
                        {"Alt", 0x12}, {"Enter", 0x0D}, {"Esc", 0x1B}, {"Win", 0x5B}, {"Apps", 0x5D},
                        {"Tab", 0x09}});
    for (int digit = 0; digit <= 9; ++digit)
        AddKey(table, 2, digit + 1, std::string(1, static_cast<char>('0' + digit)), '0' + digit);
    for (int letter = 0; letter < 26; ++letter)
        AddKey(table, 3, letter + 1, std::string(1, static_cast<char>('a' + letter)), 'A' + letter);
    AddKey(table, 3, 27, "Shift", 0);
    AddKey(table, 3, 28, "Caps", 0);
    AddKey(table, 3, 29, "Space", 0);
    AddKey(table, 3, 30, "Enter", 0);
    const std::string signs = "@.,!?:;\"()[]{}<>\\|/*+-=~#$%^&_`";
    for (size_t index = 0; index < signs.size(); ++index)
        AddKey(table, 4, static_cast<int>(index) + 1, std::string(1, signs[index]), 0);
    // The arrow captions are the code page 936 bytes of the arrow characters.
    AddGroup(table, 5, {{"PgUp", 0x21}, {"PgDn", 0x22}, {"End", 0x23}, {"Home", 0x24}, {"\xA1\xFB", 0x25},
                        {"\xA1\xFC", 0x26}, {"\xA1\xFA", 0x27}, {"\xA1\xFD", 0x28}, {"INS", 0x2D},
                        {"DEL", 0x2E}, {"PrSc", 0x2C}, {"ScLk", 0x91}, {"Pause", 0x13}});
    for (int key = 1; key <= 12; ++key)
    {
        char caption[8];
        std::snprintf(caption, sizeof caption, "F%02d", key);
        AddKey(table, 6, key, caption, 0x6F + key);
    }

    table.m_mapCaption[NEXT_KEY_ID] = NEXT_CAPTION;
    table.m_mapCaption[MAIN_KEY_ID] = MAIN_CAPTION;
}
}

CKeyTable::CKeyTable()
{
    FillBuiltInTable(*this);
    Reset();
}

void CKeyTable::Reset()
{
    m_fCenterX = m_fCenterY = 0;
    m_strPath.clear();
    m_fRadius = m_fHalfSector = m_fFirstAngle = 0;
    m_fLayoutEndAngle = m_fStartAngle = m_fEndAngle = 0;
    m_nPageOffset = 0;
    m_bArmed = true;
    m_nWindowWidth = m_nWindowHeight = 0;
    m_nRingCount = 1;
    m_nRingPoints = 13;
    m_nSectorSplit = 1;
    m_nMaxDepth = 0;
    for (const auto& entry : m_mapCaption)
        m_nMaxDepth = std::max(m_nMaxDepth, static_cast<int>(IdParts(entry.first).size()));
    EnterLevel("03");
}

void CKeyTable::EnterLevel(std::string path)
{
    m_mapLevel.clear();
    const LevelTest test(path, m_nMaxDepth);
    for (const auto& entry : m_mapCaption)
    {
        if (test.Holds(entry.first))
            m_mapLevel.insert(entry);
    }
    // A path with nothing below it keeps the previous one; the top level is always entered.
    if (!m_mapLevel.empty() || path.empty())
        m_strPath = std::move(path);
}

int CKeyTable::CountChildren(const std::string& path) const
{
    const LevelTest test(path, m_nMaxDepth);
    return static_cast<int>(std::count_if(m_mapCaption.begin(), m_mapCaption.end(),
                                          [&test](const auto& entry) { return test.Holds(entry.first); }));
}

bool CKeyTable::HasKeyString(const std::string& id) const { return m_mapKeyString.count(id) != 0; }
bool CKeyTable::HasName(const std::string& id) const { return m_mapCaption.count(id) != 0; }
bool CKeyTable::HasLevelKey(const std::string& id) const { return m_mapLevel.count(id) != 0; }

CKeyTable* GetKeyTable()
{
    if (!g_pKeyTable)
        g_pKeyTable = std::make_unique<CKeyTable>();
    return g_pKeyTable.get();
}
