#include "sound_support.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
using W = WaveBoxInspector;

// Keeps a channel streaming for seconds (30 s of sound, which the bench's device plays about four
// times faster than real time): longer than it takes to start all 33 channels on a loaded machine.
// Each test plays its own pattern, so that captures left by an earlier test in the process don't count.
Bytes LongSamples(unsigned seed) { return Pattern(160 * CWaveBox::kBufferSize, seed); }

class WaveBoxPlayback : public testing::Test
{
protected:
    int LoadSound(const wchar_t* name, const Bytes& samples)
    {
        return box->Load(WriteScratchFile(name, WavFile(samples)).c_str());
    }

    // Plays a sound and waits until the thread has taken the request.
    void PlayAndWaitTaken(UINT index)
    {
        ASSERT_EQ(box->Play(static_cast<int>(index)), 1);
        ASSERT_TRUE(WaitUntil([&] { return !W::Requested(*box, index); }));
    }

    bool AllIdle() { return W::BusyCount(*box) == 0; }

    std::unique_ptr<CWaveBox> box = std::make_unique<CWaveBox>();
};
}

// The process's own player, as the program uses it; it is deleted at process exit.
TEST(WaveBoxSink, PlayedClickReachesTheDevice)
{
    CWaveBox& player = *GetWaveBox();
    EXPECT_EQ(GetWaveBox(), &player);
    const Bytes samples = Pattern(3 * CWaveBox::kBufferSize + 100, 11);
    ASSERT_EQ(player.Load(WriteScratchFile(L"click.wav", WavFile(samples)).c_str()), 1);
    ASSERT_EQ(player.Play(0), 1);
    // Taken means started: a click this short may be over before a poll could see the channel busy.
    ASSERT_TRUE(WaitUntil([&] { return !W::Requested(player, 0); }));
    ASSERT_TRUE(WaitUntil([&] { return !W::Channel(player, 0).bBusy; }));
    EXPECT_TRUE(WaitUntil([&] { return CapturesHolding(samples) == 1; }, 2000));
    EXPECT_EQ(W::Channel(player, 0).nFreeBuffers, CWaveBox::kRingSize);
}

TEST_F(WaveBoxPlayback, OnePassPlaysOnceLaterPassesOverlap)
{
    const Bytes longSamples = LongSamples(7);
    ASSERT_EQ(LoadSound(L"long.wav", longSamples), 1);
    PlayAndWaitTaken(0);
    ASSERT_TRUE(W::Channel(*box, 0).bBusy);

    // Two requests before the next pass are one playback, on the next free channel.
    ASSERT_EQ(box->Play(0), 1);
    ASSERT_EQ(box->Play(0), 1);
    ASSERT_TRUE(WaitUntil([&] { return !W::Requested(*box, 0); }));
    EXPECT_TRUE(W::Channel(*box, 0).bBusy);
    EXPECT_TRUE(W::Channel(*box, 1).bBusy);
    Sleep(50);
    EXPECT_EQ(W::BusyCount(*box), 2u);

    ASSERT_TRUE(WaitUntil([&] { return AllIdle(); }, 30000));
    EXPECT_TRUE(WaitUntil([&] { return CapturesHolding(longSamples) == 2; }, 2000));
}

TEST_F(WaveBoxPlayback, RequestWaitsWhileEveryChannelIsBusy)
{
    const Bytes longSamples = LongSamples(8);
    ASSERT_EQ(LoadSound(L"long.wav", longSamples), 1);
    const Bytes click = Pattern(2000, 12);
    ASSERT_EQ(LoadSound(L"click.wav", click), 2);
    for (UINT i = 0; i < CWaveBox::kChannelCount; ++i)
        PlayAndWaitTaken(0);
    ASSERT_EQ(W::BusyCount(*box), CWaveBox::kChannelCount);

    ASSERT_EQ(box->Play(1), 1);
    Sleep(50);
    EXPECT_TRUE(W::Requested(*box, 1));
    EXPECT_EQ(W::BusyCount(*box), CWaveBox::kChannelCount);

    // Taken once a channel has finished, and played on it.
    ASSERT_TRUE(WaitUntil([&] { return !W::Requested(*box, 1); }, 30000));
    ASSERT_TRUE(WaitUntil([&] { return AllIdle(); }, 30000));
    EXPECT_TRUE(WaitUntil([&] { return CapturesHolding(click) == 1; }, 2000));
    EXPECT_EQ(CapturesHolding(longSamples), CWaveBox::kChannelCount);
}

