#include "pointertracking.h"
#include "keytable.h"
#include "keystrokes.h"
#include "programfolder.h"
#include "settingsvalues.h"
#include "systemcalls.h"
#include <cmath>
#include <map>

namespace
{
constexpr double kPi = 3.14159265358979323846;
// Pixels beyond the outer circle before a place fires, so that a pointer resting on the edge
// does not fire.
constexpr float kFiringMargin = 4.0f;
// Pixels inside the outer circle before a ring that has fired arms again: more than a finger
// trembles on the edge, less than a quarter of the smallest key, which a slide back into the
// keys' band always passes.
constexpr float kArmingDepth = 8.0f;
constexpr int kLinkCapacity = 250;

// The ring as this call sees it; angles in degrees, the rest in pixels.
struct RingFrame
{
    float startAngle;
    float halfSector;
    float outerRadius;
    float keySize;
    float centerX, centerY;
};

RingFrame FrameOf(const CKeyTable& keys)
{
    float start = keys.m_fStartAngle, end = keys.m_fEndAngle;
    // A whole number of turns, such as 360 or -360, starts the ring where 0 does.
    const int turns = static_cast<int>(start / 360.0f);
    if (static_cast<int>(start) % 360 == 0 && turns != 0)
    {
        start -= 360.0f * turns;
        end -= 360.0f * turns;
    }
    RingFrame frame;
    frame.startAngle = start;
    frame.halfSector = (end - start) / ((keys.m_nSectorSplit + 1) * (keys.m_nRingPoints - 1));
    frame.keySize = keys.m_fKeySize;
    frame.outerRadius = frame.keySize / 2.0f + keys.m_fRadius;
    frame.centerX = keys.m_fCenterX;
    frame.centerY = keys.m_fCenterY;
    return frame;
}

// Clockwise angle of the position from the ring's start, degrees. A start from -270 to 90 gives
// 0 to 360 in every direction (straight up with the default -90 gives exactly 360, in no
// place); other starts leave some directions outside every sector.
float PositionAngle(const RingFrame& frame, float x, float y)
{
    const float degrees = static_cast<float>(
        std::atan((y - frame.centerY) / (x - frame.centerX)) * 360.0 / (2.0 * kPi));
    float angle = x < frame.centerX ? degrees + 180.0f - frame.startAngle
                                    : degrees + 360.0f - frame.startAngle;
    if (angle > 360.0f)
        angle -= 360.0f;
    return angle;
}

// The place whose half-open sector [i, i + 1) sector widths holds the angle, or -1. Dividing
// once, rather than summing the sector edges, gives a position on an edge to the later place.
int PlaceAt(const RingFrame& frame, float angle, int places)
{
    const float sector = 2.0f * frame.halfSector;
    if (!(angle >= 0.0f) || sector <= 0.0f)
        return -1;
    const float place = std::floor(angle / sector);
    return place < static_cast<float>(places) ? static_cast<int>(place) : -1;
}

template <typename Key>
int ValueOrZero(const std::map<Key, int>& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

// NEXT: the following page of the current level, wrapping after the last one. A level that
// fits on one page, or a ring without key places, has nothing to turn to: no rebuild follows.
void TurnPage(CKeyTable& keys)
{
    const int perPage = keys.m_nPagePoints - 3;
    const int count = keys.CountChildren(keys.m_strPath);
    if (perPage < 1 || count <= perPage)
    {
        keys.m_mapFired.clear();
        return;
    }
    keys.m_nPageOffset += perPage;
    const int pages = count / perPage + (count % perPage != 0 ? 1 : 0);
    if (pages <= keys.m_nPageOffset / perPage)
        keys.m_nPageOffset = 0;
}

// The caption decides: MAIN goes back to the top level (key becomes ""), NEXT pages, and a
// key with ids below it is entered as a level.
void Navigate(CKeyTable& keys, std::string& key)
{
    const std::string caption = keys.m_mapCaption.at(key);
    if (caption == MAIN_CAPTION)
    {
        key.clear();
        keys.m_nPageOffset = 0;
    }
    else if (caption == NEXT_CAPTION)
        TurnPage(keys);
    if (keys.CountChildren(key) > 0)
        keys.EnterLevel(key);
}

void OpenLink(const std::string& link)
{
    wchar_t target[kLinkCapacity] = {};
    const int needed = MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, nullptr, 0);
    if (needed > 0 && needed <= kLinkCapacity)
        MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, target, kLinkCapacity);
    // An empty name would have the shell open the current folder instead of the link.
    if (target[0] == L'\0' || !g_bKeysActive)
        return;
    // A link without a folder ("Korvane.chm") means a file beside the program, wherever the
    // current directory happens to be.
    const CString programFolder = GetExeFolder(false);
    // The shell may run a message loop; meanwhile the painter neither draws nor tracks the ring.
    g_bKeysActive = false;
    g_systemCalls.shellExecute(nullptr, L"open", target, nullptr, programFolder, SW_SHOW);
    g_bKeysActive = true;
}

// Keys typed into Korvane itself would hide it, end it or choose its commands, for instance when
// no other window is left in front to type into.
bool ForegroundIsOwnWindow()
{
    DWORD process = 0;
    const HWND foreground = g_systemCalls.getForegroundWindow();
    return foreground && GetWindowThreadProcessId(foreground, &process) && process == GetCurrentProcessId();
}

void Act(CKeyTable& keys, const std::string& key)
{
    const int actionId = ValueOrZero(keys.m_mapActionId, key);
    const std::string text = keys.m_mapKeyString.at(key);
    switch (ValueOrZero(keys.m_mapActionType, actionId))
    {
    case ACTION_KEYSTRING:
        if (!ForegroundIsOwnWindow())
            SendKeyString(text);
        break;
    case ACTION_LINK:
        OpenLink(text);
        break;
    default:
        break;
    }
}

void FirePlace(CKeyTable& keys, int place)
{
    keys.m_mapFired.clear();
    keys.m_mapFired[place] = false;
    std::string key = keys.m_vecSlots[place].strKeyId;
    if (key.empty() || !keys.HasName(key))
        keys.m_mapFired.clear();
    else
        Navigate(keys, key);
    keys.m_bArmed = false;
    if (keys.HasKeyString(key))
        Act(keys, key);
}
}

void TrackPointer(float x, float y)
{
    CKeyTable& keys = *GetKeyTable();
    // Each call finds the hovered place anew: none, unless an armed pointer is in the keys' band.
    keys.m_mapHover.clear();
    const int places = static_cast<int>(keys.m_vecSlots.size());
    if (places == 0)
        return;
    const RingFrame frame = FrameOf(keys);
    const float distance = std::hypot(x - frame.centerX, y - frame.centerY);
    if (distance < frame.outerRadius - kArmingDepth)
        keys.m_bArmed = true;
    if (!keys.m_bArmed)
        return;
    const int place = PlaceAt(frame, PositionAngle(frame, x, y), places);
    if (place < 0)
        return;
    if (distance > frame.outerRadius + kFiringMargin)
        FirePlace(keys, place);
    else if (distance >= frame.outerRadius - frame.keySize)
        keys.m_mapHover[place] = true;
}

std::optional<POINT> TrackCursor(HWND window)
{
    POINT cursor{};
    if (!g_systemCalls.getCursorPos(&cursor))
    {
        GetKeyTable()->m_mapHover.clear();
        return std::nullopt;
    }
    // The gesture may end anywhere on the screen: client coordinates outside the window count.
    ScreenToClient(window, &cursor);
    TrackPointer(static_cast<float>(cursor.x), static_cast<float>(cursor.y));
    return cursor;
}
