#pragma once
// The click-sound player: PCM WAV sounds read whole into memory, streamed by one thread of its own to
// up to 33 waveOut devices at once, so that a click that follows another before it has ended still
// sounds. The thread sleeps while nothing plays and nothing is asked for. One player per process,
// reached through GetWaveBox.
#include <windows.h>
#include <mmsystem.h>
#include <atomic>
#include <memory>

// One loaded sound.
struct WAVESOUND
{
    BYTE* pData;       // the samples; owned by the player
    DWORD dwSize;      // bytes of sample data: what the header declares, at most what the file holds
    WAVEFORMATEX wfx;  // always PCM that the player can stream, cbSize 0
    BOOL bRequested;   // Play asked for it and the thread has not taken the request yet (under the lock)
};

// One output stream: an open device fed from a ring of headers and buffers in one heap block.
struct WAVECHANNEL
{
    HWAVEOUT hWaveOut;
    BOOL bBusy;
    WAVESOUND* pSound;
    DWORD dwReadPos;     // bytes of pSound already queued at the device
    BYTE* pBlock;        // the ring's headers followed by their buffers; null when it could not be had
    LONG nFreeBuffers;   // headers not queued at the device (under the lock)
    UINT nRing;          // the next header of the ring to use
    HANDLE hWake;        // the player's wake-up event, set when a buffer comes back
};

struct HandleCloser
{
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

class CWaveBox
{
public:
    static constexpr UINT kChannelCount = 33;
    static constexpr UINT kMaxSounds = 33;
    static constexpr LONG kRingSize = 20;
    static constexpr DWORD kBufferSize = 8192;
    static constexpr SIZE_T kBlockSize = kRingSize * (sizeof(WAVEHDR) + kBufferSize);
    static constexpr DWORD kExitCode = 0xABECEDA;
    // A click is a fraction of a second; 2 MB still holds 11 s of 44.1 kHz 16-bit stereo. Larger
    // files are refused unread, so that 33 sounds never take more than 66 MB.
    static constexpr LONGLONG kMaxFileSize = 2 * 1024 * 1024;

    CWaveBox();
    virtual ~CWaveBox();
    CWaveBox(const CWaveBox&) = delete;
    CWaveBox& operator=(const CWaveBox&) = delete;

    // Returns the new number of sounds (the sound's index plus 1), or -1 when nothing was loaded:
    // also for a file larger than kMaxFileSize, one whose format is not plain 8- or 16-bit mono or
    // stereo PCM with agreeing fields, and one without a "data" chunk after its "fmt " chunk.
    int Load(const wchar_t* path);
    // Returns 1 when the request was recorded, -1 when no sound has that index.
    int Play(int index);

private:
    static void CALLBACK WaveOutProc(HWAVEOUT device, UINT message, DWORD_PTR instance,
                                     DWORD_PTR parameter1, DWORD_PTR parameter2);
    static DWORD WINAPI PlayerThread(LPVOID player);

    WAVESOUND* FindRequest();
    bool FeedBusyChannels();
    void StartChannel(WAVESOUND& sound);
    void FeedChannel(WAVECHANNEL& channel);
    static void FinishChannel(WAVECHANNEL& channel);
    static MMRESULT ReleaseDevice(WAVECHANNEL& channel);
    static void MakeIdle(WAVECHANNEL& channel);
    void CloseBusyDevices();

    WAVECHANNEL m_channels[kChannelCount];
    WAVESOUND m_sounds[kMaxSounds];
    // Load fills a record before it raises the count; the count publishes the record to the thread.
    std::atomic<UINT32> m_nSoundCount;
    BOOL m_bRunning;
    // Set by Play, by a returned buffer and by the destructor; the thread waits on it while idle.
    UniqueHandle m_hWake;
    HANDLE m_hThread;
    BOOL m_bStarted;

    friend struct WaveBoxInspector;  // lets the tests watch the channels and requests
};

// The process-wide player, created on first use and deleted at process exit.
CWaveBox* GetWaveBox();

// Guards the request flags, the free-buffer counts and the running flag, one access at a time.
extern CRITICAL_SECTION g_csWaveBox;
