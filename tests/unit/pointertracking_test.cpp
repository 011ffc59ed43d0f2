#include "pointertracking.h"
#include "keytable.h"
#include "programfolder.h"
#include "recordedsystemcalls.h"
#include "ringgeometry.h"
#include "settingsvalues.h"
#include "text.h"
#include <gtest/gtest.h>
#include <cmath>

namespace
{
using Log = std::vector<std::string>;
using Places = std::vector<int>;

struct Point
{
    float x, y;
};

constexpr Point kCenter = {180.0f, 180.0f};

// The position at the given screen angle (degrees, clockwise from the right) and distance from the centre.
Point At(double degrees, double distance)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(kCenter.x + distance * std::cos(radians)),
            static_cast<float>(kCenter.y + distance * std::sin(radians))};
}

// Where the pointer fires place i of the default ring (start -90), well outside the margin.
Point OutThrough(int place) { return At(-75.0 + 30.0 * place, 150.0); }

std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

Places KeysOf(const std::map<int, bool>& places)
{
    Places keys;
    for (const auto& entry : places)
        keys.push_back(entry.first);
    return keys;
}

// The default ring of the built-in table: 12 places, key size 48, start angle -90, level "03".
class TrackPointerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        *GetKeyTable() = CKeyTable();
        keys = GetKeyTable();
        SetRing(-90.0f);
        g_bKeysActive = true;
        g_bEnableSounds = false;
    }

    void SetRing(float startAngle)
    {
        g_nEdgeCount = 12;
        keys->m_fKeySize = 48.0f;
        keys->m_fLayoutStartAngle = startAngle;
        ComputeRingGeometry();
        BuildRingSlots();
    }

    // One timer tick of the painter: track, then rebuild the slots after a firing. Gives the
    // places fired in this tick.
    Places Tick(Point position)
    {
        TrackPointer(position.x, position.y);
        const Places fired = KeysOf(keys->m_mapFired);
        if (!keys->m_mapFired.empty())
        {
            BuildRingSlots();
            keys->m_mapFired.clear();
        }
        return fired;
    }

    // Comes back to the centre, then slides out through the place; gives the places fired.
    Places Fire(int place)
    {
        Tick(kCenter);
        return Tick(OutThrough(place));
    }

    Places Hovered() const { return KeysOf(keys->m_mapHover); }

    void BindAction(const std::string& keyId, int type, const std::string& text)
    {
        const int actionId = static_cast<int>(keys->m_mapActionId.size()) + 1;
        keys->m_mapActionId[keyId] = actionId;
        keys->m_mapActionType[actionId] = type;
        keys->m_mapKeyString[keyId] = text;
    }

    CKeyTable* keys = nullptr;
};
}

TEST_F(TrackPointerTest, FiresThePlaceThatAnArmedPointerLeavesThrough)
{
    Tick(kCenter);
    EXPECT_TRUE(keys->m_bArmed);
    EXPECT_EQ(Tick({200.0f, 40.0f}), Places{0});
    EXPECT_FALSE(keys->m_bArmed);
    EXPECT_EQ(keys->m_vecSlots[0].argbOutline, 0xFF0000FFu);
    EXPECT_EQ(keys->m_vecSlots[1].argbOutline, 0xFFFF0000u);
    for (int place : {3, 9, 10, 11})
        EXPECT_EQ(Fire(place), Places{place}) << place;
}

TEST_F(TrackPointerTest, HoversInTheBandOfTheKeysWithoutFiring)
{
    Tick(kCenter);
    EXPECT_EQ(Tick({200.0f, 70.0f}), Places{});
    EXPECT_EQ(Hovered(), Places{0});
    Tick(At(-75.0 + 30.0 * 4, 92.0));
    EXPECT_EQ(Hovered(), Places{4});
    // Each tick marks what is under the pointer now: the mark goes when the pointer leaves the band.
    Tick(At(-75.0, 60.0));  // inside the keys' inner edges
    EXPECT_EQ(Hovered(), Places{});
    Tick(At(-75.0 + 30.0 * 4, 92.0));
    Tick(kCenter);
    EXPECT_EQ(Hovered(), Places{});
}

