#include "keytable.h"
#include "ringgeometry.h"
#include "settingsvalues.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>

namespace
{
class RingGeometry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        *GetKeyTable() = CKeyTable();
        table.m_fKeySize = 48;
        table.m_fLayoutStartAngle = -90;
    }
    void TearDown() override { g_nEdgeCount = 12; }

    void Layout(int edgeCount, float keySize)
    {
        g_nEdgeCount = edgeCount;
        table.m_fKeySize = keySize;
        ComputeRingGeometry();
        BuildRingSlots();
    }

    // Direction of a place's centre from the ring centre, degrees in [0, 360).
    double PlaceAngle(int place) const
    {
        const RINGSLOT& slot = table.m_vecSlots.at(place);
        const double dx = slot.fLeft + slot.fKeyRadius - table.m_fCenterX;
        const double dy = slot.fTop + slot.fKeyRadius - table.m_fCenterY;
        const double degrees = std::atan2(dy, dx) * 180 / 3.141592653589793;
        return degrees < 0 ? degrees + 360 : degrees;
    }

    std::vector<std::string> SlotIds() const
    {
        std::vector<std::string> ids;
        for (const RINGSLOT& slot : table.m_vecSlots)
            ids.push_back(slot.strKeyId);
        return ids;
    }

    CKeyTable& table = *GetKeyTable();
};

std::string Number(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}
}

TEST_F(RingGeometry, RadiusCentreAndWindowFollowTheEdgeCountAndKeySize)
{
    const struct
    {
        int edgeCount;
        float keySize, radius, centre;
        int window;
    } cases[] = {{12, 48, 92.729f, 180, 360}, {12, 32, 61.819f, 144, 288}, {12, 64, 123.639f, 188, 376},
                 {8, 48, 62.715f, 152, 304},  {16, 64, 164.027f, 292, 584}, {30, 64, 306.137f, 436, 872}};
    for (const auto& c : cases)
    {
        g_nEdgeCount = c.edgeCount;
        table.m_fKeySize = c.keySize;
        ComputeRingGeometry();
        SCOPED_TRACE(testing::Message() << "edge count " << c.edgeCount << ", key size " << c.keySize);
        EXPECT_NEAR(table.m_fRadius, c.radius, 0.0005);
        EXPECT_EQ(table.m_fCenterX, c.centre);
        EXPECT_EQ(table.m_fCenterY, c.centre);
        EXPECT_EQ(table.m_nWindowWidth, c.window);
        EXPECT_EQ(table.m_nWindowHeight, c.window);
        EXPECT_EQ(table.m_nRingPoints, c.edgeCount + 1);
        EXPECT_EQ(table.m_nPagePoints, c.edgeCount + 1);
        EXPECT_EQ(table.m_fStartAngle, -90);
        EXPECT_EQ(table.m_fEndAngle, 270);
        EXPECT_EQ(table.m_fLayoutEndAngle, 270);
    }
}

TEST_F(RingGeometry, PlacesRunClockwiseFromTheStartAngle)
{
    Layout(12, 48);
    ASSERT_EQ(table.m_vecSlots.size(), 12u);
    EXPECT_NEAR(table.m_fHalfSector, 3.14159265 / 12, 1e-6);
    EXPECT_NEAR(table.m_fFirstAngle, -75 * 3.14159265 / 180, 1e-6);
    EXPECT_NEAR(table.m_vecSlots[0].fLeft, 180.0, 0.0005);
    EXPECT_NEAR(table.m_vecSlots[0].fTop, 66.431, 0.0005);
    EXPECT_NEAR(table.m_vecSlots[3].fLeft, 245.569, 0.0005);
    EXPECT_NEAR(table.m_vecSlots[3].fTop, 180.0, 0.0005);
    EXPECT_NEAR(PlaceAngle(0), 285, 0.001);  // -75: just clockwise of straight up
    EXPECT_NEAR(PlaceAngle(10), 225, 0.001);
    EXPECT_NEAR(PlaceAngle(11), 255, 0.001);
    for (const RINGSLOT& slot : table.m_vecSlots)
        EXPECT_EQ(slot.fKeyRadius, 24);
}

TEST_F(RingGeometry, PagesOfALevelFillThePlacesBeforeNextAndMain)
{
    for (int offset : {0, 10, 20})
    {
        table.m_nPageOffset = offset;
        Layout(12, 48);
        std::vector<std::string> expected;
        for (int place = 0; place < 10; ++place)
            expected.push_back("03." + Number(offset + place + 1));
        expected.push_back("8.8.8.7");
        expected.push_back("8.8.8.8");
        EXPECT_EQ(SlotIds(), expected) << "page offset " << offset;
    }
}

