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

TEST_F(WaveBoxPlayback, DestroyWhilePlayingEndsTheThreadAndClosesEveryDevice)
{
    const Bytes longSamples = LongSamples(9);
    ASSERT_EQ(LoadSound(L"long.wav", longSamples), 1);
    for (int i = 0; i < 3; ++i)
        PlayAndWaitTaken(0);
    std::vector<HWAVEOUT> devices;
    for (UINT i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(W::Channel(*box, i).bBusy);
        devices.push_back(W::Channel(*box, i).hWaveOut);
    }
    HANDLE thread;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), W::Thread(*box), GetCurrentProcess(), &thread, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));

    box.reset();
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "the destructor returned before the thread ended";
    DWORD exitCode = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &exitCode));
    EXPECT_EQ(exitCode, 0xABECEDAu);
    CloseHandle(thread);
    for (HWAVEOUT device : devices)
        EXPECT_EQ(waveOutClose(device), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE)) << "a device was left open";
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
