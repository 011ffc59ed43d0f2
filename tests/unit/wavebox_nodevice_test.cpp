#include "sound_support.h"
#include <gtest/gtest.h>

// Run with Wine's audio driver disabled: the machine has no waveOut device.
TEST(WaveBoxWithoutDevice, PlayStillSucceedsAndUsesUpNoChannel)
{
    ASSERT_EQ(waveOutGetNumDevs(), 0u);
    CWaveBox box;
    ASSERT_EQ(box.Load(WriteScratchFile(L"click.wav", WavFile(Pattern(2000, 21))).c_str()), 1);
    // More requests than there are channels: every one is dropped and leaves every channel free.
    for (UINT i = 0; i < CWaveBox::kChannelCount + 7; ++i)
    {
        ASSERT_EQ(box.Play(0), 1);
        ASSERT_TRUE(WaitUntil([&] { return !WaveBoxInspector::Requested(box, 0); }));
        ASSERT_EQ(WaveBoxInspector::BusyCount(box), 0u);
    }
    EXPECT_TRUE(Captures().empty());
}