TEST_F(RingGeometry, TopLevelLeavesPlacesWithoutGroupsEmpty)
{
    table.EnterLevel("");
    Layout(12, 48);
    EXPECT_EQ(SlotIds(), (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "", "", "",
                                                    "8.8.8.7", "8.8.8.8"}));
}

TEST_F(RingGeometry, LevelGainsNextAndMainAtTheFirstRebuild)
{
    ASSERT_FALSE(table.HasLevelKey(NEXT_KEY_ID));
    Layout(12, 48);
    EXPECT_EQ(table.m_mapLevel.at(NEXT_KEY_ID), "NEXT");
    EXPECT_EQ(table.m_mapLevel.at(MAIN_KEY_ID), "MAIN");
    EXPECT_EQ(table.m_mapLevel.size(), 32u);

    // Captions the level already holds for the two places stay.
    table.m_mapLevel[NEXT_KEY_ID] = "More";
    BuildRingSlots();
    EXPECT_EQ(table.m_mapLevel.at(NEXT_KEY_ID), "More");
}

TEST_F(RingGeometry, OnlyTheFiredPlaceIsOutlinedBlue)
{
    table.m_mapFired[4] = false;
    Layout(12, 48);
    for (size_t place = 0; place < table.m_vecSlots.size(); ++place)
        EXPECT_EQ(table.m_vecSlots[place].argbOutline, place == 4 ? 0xFF0000FFu : 0xFFFF0000u) << place;
    table.m_mapFired.clear();
    BuildRingSlots();
    for (const RINGSLOT& slot : table.m_vecSlots)
        EXPECT_EQ(slot.argbOutline, 0xFFFF0000u);
}

TEST_F(RingGeometry, PlaceNumbersGrowPastTwoDigits)
{
    table.m_mapCaption["03.100"] = "x";
    table.Reset();
    table.m_nPageOffset = 99;
    Layout(12, 48);
    EXPECT_EQ(table.m_vecSlots[0].strKeyId, "03.100");
    EXPECT_EQ(table.m_vecSlots[1].strKeyId, "");
}

TEST_F(RingGeometry, ZeroKeySizeGivesAnEmptyWindow)
{
    Layout(12, 0);
    EXPECT_EQ(table.m_fRadius, 0);
    EXPECT_EQ(table.m_fCenterX, 0);
    EXPECT_EQ(table.m_nWindowWidth, 0);
    EXPECT_EQ(table.m_nWindowHeight, 0);
    EXPECT_EQ(table.m_vecSlots.size(), 12u);
}

TEST_F(RingGeometry, HandEditedSettingsStayWithinAUsableRing)
{
    const struct
    {
        int edgeCount;
        float keySize;
        int places;
        float usedKeySize;
    } cases[] = {{2, 48, 3, 48},     {1, 48, 3, 48},       {0, 48, 3, 48},        {-7, 48, 3, 48},
                 {INT_MIN, 48, 3, 48}, {3, 48, 3, 48},     {100, 32, 100, 32},    {101, 32, 100, 32},
                 {INT_MAX, 32, 100, 32}, {12, -48, 12, 32}, {12, 1e9f, 12, 256}, {12, 256, 12, 256}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "edge count " << c.edgeCount << ", key size " << c.keySize);
        Layout(c.edgeCount, c.keySize);
        ASSERT_EQ(table.m_vecSlots.size(), static_cast<size_t>(c.places));
        EXPECT_EQ(table.m_fKeySize, c.usedKeySize);
        EXPECT_GE(table.m_nPagePoints - 3, 1);  // at least one key per page
        EXPECT_TRUE(std::isfinite(table.m_fRadius));
        EXPECT_GT(table.m_nWindowWidth, 0);
        EXPECT_EQ(table.m_vecSlots[c.places - 2].strKeyId, "8.8.8.7");
        EXPECT_EQ(table.m_vecSlots[c.places - 1].strKeyId, "8.8.8.8");
        for (const RINGSLOT& slot : table.m_vecSlots)
        {
            EXPECT_TRUE(std::isfinite(slot.fLeft) && std::isfinite(slot.fTop));
            EXPECT_GT(slot.fLeft, -1);
            EXPECT_LT(slot.fLeft + 2 * slot.fKeyRadius, table.m_nWindowWidth + 1);
        }
    }
}
