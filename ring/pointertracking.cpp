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
// Squared pixels beyond the outer circle before a place fires, so that a pointer resting on
// the edge does not fire.
constexpr float kFiringMargin = 100.0f;
constexpr int kLinkCapacity = 250;

// The ring as this call sees it; the start angle is in degrees, the rest in radians and pixels.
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
    frame.halfSector = static_cast<float>(
        ((end - start) / ((keys.m_nSectorSplit + 1) * (keys.m_nRingPoints - 1))) * 2.0 * kPi / 360.0);
    frame.keySize = keys.m_fKeySize;
    frame.outerRadius = frame.keySize / 2.0f + keys.m_fRadius;
    frame.centerX = keys.m_fCenterX;
    frame.centerY = keys.m_fCenterY;
    return frame;
}

// Clockwise angle of the position from the ring's start, radians. A start from -270 to 90 gives
// 0 to 2 pi in every direction (straight up with the default -90 gives exactly 2 pi, in no
// place); other starts leave some directions outside every sector.
float PositionAngle(const RingFrame& frame, float x, float y)
{
    const float degrees = static_cast<float>(
        std::atan((y - frame.centerY) / (x - frame.centerX)) * 360.0 / (2.0 * kPi));
    float angle = x < frame.centerX ? degrees + 180.0f - frame.startAngle
                                    : degrees + 360.0f - frame.startAngle;
    if (angle > 360.0f)
        angle -= 360.0f;
    return static_cast<float>(angle * 2.0 * kPi / 360.0);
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
    const RingFrame frame = FrameOf(keys);
    const float dx = x - frame.centerX, dy = y - frame.centerY;
    const float distance2 = dx * dx + dy * dy;
    const float outer2 = frame.outerRadius * frame.outerRadius;
    const float inner = frame.outerRadius - frame.keySize;
    const float angle = PositionAngle(frame, x, y);
    float sectorStart = 0.0f;
    // The size is read on every round: a paint run by the shell's message loop may rebuild the slots.
    for (int place = 0; place < static_cast<int>(keys.m_vecSlots.size()); ++place)
    {
        // The end of a sector is compared in double, the start of the next one is summed in float.
        const bool inSector =
            angle >= sectorStart && double(angle) < double(sectorStart) + 2.0 * double(frame.halfSector);
        sectorStart += 2.0f * frame.halfSector;
        if (distance2 < outer2)
            keys.m_bArmed = true;
        if (!keys.m_bArmed || !inSector)
            continue;
        if (distance2 - kFiringMargin > outer2)
            FirePlace(keys, place);
        else if (distance2 >= inner * inner)
        {
            keys.m_mapHover.clear();
            keys.m_mapHover[place] = true;
        }
    }
}