TEST_F(TrackPointerTest, FiresAFewPixelsOutsideAndArmsAgainWellInside)
{
    // Along the middle of place 0, by the distance from the outer circle (116.73 pixels).
    const double outer = 92.729 + 24.0;
    auto along = [](double distance) { return At(-75.0, distance); };
    struct Case { double beyond; bool armedBefore; Places fired; bool armedAfter; Places hovered; };
    const Case cases[] = {
        {3.9, true, {}, true, {0}},     // on the edge: within the firing margin
        {4.1, true, {0}, false, {}},
        {-7.9, false, {}, false, {}},   // back inside, but not far enough to arm again
        {-8.1, false, {}, true, {0}},
        {-50.0, false, {}, true, {}},   // inside the keys' inner edges
    };
    for (const Case& c : cases)
    {
        keys->m_bArmed = c.armedBefore;
        EXPECT_EQ(Tick(along(outer + c.beyond)), c.fired) << c.beyond;
        EXPECT_EQ(keys->m_bArmed, c.armedAfter) << c.beyond;
        EXPECT_EQ(Hovered(), c.hovered) << c.beyond;
    }
}

TEST_F(TrackPointerTest, APointerTremblingOnTheEdgeFiresOnce)
{
    const double outer = 92.729 + 24.0;
    Tick(kCenter);
    EXPECT_EQ(Tick(At(-75.0, outer + 20.0)), Places{0});
    // Back and forth across the outer circle, further than a finger trembles.
    for (int tremor = 0; tremor < 5; ++tremor)
    {
        EXPECT_EQ(Tick(At(-74.0, outer - 6.0)), Places{}) << tremor;
        EXPECT_EQ(Tick(At(-76.0, outer + 6.0)), Places{}) << tremor;
    }
    // A slide back into the keys and out again types again, also through the same place.
    for (int place : {0, 0, 1})
    {
        EXPECT_EQ(Tick(At(-75.0 + 30.0 * place, 92.729)), Places{}) << place;
        EXPECT_EQ(Tick(At(-75.0 + 30.0 * place, outer + 6.0)), Places{place}) << place;
    }
}

TEST_F(TrackPointerTest, APositionOnTheEdgeOfTwoSectorsBelongsToTheLaterPlace)
{
    // Due right, down and left of the centre lie on the edges of places 2 and 3, 5 and 6, 8 and 9.
    struct Case { Point position; int place; };
    const Case cases[] = {{{310.0f, 180.0f}, 3}, {{180.0f, 310.0f}, 6}, {{50.0f, 180.0f}, 9}};
    for (const Case& c : cases)
    {
        Tick(kCenter);
        EXPECT_EQ(Tick(c.position), Places{c.place}) << c.position.x << ", " << c.position.y;
    }
}

namespace
{
BOOL g_cursorRead = FALSE;

// A read of the cursor that leaves the point at (0, 0), failing or not.
BOOL WINAPI CursorAtOrigin(POINT* point)
{
    *point = {0, 0};
    return g_cursorRead;
}
}

TEST_F(TrackPointerTest, ACursorThatCannotBeReadIsNotTracked)
{
    // The desktop window's client area is the screen, where (0, 0), up and left of the centre,
    // lies beyond NEXT.
    struct Case { BOOL read; Places fired; };
    for (const Case& c : {Case{FALSE, {}}, Case{TRUE, {10}}})
    {
        RecordedSystemCalls calls;
        g_systemCalls.getCursorPos = &CursorAtOrigin;
        g_cursorRead = c.read;
        Tick(kCenter);
        Tick(At(-75.0, 92.729));
        ASSERT_EQ(Hovered(), Places{0});
        const std::optional<POINT> cursor = TrackCursor(GetDesktopWindow());
        EXPECT_EQ(cursor.has_value(), c.read == TRUE);
        EXPECT_EQ(KeysOf(keys->m_mapFired), c.fired) << c.read;
        EXPECT_EQ(keys->m_nPageOffset, c.read ? 10 : 0);
        EXPECT_EQ(Hovered(), Places{});
        keys->m_mapFired.clear();
        keys->m_nPageOffset = 0;
        BuildRingSlots();
    }
}

TEST_F(TrackPointerTest, AFiringDisarmsUntilThePointerIsBackInside)
{
    Tick(kCenter);
    ASSERT_EQ(Tick(OutThrough(0)), Places{0});
    for (Point outside : {OutThrough(0), OutThrough(5), Point{190.0f, 63.5f}, Point{900.0f, -40.0f}})
    {
        EXPECT_EQ(Tick(outside), Places{});
        EXPECT_EQ(Hovered(), Places{});
    }
    Tick({200.0f, 100.0f});
    EXPECT_EQ(Hovered(), Places{0});
    EXPECT_EQ(Tick(OutThrough(1)), Places{1});
}

TEST_F(TrackPointerTest, NextPagesThroughTheLevelAndWraps)
{
    ASSERT_EQ(keys->m_strPath, "03");
    for (int offset : {10, 20, 0})
    {
        EXPECT_EQ(Fire(10), Places{10});
        EXPECT_EQ(keys->m_nPageOffset, offset);
        EXPECT_EQ(keys->m_strPath, "03");
    }
    Fire(10);
    EXPECT_EQ(keys->m_vecSlots[0].strKeyId, "03.11");
}

