#include "sound_support.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{
class Locked
{
public:
    Locked() { EnterCriticalSection(&g_csWaveBox); }
    ~Locked() { LeaveCriticalSection(&g_csWaveBox); }
};
}

std::wstring WindowsPath(const char* unixPath)
{
    using Converter = WCHAR*(CDECL*)(const char*);
    const auto convert = reinterpret_cast<Converter>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    WCHAR* converted = convert ? convert(unixPath) : nullptr;
    if (!converted)
        throw std::runtime_error(std::string("no Windows path for ") + unixPath);
    std::wstring path(converted);
    HeapFree(GetProcessHeap(), 0, converted);
    return path;
}

namespace
{
std::wstring CaptureFolder()
{
    const char* capture = std::getenv("KORV_AUDIO_CAPTURE");
    if (!capture)
        throw std::runtime_error("KORV_AUDIO_CAPTURE is not set: run through scripts/wine-run-sink");
    return WindowsPath(capture);
}

void Put(Bytes& bytes, size_t offset, DWORD value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<BYTE>(value >> (8 * i));
}
}

bool WaveBoxInspector::Requested(const CWaveBox& box, UINT index)
{
    Locked lock;
    return box.m_sounds[index].bRequested;
}

WAVECHANNEL WaveBoxInspector::Channel(const CWaveBox& box, UINT channel)
{
    Locked lock;
    return box.m_channels[channel];
}

UINT WaveBoxInspector::BusyCount(const CWaveBox& box)
{
    Locked lock;
    return static_cast<UINT>(std::count_if(std::begin(box.m_channels), std::end(box.m_channels),
                                           [](const WAVECHANNEL& channel) { return channel.bBusy; }));
}

Bytes Pattern(size_t size, unsigned seed)
{
    Bytes bytes(size);
    unsigned state = seed * 2654435761u + 1;
    for (BYTE& byte : bytes)
    {
        state = state * 1103515245u + 12345u;
        byte = static_cast<BYTE>(1 + (state >> 16) % 255);
    }
    return bytes;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Joined(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes WavFile(const Bytes& samples, WORD channels, DWORD rate, WORD bits)
{
    Bytes file(44 + samples.size());
    const WORD blockAlign = static_cast<WORD>(channels * bits / 8);
    std::copy_n("RIFF", 4, file.begin());
    Put(file, 4, static_cast<DWORD>(36 + samples.size()), 4);
    std::copy_n("WAVEfmt ", 8, file.begin() + 8);
    Put(file, 16, 16, 4);
    Put(file, 20, WAVE_FORMAT_PCM, 2);
    Put(file, 22, channels, 2);
    Put(file, 24, rate, 4);
    Put(file, 28, rate * blockAlign, 4);
    Put(file, 32, blockAlign, 2);
    Put(file, 34, bits, 2);
    std::copy_n("data", 4, file.begin() + 36);
    Put(file, 40, static_cast<DWORD>(samples.size()), 4);
    std::copy(samples.begin(), samples.end(), file.begin() + 44);
    return file;
}

std::wstring WriteScratchFile(const std::wstring& name, const Bytes& content)
{
    // Beside the capture folder, inside the sink that the wrapper removes after the test.
    const std::wstring path = (std::filesystem::path(CaptureFolder()).parent_path() / name).wstring();
    std::ofstream(std::filesystem::path(path), std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                static_cast<std::streamsize>(content.size()));
    return path;
}

std::vector<Bytes> Captures()
{
    std::vector<Bytes> captures;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CaptureFolder())))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        captures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return captures;
}

size_t CapturesHolding(const Bytes& pattern)
{
    std::vector<Bytes> captures = Captures();
    return static_cast<size_t>(std::count_if(captures.begin(), captures.end(), [&](Bytes& capture) {
        capture.erase(std::remove(capture.begin(), capture.end(), BYTE{0}), capture.end());
        return std::search(capture.begin(), capture.end(), pattern.begin(), pattern.end()) != capture.end();
    }));
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!condition())
    {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(1);
    }
    return true;
}
