#pragma once
// The keyboard model: every key the ring can show, the actions keys are bound to, the level and page
// on screen, the pointer state and the ring's geometry and places. One table serves the whole process.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Fixed ids of the last two places of the ring and their captions.
extern const char* const NEXT_KEY_ID;   // "8.8.8.7": next page of the current level
extern const char* const MAIN_KEY_ID;   // "8.8.8.8": back to the top level
extern const char* const NEXT_CAPTION;  // "NEXT"
extern const char* const MAIN_CAPTION;  // "MAIN"

// One place of the ring; a plain value, copied whole into and out of the table.
struct RINGSLOT
{
    std::string strKeyId;        // key of the current level shown here, "" when the place is empty
    std::uint32_t argbOutline;   // opaque blue for the place that fired last, opaque red otherwise
    float fKeyRadius;            // half the key size
    float fLeft;                 // top-left corner of the key's bounding square
    float fTop;
};

// Kinds of action, as "Type" of an "Action" group in "Keys.xml" gives them.
constexpr int ACTION_KEYSTRING = 1;
constexpr int ACTION_LINK = 2;

// Key ids are dotted texts: one part is a group ("03"), two parts a key of that group ("03.01").
class CKeyTable
{
public:
    CKeyTable();

    // Back to the defaults of the level state, then into level "03".
    void Reset();
    // Makes every id below path (all depths) the current level; "" is the top level.
    void EnterLevel(std::string path);
    // How many ids EnterLevel(path) would put into the level.
    int CountChildren(const std::string& path) const;

    bool HasKeyString(const std::string& id) const;
    bool HasName(const std::string& id) const;
    bool HasLevelKey(const std::string& id) const;

    std::map<std::string, std::string> m_mapCaption;  // key id -> caption; the set of ids that exist
    std::map<std::string, int> m_mapActionId;         // key id -> ActionID
    std::map<int, std::string> m_mapAction;           // ActionID -> key string or link
    std::map<int, int> m_mapActionType;               // ActionID -> ACTION_KEYSTRING or ACTION_LINK
    std::map<std::string, std::string> m_mapKeyString; // key id -> key string; a key acts only when here
    std::map<int, bool> m_mapHover;                   // slot index under an armed pointer
    std::map<int, bool> m_mapFired;                   // the slot that has just fired (its key only)
    std::map<std::string, std::string> m_mapLevel;    // current level: key id -> caption
    std::vector<RINGSLOT> m_vecSlots;                 // places of the ring, in place order

    float m_fCenterX = 0, m_fCenterY = 0;  // ring centre, window pixels
    std::string m_strPath;                 // key id of the current level; "" is the top level
    int m_nPageOffset = 0;                 // index of the first key of the level on the ring
    int m_nMaxDepth = 0;                   // most parts of any id in m_mapCaption
    bool m_bArmed = true;                  // the pointer has been inside the ring since the last firing
    int m_nWindowWidth = 0, m_nWindowHeight = 0;
    int m_nRingCount = 1;
    int m_nRingPoints = 13;                // edge count + 1
    int m_nSectorSplit = 1;
    int m_nPagePoints = 0;                 // edge count + 1; NEXT is place m_nPagePoints - 3
    float m_fRadius = 0;                   // centre to key centres, pixels
    float m_fHalfSector = 0;               // radians
    float m_fFirstAngle = 0;               // centre of place 0, radians
    float m_fKeySize = 0;                  // key diameter, pixels
    float m_fLayoutStartAngle = 0;         // degrees, from the settings
    float m_fLayoutEndAngle = 0;           // degrees
    float m_fStartAngle = 0, m_fEndAngle = 0;  // working angles of the ring, degrees
};

// The process-wide table, created on first use.
CKeyTable* GetKeyTable();