TEST_F(TrackPointerTest, NextOnALevelThatFitsOnOnePageChangesNothing)
{
    keys->EnterLevel("");
    BuildRingSlots();
    EXPECT_EQ(Fire(10), Places{});
    EXPECT_EQ(keys->m_nPageOffset, 0);
    EXPECT_EQ(keys->m_strPath, "");
    EXPECT_FALSE(keys->m_bArmed);
}

TEST_F(TrackPointerTest, MainReturnsToTheTopLevelAndTheFirstPage)
{
    Fire(10);
    ASSERT_EQ(keys->m_nPageOffset, 10);
    EXPECT_EQ(Fire(11), Places{11});
    EXPECT_EQ(keys->m_strPath, "");
    EXPECT_EQ(keys->m_nPageOffset, 0);
    EXPECT_EQ(keys->m_vecSlots[0].strKeyId, "01");
    EXPECT_EQ(keys->m_vecSlots[11].argbOutline, 0xFF0000FFu);
}

TEST_F(TrackPointerTest, AGroupIsEnteredAtThePageOffsetOfItsLevel)
{
    Fire(11);
    EXPECT_EQ(Fire(0), Places{0});
    EXPECT_EQ(keys->m_strPath, "01");
    EXPECT_EQ(keys->m_vecSlots[0].strKeyId, "01.01");

    // Twelve groups give the top level a second page; group "11" holds twelve keys.
    for (int group = 8; group <= 12; ++group)
        keys->m_mapCaption[TwoDigits(group)] = "G" + TwoDigits(group);
    for (int key = 1; key <= 12; ++key)
        keys->m_mapCaption["11." + TwoDigits(key)] = "k" + TwoDigits(key);
    Fire(11);
    ASSERT_EQ(Fire(10), Places{10});
    ASSERT_EQ(keys->m_vecSlots[0].strKeyId, "11");
    EXPECT_EQ(Fire(0), Places{0});
    EXPECT_EQ(keys->m_strPath, "11");
    EXPECT_EQ(keys->m_nPageOffset, 10);
    EXPECT_EQ(keys->m_vecSlots[0].strKeyId, "11.11");
    EXPECT_EQ(keys->m_vecSlots[1].strKeyId, "11.12");
    EXPECT_EQ(keys->m_vecSlots[2].strKeyId, "");
    EXPECT_EQ(Fire(10), Places{10});
    EXPECT_EQ(keys->m_nPageOffset, 0);  // two pages: back to the first
}

TEST_F(TrackPointerTest, AnEmptyPlaceOnlyDisarms)
{
    Fire(11);
    ASSERT_EQ(keys->m_vecSlots[7].strKeyId, "");
    EXPECT_EQ(Fire(7), Places{});
    EXPECT_FALSE(keys->m_bArmed);
    EXPECT_EQ(keys->m_strPath, "");
}

TEST_F(TrackPointerTest, NextAndMainActOnlyByTheirCaptions)
{
    keys->m_mapCaption.erase(NEXT_KEY_ID);
    keys->m_mapCaption.erase(MAIN_KEY_ID);
    EXPECT_EQ(Fire(10), Places{});
    EXPECT_EQ(Fire(11), Places{});
    EXPECT_EQ(keys->m_strPath, "03");
    EXPECT_EQ(keys->m_nPageOffset, 0);
    EXPECT_FALSE(keys->m_bArmed);

    keys->m_mapCaption["03.02"] = "MAIN";
    EXPECT_EQ(Fire(1), Places{1});
    EXPECT_EQ(keys->m_strPath, "");
}

TEST_F(TrackPointerTest, StraightUpLiesInNoPlace)
{
    Tick(kCenter);
    Tick({180.0f, 80.0f});
    EXPECT_EQ(Hovered(), Places{});
    EXPECT_EQ(Tick({180.0f, 40.0f}), Places{});
    EXPECT_TRUE(keys->m_bArmed);
    EXPECT_EQ(Tick({181.0f, 40.0f}), Places{0});
    EXPECT_EQ(Fire(11), Places{11});
}

