#include "wavebox.h"
#include "filehandle.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

CRITICAL_SECTION g_csWaveBox;

namespace
{
// "RIFF", its size, "WAVE", then a "fmt " chunk of 16 bytes; the chunks after it start here.
constexpr DWORD kFormatEnd = 36;
constexpr DWORD kChunkHeaderSize = 8;
// Far more chunks than any sound file puts before its samples, and a bound on a damaged file.
constexpr int kMaxChunks = 100;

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

struct DataChunk
{
    LONGLONG offset;  // of the first sample
    DWORD size;       // as declared, which may run past the end of the file
};

// Passes over the chunks that editors put between "fmt " and "data" (LIST, fact, cue, ...), each
// followed by a pad byte when its size is odd. A chunk that runs past the end leaves no "data".
std::optional<DataChunk> FindDataChunk(const FileHandle& file, LONGLONG fileSize)
{
    BYTE chunk[kChunkHeaderSize];
    LONGLONG offset = kFormatEnd;
    for (int chunks = 0; chunks < kMaxChunks && offset + kChunkHeaderSize <= fileSize; ++chunks)
    {
        if (!file.ReadAt(offset, chunk, kChunkHeaderSize))
            return std::nullopt;
        const DWORD size = DwordAt(chunk + 4);
        offset += kChunkHeaderSize;
        if (std::memcmp(chunk, "data", 4) == 0)
            return DataChunk{offset, size};
        offset += LONGLONG{size} + (size & 1);
    }
    return std::nullopt;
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

CWaveBox::CWaveBox()
    : m_channels{}, m_sounds{}, m_nSoundCount(0), m_bRunning(FALSE),
      m_hWake(CreateEventW(nullptr, FALSE, FALSE, nullptr)), m_bStarted(FALSE)
{
    // Without its wake-up event the thread could only spin; the player then plays nothing.
    m_hThread = m_hWake ? CreateThread(nullptr, 0, PlayerThread, this, CREATE_SUSPENDED, nullptr) : nullptr;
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
        channel.hWake = m_hWake.get();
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
            SetEvent(m_hWake.get());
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
    const FileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER fileSize{};
    if (!file.IsOpen() || !GetFileSizeEx(file.Get(), &fileSize) || fileSize.QuadPart > kMaxFileSize)
        return -1;

    BYTE header[kFormatEnd];
    if (!file.ReadAt(0, header, kFormatEnd) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVEfmt ", 8) != 0 || DwordAt(header + 16) != 16)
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

    // No more is taken than the file holds: streamed files declare 0xFFFFFFFF bytes.
    const std::optional<DataChunk> data = FindDataChunk(file, fileSize.QuadPart);
    if (!data)
        return -1;
    sound.dwSize = static_cast<DWORD>(std::min<LONGLONG>(data->size, fileSize.QuadPart - data->offset));

    sound.pData = static_cast<BYTE*>(std::calloc(sound.dwSize, 1));
    if (!sound.pData && sound.dwSize != 0)
        return -1;  // the count stays, so the next load reuses the record

    // A read that fails or ends early (the file shrank) keeps what was read.
    LARGE_INTEGER start;
    start.QuadPart = data->offset;
    DWORD position = 0, got = 0;
    if (SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN))
        while (position < sound.dwSize)
        {
            if (!ReadFile(file.Get(), sound.pData + position, std::min(sound.dwSize - position, kBufferSize), &got,
                          nullptr) || got == 0)
                break;
            position += got;
        }
    sound.dwSize = position;
    m_nSoundCount.store(count + 1);
    return static_cast<int>(count + 1);
}

int CWaveBox::Play(int index)
{
    if (static_cast<UINT32>(index) >= m_nSoundCount.load())
        return -1;
    LockedWrite(m_sounds[index].bRequested, TRUE);
    SetEvent(m_hWake.get());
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
    if (message != WOM_DONE)
        return;
    WAVECHANNEL& channel = *reinterpret_cast<WAVECHANNEL*>(instance);
    LockedAdd(channel.nFreeBuffers, 1);
    SetEvent(channel.hWake);
}

DWORD WINAPI CWaveBox::PlayerThread(LPVOID player)
{
    CWaveBox& box = *static_cast<CWaveBox*>(player);
    do
    {
        if (WAVESOUND* sound = box.FindRequest())
            box.StartChannel(*sound);
        // While something plays, a pass every 10 ms at the latest; while nothing does and nothing
        // is asked for, no pass until Play (or the end of the player) sets the event.
        const bool idle = !box.FeedBusyChannels() && !box.FindRequest();
        WaitForSingleObject(box.m_hWake.get(), idle ? INFINITE : 10);
    } while (LockedRead(box.m_bRunning));
    box.CloseBusyDevices();
    return kExitCode;
}

WAVESOUND* CWaveBox::FindRequest()
{
    const UINT32 count = m_nSoundCount.load();
    for (UINT32 i = 0; i < count; ++i)
        if (LockedRead(m_sounds[i].bRequested))
            return &m_sounds[i];
    return nullptr;
}

// Returns whether any channel is busy.
bool CWaveBox::FeedBusyChannels()
{
    bool busy = false;
    for (WAVECHANNEL& channel : m_channels)
    {
        if (!channel.bBusy)
            continue;
        if (LockedRead(channel.nFreeBuffers) >= 1)
            FeedChannel(channel);
        busy = busy || channel.bBusy;
    }
    return busy;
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
                    reinterpret_cast<DWORD_PTR>(channel), CALLBACK_FUNCTION) == MMSYSERR_NOERROR)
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