// Clicks while others still stream, then one after the thread has long had nothing to do.
TEST_F(WaveBoxPlayback, QuickClicksAndAClickAfterAPauseReachTheDeviceWhole)
{
    const Bytes click = Pattern(3 * CWaveBox::kBufferSize + 100, 14);
    const Bytes late = Pattern(3 * CWaveBox::kBufferSize + 100, 15);
    ASSERT_EQ(LoadSound(L"click.wav", click), 1);
    ASSERT_EQ(LoadSound(L"late.wav", late), 2);
    constexpr size_t kQuickClicks = 5;
    for (size_t i = 0; i < kQuickClicks; ++i)
        PlayAndWaitTaken(0);
    ASSERT_TRUE(WaitUntil([&] { return AllIdle(); }));
    EXPECT_TRUE(WaitUntil([&] { return CapturesHolding(click) == kQuickClicks; }, 2000));

    Sleep(2000);
    PlayAndWaitTaken(1);
    ASSERT_TRUE(WaitUntil([&] { return AllIdle(); }));
    EXPECT_TRUE(WaitUntil([&] { return CapturesHolding(late) == 1; }, 2000));
}

// The player ends promptly whether its thread is streaming or asleep with nothing to play.
TEST(WaveBoxEnd, DestroyEndsTheThreadAndClosesEveryDevice)
{
    struct Case { const char* name; size_t samples; int plays; };
    const Case cases[] = {
        {"while three sounds play", 160 * CWaveBox::kBufferSize, 3},
        {"after a click has ended", 2000, 1},
    };
    unsigned seed = 20;
    for (const Case& c : cases)
    {
        auto box = std::make_unique<CWaveBox>();
        const Bytes samples = Pattern(c.samples, ++seed);
        ASSERT_EQ(box->Load(WriteScratchFile(L"sound.wav", WavFile(samples)).c_str()), 1) << c.name;
        std::vector<HWAVEOUT> devices;
        for (int i = 0; i < c.plays; ++i)
        {
            ASSERT_EQ(box->Play(0), 1);
            ASSERT_TRUE(WaitUntil([&] { return !W::Requested(*box, 0); })) << c.name;
            if (W::Channel(*box, i).bBusy)
                devices.push_back(W::Channel(*box, i).hWaveOut);
        }
        if (c.plays == 1)
        {
            ASSERT_TRUE(WaitUntil([&] { return W::BusyCount(*box) == 0; })) << c.name;
            ASSERT_TRUE(WaitUntil([&] { return CapturesHolding(samples) == 1; }, 2000)) << c.name;
            Sleep(500);  // the thread has gone to sleep
        }
        else
        {
            ASSERT_EQ(devices.size(), static_cast<size_t>(c.plays)) << c.name;
        }
        HANDLE thread;
        ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), W::Thread(*box), GetCurrentProcess(), &thread, 0, FALSE,
                                    DUPLICATE_SAME_ACCESS));

        // Destroyed on a thread of its own: a player that never ends fails the test instead of hanging it.
        HANDLE destroyer = CreateThread(
            nullptr, 0, [](LPVOID player) -> DWORD { delete static_cast<CWaveBox*>(player); return 0; }, box.release(),
            0, nullptr);
        ASSERT_NE(destroyer, nullptr);
        EXPECT_EQ(WaitForSingleObject(destroyer, 5000), WAIT_OBJECT_0) << c.name << ": the player did not end";
        CloseHandle(destroyer);
        EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << c.name << ": the destructor returned first";
        DWORD exitCode = 0;
        EXPECT_TRUE(GetExitCodeThread(thread, &exitCode));
        EXPECT_EQ(exitCode, 0xABECEDAu) << c.name;
        CloseHandle(thread);
        for (HWAVEOUT device : devices)
            EXPECT_EQ(waveOutClose(device), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE))
                << c.name << ": a device was left open";
    }
}

// A device that goes away under a playing channel (closed here behind the player's back) makes the
// next write fail; the channel must come free again instead of waiting for buffers that never return.
TEST_F(WaveBoxPlayback, ChannelRecoversWhenItsDeviceGoesAway)
{
    const Bytes longSamples = LongSamples(10);
    ASSERT_EQ(LoadSound(L"long.wav", longSamples), 1);
    PlayAndWaitTaken(0);
    // Whether a buffer is at the device right now depends on how fast it plays; either way the
    // next write goes to a closed device.
    ASSERT_TRUE(W::Channel(*box, 0).bBusy);
    const HWAVEOUT device = W::Channel(*box, 0).hWaveOut;
    ASSERT_TRUE(WaitUntil([&] {
        waveOutReset(device);
        return waveOutClose(device) == MMSYSERR_NOERROR;
    }));

    ASSERT_TRUE(WaitUntil([&] { return !W::Channel(*box, 0).bBusy; }, 5000)) << "the channel stays busy for ever";
    EXPECT_EQ(W::Channel(*box, 0).nFreeBuffers, CWaveBox::kRingSize);

    const Bytes click = Pattern(2000, 13);
    ASSERT_EQ(LoadSound(L"click.wav", click), 2);
    PlayAndWaitTaken(1);
    ASSERT_TRUE(WaitUntil([&] { return AllIdle(); }));
    EXPECT_TRUE(WaitUntil([&] { return CapturesHolding(click) == 1; }, 2000));
}
