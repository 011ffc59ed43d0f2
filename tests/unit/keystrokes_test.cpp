#include "keystrokes.h"
#include "recordedsystemcalls.h"
#include "settingsvalues.h"
#include <gtest/gtest.h>

namespace
{
using Log = std::vector<std::string>;

// Runs one key string with the given sound settings and returns what reached the system.
Log Send(const std::string& keyString, bool soundsEnabled = false, int soundIndex = 0)
{
    RecordedSystemCalls calls;
    g_bEnableSounds = soundsEnabled;
    g_nSoundIndex = soundIndex;
    SendKeyString(keyString);
    return calls.log;
}
}

TEST(SendKeyString, SendsTheEventsOfEveryWellFormedItemInOrder)
{
    struct Case { std::string keyString; Log events; };
    const Case cases[] = {
        {"65/0", {"down 65", "up 65"}},
        {"16/1+65/0+16/2", {"down 16", "down 65", "up 65", "up 16"}},
        {"17/1+67/0+17/2", {"down 17", "down 67", "up 67", "up 17"}},
        {"16/1", {"down 16"}},
        {"16/2", {"up 16"}},
        {"", {}},
        {"+", {}},
        {"65/0+", {"down 65", "up 65"}},
        {"++65/0", {"down 65", "up 65"}},
        {"A", {}},
        {"65", {}},
        {"65/0/1", {}},
        {"65+66/0", {"down 66", "up 66"}},
        {"65/3", {}},
        {"65/-1", {}},
        {"65/3+66/1", {"down 66"}},
        {" 65/ 0", {"down 65", "up 65"}},
        {"\t65/\n1", {"down 65"}},
        {"65x/0", {"down 65", "up 65"}},
        {"65/0x", {"down 65", "up 65"}},
        {"x/0", {"down 0", "up 0"}},
        {"/", {"down 0", "up 0"}},
        {"+65/1", {"down 65"}},
        {"321/0", {"down 65", "up 65"}},
        {"-191/0", {"down 65", "up 65"}},
        {"99999999999/1", {"down 255"}},
        {"65/4294967296", {}},
        // Arrows, Delete, right Ctrl and the like carry the extended-key flag; the left Ctrl not.
        {"37/0+46/0", {"down 37 extended", "up 37 extended", "down 46 extended", "up 46 extended"}},
        {"163/1+162/1+36/2", {"down 163 extended", "down 162", "up 36 extended"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Send(c.keyString), c.events) << "'" << c.keyString << "'";
}

TEST(SendKeyString, SendsTheFirstItemsOfAnOverlongKeyString)
{
    // 200,000 items; the last one sent is B.
    std::string keyString = "65/0";
    for (size_t i = 1; i < 200000; ++i)
        keyString.append(i == kMaxKeyStringItems - 1 ? "+66/0" : "+65/0");
    const Log events = Send(keyString, true, 1);
    ASSERT_EQ(events.size(), 2 * kMaxKeyStringItems + 1);
    EXPECT_EQ(events[2 * kMaxKeyStringItems - 2], "down 66");
    EXPECT_EQ(events[2 * kMaxKeyStringItems - 1], "up 66");
    EXPECT_EQ(events.back(), "click 1");

    // Up to the limit nothing is cut.
    std::string longest = "16/1";
    for (size_t i = 1; i + 1 < kMaxKeyStringItems; ++i)
        longest += "+65/0";
    longest += "+16/2";
    const Log all = Send(longest);
    ASSERT_EQ(all.size(), 2 * kMaxKeyStringItems - 2);
    EXPECT_EQ(all.back(), "up 16");
}

TEST(SendKeyString, ClicksAfterTheKeysWhenSoundsAreEnabled)
{
    EXPECT_EQ(Send("16/1+65/0+16/2", true, 2), (Log{"down 16", "down 65", "up 65", "up 16", "click 2"}));
    // The click follows the setting, not the items.
    EXPECT_EQ(Send("", true, 0), Log{"click 0"});
    EXPECT_EQ(Send("65", true, 5), Log{"click 5"});
    EXPECT_EQ(Send("65/0", false, 2), (Log{"down 65", "up 65"}));
}
