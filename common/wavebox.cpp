#include "wavebox.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

CRITICAL_SECTION g_csWaveBox;

namespace
{
constexpr DWORD kHeaderSize = 44;

// Every use of the lock is one read or one write; nothing else is ever done while it is held.
class WaveBoxLock
{
public:
    WaveBoxLock() { EnterCriticalSection(&g_csWaveBox); }
    ~WaveBoxLock() { LeaveCriticalSection(&g_csWaveBox); }
    WaveBoxLock(const WaveBoxLock&) = delete;
    WaveBoxLock& operator=(const WaveBoxLock&) = delete;
};

template <typename T>
T LockedRead(const T& value)
{
    WaveBoxLock lock;
    return value;
}

template <typename T>
void LockedWrite(T& target, T value)
{
    WaveBoxLock lock;
    target = value;
}

void LockedAdd(LONG& target, LONG delta)
{
    WaveBoxLock lock;
    target += delta;
}

struct FileCloser
{
    void operator()(HANDLE file) const { CloseHandle(file); }
};
using UniqueFile = std::unique_ptr<void, FileCloser>;

UniqueFile OpenForReading(const wchar_t* path)
{
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

DWORD DwordAt(const BYTE* bytes)
{
    DWORD value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

WORD WordAt(const BYTE* bytes)
{
    WORD value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The formats the player hands to waveOutOpen: plain PCM whose fields agree with each other. A
// driver given anything else may fail to open, or worse, take it and corrupt memory.
bool IsStreamablePcm(const WAVEFORMATEX& format)
{
    constexpr DWORD kMinRate = 1000, kMaxRate = 192000;
    return format.wFormatTag == WAVE_FORMAT_PCM && (format.nChannels == 1 || format.nChannels == 2) &&
           (format.wBitsPerSample == 8 || format.wBitsPerSample == 16) && format.nSamplesPerSec >= kMinRate &&
           format.nSamplesPerSec <= kMaxRate && format.nBlockAlign == format.nChannels * format.wBitsPerSample / 8 &&
           format.nAvgBytesPerSec == format.nSamplesPerSec * format.nBlockAlign;
}

WAVEHDR* Headers(const WAVECHANNEL& channel)
{
    return reinterpret_cast<WAVEHDR*>(channel.pBlock);
}

CWaveBox* g_pWaveBox = nullptr;

// Deletes the process's player at exit; its destructor lets the thread finish its pass first.
struct WaveBoxReleaser
{
    ~WaveBoxReleaser() { delete g_pWaveBox; }
} g_waveBoxReleaser;
}

CWaveBox* GetWaveBox()
{
    if (!g_pWaveBox)
        g_pWaveBox = new CWaveBox;
    return g_pWaveBox;
}

CWaveBox::CWaveBox() : m_channels{}, m_sounds{}, m_nSoundCount(0), m_bRunning(FALSE), m_bStarted(FALSE)
{
    m_hThread = CreateThread(nullptr, 0, PlayerThread, this, CREATE_SUSPENDED, nullptr);
    for (WAVECHANNEL& channel : m_channels)
    {
        // Allocated once here, so that the player thread never allocates.
        channel.pBlock = static_cast<BYTE*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, kBlockSize));
        if (channel.pBlock)
        {
            WAVEHDR* headers = Headers(channel);
            BYTE* buffers = channel.pBlock + kRingSize * sizeof(WAVEHDR);
            for (LONG k = 0; k < kRingSize; ++k)
            {
                headers[k].lpData = reinterpret_cast<LPSTR>(buffers + k * kBufferSize);
                headers[k].dwBufferLength = kBufferSize;
            }
        }
        channel.nFreeBuffers = kRingSize;
        channel.nRing = 0;
        channel.bBusy = FALSE;
        channel.dwReadPos = 0;
    }
    for (WAVESOUND& sound : m_sounds)
        sound.bRequested = FALSE;
    InitializeCriticalSection(&g_csWaveBox);
}

CWaveBox::~CWaveBox()
{
    if (m_hThread)
    {
        DWORD exitCode = 0;
        if (m_bStarted)
        {
            LockedWrite(m_bRunning, FALSE);
            // The thread ends after its current pass, once it has reset and closed every busy device.
            while (GetExitCodeThread(m_hThread, &exitCode) && exitCode == STILL_ACTIVE)
                Sleep(10);
        }
        else
        {
            // Never resumed: it has not run a single instruction of ours.
            GetExitCodeThread(m_hThread, &exitCode);
            TerminateThread(m_hThread, exitCode);
        }
        CloseHandle(m_hThread);
    }
    for (UINT32 i = 0; i < m_nSoundCount; ++i)
        std::free(m_sounds[i].pData);
    for (WAVECHANNEL& channel : m_channels)
        if (channel.pBlock)
            HeapFree(GetProcessHeap(), 0, channel.pBlock);
    DeleteCriticalSection(&g_csWaveBox);
}

int CWaveBox::Load(const wchar_t* path)
{
    const UINT32 count = m_nSoundCount.load();
    if (count == kMaxSounds)
        return -1;
    UniqueFile file = OpenForReading(path);
    if (!file)
        return -1;

    BYTE header[kHeaderSize];
    DWORD got = 0;
    if (!ReadFile(file.get(), header, kHeaderSize, &got, nullptr) || got < kHeaderSize ||
        std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVEfmt ", 8) != 0 ||
        DwordAt(header + 16) != 16)
        return -1;

    WAVESOUND& sound = m_sounds[count];
    sound.wfx.wFormatTag = WordAt(header + 20);
    sound.wfx.nChannels = WordAt(header + 22);
    sound.wfx.nSamplesPerSec = DwordAt(header + 24);
    sound.wfx.nAvgBytesPerSec = DwordAt(header + 28);
    sound.wfx.nBlockAlign = WordAt(header + 32);
    sound.wfx.wBitsPerSample = WordAt(header + 34);
    sound.wfx.cbSize = 0;
    if (!IsStreamablePcm(sound.wfx))
        return -1;

    // Without a "data" tag in its place, the rest of the file is taken as samples. Either way no
    // more is taken than the file holds: streamed files declare 0xFFFFFFFF bytes.
    const LONGLONG declared = std::memcmp(header + 36, "data", 4) == 0 ? DwordAt(header + 40)
                                                                       : LONGLONG{DwordAt(header + 4)} + 16;
    LARGE_INTEGER fileSize{};
    if (!GetFileSizeEx(file.get(), &fileSize))
        return -1;
    sound.dwSize = static_cast<DWORD>(std::min<LONGLONG>(declared, fileSize.QuadPart - kHeaderSize));

    sound.pData = static_cast<BYTE*>(std::calloc(sound.dwSize, 1));
    if (!sound.pData && sound.dwSize != 0)
        return -1;  // the count stays, so the next load reuses the record

    // A read that fails or ends early (the file shrank) keeps what was read.
    DWORD position = 0;
    while (position < sound.dwSize)
    {
        if (!ReadFile(file.get(), sound.pData + position, std::min(sound.dwSize - position, kBufferSize), &got,
                      nullptr) || got == 0)
            break;
        position += got;
    }
    sound.dwSize = position;
    file.reset();
    m_nSoundCount.store(count + 1);
    return static_cast<int>(count + 1);
}

int CWaveBox::Play(int index)
{
    if (static_cast<UINT32>(index) >= m_nSoundCount.load())
        return -1;
    LockedWrite(m_sounds[index].bRequested, TRUE);
    if (!m_bStarted)
    {
        m_bStarted = TRUE;
        m_bRunning = TRUE;
        ResumeThread(m_hThread);
    }
    return 1;
}

void CALLBACK CWaveBox::WaveOutProc(HWAVEOUT, UINT message, DWORD_PTR instance, DWORD_PTR, DWORD_PTR)
{
    if (message == WOM_DONE)
        LockedAdd(*reinterpret_cast<LONG*>(instance), 1);
}

DWORD WINAPI CWaveBox::PlayerThread(LPVOID player)
{
    CWaveBox& box = *static_cast<CWaveBox*>(player);
    do
    {
        if (WAVESOUND* sound = box.TakeRequest())
            box.StartChannel(*sound);
        for (WAVECHANNEL& channel : box.m_channels)
            if (channel.bBusy && LockedRead(channel.nFreeBuffers) >= 1)
                box.FeedChannel(channel);
        Sleep(10);
    } while (LockedRead(box.m_bRunning));
    box.CloseBusyDevices();
    return kExitCode;
}

WAVESOUND* CWaveBox::TakeRequest()
{
    const UINT32 count = m_nSoundCount.load();
    for (UINT32 i = 0; i < count; ++i)
        if (LockedRead(m_sounds[i].bRequested))
            return &m_sounds[i];
    return nullptr;
}

void CWaveBox::StartChannel(WAVESOUND& sound)
{
    WAVECHANNEL* channel = std::find_if(std::begin(m_channels), std::end(m_channels),
                                        [](const WAVECHANNEL& c) { return !c.bBusy && c.pBlock; });
    if (channel == std::end(m_channels))
        return;  // every channel busy: the request stays for a later pass
    // Without a device, or with a format the device refuses, the request is dropped and the channel stays idle.
    if (waveOutGetNumDevs() >= 1 &&
        waveOutOpen(&channel->hWaveOut, WAVE_MAPPER, &sound.wfx, reinterpret_cast<DWORD_PTR>(&WaveOutProc),
                    reinterpret_cast<DWORD_PTR>(&channel->nFreeBuffers), CALLBACK_FUNCTION) == MMSYSERR_NOERROR)
    {
        channel->pSound = &sound;
        channel->bBusy = TRUE;
    }
    LockedWrite(sound.bRequested, FALSE);
}

// Handles the one header at the ring's position: queues the next piece of the sound, or, once all of
// it is queued and every buffer has come back, closes the device.
void CWaveBox::FeedChannel(WAVECHANNEL& channel)
{
    WAVEHDR& header = Headers(channel)[channel.nRing];
    if (header.dwFlags & WHDR_PREPARED)
        waveOutUnprepareHeader(channel.hWaveOut, &header, sizeof header);

    const DWORD remaining = channel.pSound->dwSize - channel.dwReadPos;
    if (remaining == 0)
    {
        if (LockedRead(channel.nFreeBuffers) == kRingSize)
            FinishChannel(channel);
        return;
    }
    const DWORD length = std::min(remaining, kBufferSize);
    std::memcpy(header.lpData, channel.pSound->pData + channel.dwReadPos, length);
    header.dwBufferLength = length;
    header.dwFlags = 0;
    channel.dwReadPos += length;
    if (waveOutPrepareHeader(channel.hWaveOut, &header, sizeof header) == MMSYSERR_NOERROR &&
        waveOutWrite(channel.hWaveOut, &header, sizeof header) == MMSYSERR_NOERROR)
    {
        LockedAdd(channel.nFreeBuffers, -1);
        channel.nRing = (channel.nRing + 1) % kRingSize;
        return;
    }
    // The device refused the buffer (it may have gone away). The buffer never left, so it is not
    // counted, and the rest of the sound is dropped. The reset hands back what is still queued; a
    // device that is gone may hand back nothing, but once closed it can call back no more, so its ring
    // is whole again. Only a device that still holds buffers keeps the channel, until they are back.
    channel.dwReadPos = channel.pSound->dwSize;
    waveOutReset(channel.hWaveOut);
    if (ReleaseDevice(channel) == WAVERR_STILLPLAYING)
        return;
    LockedWrite(channel.nFreeBuffers, kRingSize);
    MakeIdle(channel);
}

void CWaveBox::FinishChannel(WAVECHANNEL& channel)
{
    ReleaseDevice(channel);
    MakeIdle(channel);
}

MMRESULT CWaveBox::ReleaseDevice(WAVECHANNEL& channel)
{
    WAVEHDR* headers = Headers(channel);
    for (LONG k = 0; k < kRingSize; ++k)
        if (headers[k].dwFlags & WHDR_PREPARED)
            waveOutUnprepareHeader(channel.hWaveOut, &headers[k], sizeof headers[k]);
    return waveOutClose(channel.hWaveOut);
}

void CWaveBox::MakeIdle(WAVECHANNEL& channel)
{
    // A device that went away leaves its headers marked; the next stream starts from clean ones.
    WAVEHDR* headers = Headers(channel);
    for (LONG k = 0; k < kRingSize; ++k)
        headers[k].dwFlags = 0;
    channel.hWaveOut = nullptr;
    channel.nRing = 0;
    channel.bBusy = FALSE;
    channel.dwReadPos = 0;
    channel.pSound = nullptr;
}

void CWaveBox::CloseBusyDevices()
{
    for (WAVECHANNEL& channel : m_channels)
        if (channel.bBusy && waveOutReset(channel.hWaveOut) == MMSYSERR_NOERROR)
            waveOutClose(channel.hWaveOut);
}