TEST_F(TrackPointerTest, WholeTurnsOfTheStartAngleActLikeZero)
{
    const auto firedAround = [this](float startAngle)
    {
        SetRing(startAngle);
        Places fired;
        for (int step = 0; step < 24; ++step)
        {
            keys->EnterLevel("03");
            keys->m_nPageOffset = 0;
            BuildRingSlots();
            Tick(kCenter);
            const Places places = Tick(At(7.5 + 15.0 * step, 150.0));
            fired.push_back(places.size() == 1 ? places[0] : -1);
        }
        return fired;
    };
    const Places atZero = firedAround(0.0f);
    for (int step = 0; step < 24; ++step)
        EXPECT_EQ(atZero[step], step / 2) << step;
    EXPECT_EQ(firedAround(360.0f), atZero);
    EXPECT_EQ(firedAround(-360.0f), atZero);
}

TEST_F(TrackPointerTest, AKeyStringIsTypedOncePerFiringThenClicks)
{
    RecordedSystemCalls calls;
    BindAction("03.01", 1, "16/1+65/0+16/2");
    Fire(0);
    EXPECT_EQ(calls.log, (Log{"down 16", "down 65", "up 65", "up 16"}));
    calls.log.clear();
    g_bEnableSounds = true;
    g_nSoundIndex = 3;
    Tick(OutThrough(0));  // still disarmed
    EXPECT_EQ(calls.log, Log{});
    Fire(0);
    EXPECT_EQ(calls.log, (Log{"down 16", "down 65", "up 65", "up 16", "click 3"}));
}

namespace
{
// A window of this process, never shown, standing for one of the program's own windows in front.
HWND WINAPI OwnWindowInFront()
{
    static const HWND window =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return window;
}

HWND WINAPI DesktopInFront() { return GetDesktopWindow(); }
}

// With one of the program's own windows in front, a key string would go to the program itself
// (Enter hides it, Escape ends it): nothing is typed and nothing clicks, while links still open.
TEST_F(TrackPointerTest, NothingIsTypedIntoTheProgramsOwnWindows)
{
    RecordedSystemCalls calls;
    ASSERT_NE(OwnWindowInFront(), nullptr);
    g_systemCalls.getForegroundWindow = &OwnWindowInFront;
    g_bEnableSounds = true;
    g_nSoundIndex = 0;
    BindAction("03.01", 1, "13/0");
    BindAction("03.02", 2, "C:\\Users\\Public");
    EXPECT_EQ(Fire(0), Places{0});
    Fire(1);
    ASSERT_EQ(calls.log.size(), 1u);
    EXPECT_EQ(calls.log[0].rfind("open C:\\Users\\Public", 0), 0u) << calls.log[0];

    calls.log.clear();
    g_systemCalls.getForegroundWindow = &DesktopInFront;
    Fire(0);
    EXPECT_EQ(calls.log, (Log{"down 13", "up 13", "click 0"}));
}

TEST_F(TrackPointerTest, KeysWithoutAnActionTypeDoNothing)
{
    RecordedSystemCalls calls;
    keys->m_mapActionId["03.02"] = 9;  // an action id without a type
    keys->m_mapKeyString["03.02"] = "65/0";
    keys->m_mapKeyString["03.03"] = "66/0";
    BindAction("03.04", 3, "67/0");
    for (int place : {0, 1, 2, 3})
        EXPECT_EQ(Fire(place), Places{place});
    EXPECT_EQ(calls.log, Log{});
}

TEST_F(TrackPointerTest, ALinkIsOpenedWithTheShellWhileTheRingIsInactive)
{
    RecordedSystemCalls calls;
    BindAction("03.02", 2, "C:\\Users\\Public");
    BindAction("03.03", 2, std::string(249, 'a'));
    BindAction("03.04", 2, std::string(250, 'a'));
    Fire(1);
    Fire(2);
    Fire(3);
    // Opened from the program's folder, so that a bare file name means the file beside the program.
    const std::string folder = WideToUtf8(CString(GetExeFolder(false)).str());
    EXPECT_EQ(calls.log, (Log{"open C:\\Users\\Public in " + folder + " show 5 while keys active 0",
                              "open " + std::string(249, 'a') + " in " + folder + " show 5 while keys active 0"}));
    EXPECT_TRUE(g_bKeysActive);

    calls.log.clear();
    g_bKeysActive = false;
    Fire(1);
    EXPECT_EQ(calls.log, Log{});
    EXPECT_FALSE(g_bKeysActive);
}

TEST_F(TrackPointerTest, APageWithoutKeyPlacesIsNeverTurned)
{
    keys->m_nPagePoints = 3;
    EXPECT_EQ(Fire(10), Places{});
    EXPECT_EQ(keys->m_nPageOffset, 0);
}

TEST_F(TrackPointerTest, NoSlotsNoArming)
{
    keys->m_vecSlots.clear();
    keys->m_bArmed = false;
    Tick(kCenter);
    EXPECT_FALSE(keys->m_bArmed);
}
