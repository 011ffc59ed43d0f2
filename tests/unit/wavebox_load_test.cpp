#include "sound_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace
{
using W = WaveBoxInspector;

void PutDword(Bytes& file, size_t offset, DWORD value)
{
    std::memcpy(file.data() + offset, &value, sizeof value);
}

void PutTag(Bytes& file, size_t offset, const char* tag)
{
    std::memcpy(file.data() + offset, tag, std::strlen(tag));
}

Bytes Samples(const CWaveBox& box, UINT index)
{
    const WAVESOUND& sound = W::Sound(box, index);
    return Bytes(sound.pData, sound.pData + sound.dwSize);
}

// True while the thread that the constructor created has never been resumed.
bool StillSuspended(const CWaveBox& box)
{
    const DWORD previous = SuspendThread(W::Thread(box));
    ResumeThread(W::Thread(box));
    return previous == 1;
}

void PutWord(Bytes& file, size_t offset, WORD value)
{
    std::memcpy(file.data() + offset, &value, sizeof value);
}

// A copy of file with the word or dword at offset changed.
Bytes WithWord(Bytes file, size_t offset, WORD value)
{
    PutWord(file, offset, value);
    return file;
}

Bytes WithDword(Bytes file, size_t offset, DWORD value)
{
    PutDword(file, offset, value);
    return file;
}

// A chunk as editors write it: tag, size, body, and a pad byte after a body of odd size.
Bytes Chunk(const char* tag, const Bytes& body)
{
    Bytes chunk(8);
    PutTag(chunk, 0, tag);
    PutDword(chunk, 4, static_cast<DWORD>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    if (body.size() % 2)
        chunk.push_back(0);
    return chunk;
}

// The header of a plain WAV of samples up to its "fmt " chunk, then the chunks, in order.
Bytes WavOfChunks(const Bytes& samples, const std::vector<Bytes>& chunks)
{
    const Bytes plain = WavFile(samples);
    Bytes file(plain.begin(), plain.begin() + 36);
    for (const Bytes& chunk : chunks)
        file.insert(file.end(), chunk.begin(), chunk.end());
    PutDword(file, 4, static_cast<DWORD>(file.size() - 8));
    return file;
}
}

TEST(WaveBoxLoad, HeaderRules)
{
    const Bytes samples = Pattern(1000, 1);
    const Bytes good = WavFile(samples);

    // What sound editors put before "data": a fact chunk and a LIST block naming the editor.
    const Bytes info = Chunk("LIST", Joined(Text("INFO"), Chunk("ISFT", Text("an editor"))));
    const Bytes edited = WavOfChunks(samples, {Chunk("fact", Bytes{0xE8, 0x03, 0, 0}), info, Chunk("data", samples)});
    // A chunk of odd size is followed by a pad byte, which its size does not count.
    const Bytes odd = WavOfChunks(samples, {Chunk("cue ", Text("odd")), Chunk("data", samples)});
    // A chunk that claims to run past the end hides whatever follows it.
    Bytes overlong = WavOfChunks(samples, {Chunk("LIST", Text("INFO")), Chunk("data", samples)});
    PutDword(overlong, 40, 0xFFFFFFF0);
    // A damaged file of empty chunks is given up on after more chunks than any sound file has.
    std::vector<Bytes> empties(100, Chunk("junk", {}));
    empties.push_back(Chunk("data", samples));
    const Bytes damaged = WavOfChunks(samples, empties);
    // No "data" chunk at all: another tag where it stands, its size that of the samples.
    Bytes listed = good;
    PutTag(listed, 36, "LIST");
    // Files past the bound are refused unread; one at the bound loads whole.
    const Bytes largest = Pattern(CWaveBox::kMaxFileSize - 44, 4);
    Bytes tooLarge = WavFile(largest);
    tooLarge.push_back(1);
    Bytes truncated = good;
    truncated.resize(44 + 600);
    Bytes noRiff = good, noWave = good;
    PutTag(noRiff, 0, "RIFX");
    PutTag(noWave, 8, "WAVEfmx ");
    const Bytes stereo8 = WavFile(samples, 2, 11025, 8);

    struct Case { const char* name; Bytes file; bool loads; Bytes expected; WORD channels = 1; DWORD rate = 22050; WORD bits = 16; };
    const Case cases[] = {
        {"short", Bytes(good.begin(), good.begin() + 43), false, {}},
        {"no RIFF", noRiff, false, {}},
        {"no WAVEfmt", noWave, false, {}},
        {"format chunk 18", WithDword(good, 16, 18), false, {}},
        {"format tag 3", WithWord(good, 20, 3), false, {}},
        // Formats that no waveOut device is asked to take: drivers have corrupted memory on some.
        {"255 channels", WithWord(good, 22, 255), false, {}},
        {"no channels", WithWord(good, 22, 0), false, {}},
        {"24 bits", WavFile(samples, 1, 22050, 24), false, {}},
        {"0 bits", WithWord(good, 34, 0), false, {}},
        {"rate 0", WithDword(WithDword(good, 24, 0), 28, 0), false, {}},
        {"rate 4 GHz", WithDword(WithDword(good, 24, 0x7FFFFFFF), 28, 0xFFFFFFFE), false, {}},
        {"block align disagrees", WithWord(good, 32, 255), false, {}},
        // 16-bit mono takes 2 bytes a frame, whatever the bytes per second say.
        {"block align 4, bytes per second agreeing with it", WithDword(WithWord(good, 32, 4), 28, 22050 * 4), false,
         {}},
        {"bytes per second disagree", WithDword(good, 28, 1), false, {}},
        {"data chunk", good, true, samples},
        {"8-bit stereo", stereo8, true, samples, 2, 11025, 8},
        // Never more than the file holds, whatever the header says.
        {"ends early", truncated, true, Bytes(samples.begin(), samples.begin() + 600)},
        {"streamed, data size 0xFFFFFFFF", WithDword(good, 40, 0xFFFFFFFF), true, samples},
        {"fact and LIST before data", edited, true, samples},
        {"fact and LIST before data, RIFF size 0xFFFFFFFF", WithDword(edited, 4, 0xFFFFFFFF), true, samples},
        {"odd-sized chunk before data", odd, true, samples},
        {"chunk running past the end", overlong, false, {}},
        {"no data chunk", listed, false, {}},
        {"data after 100 empty chunks", damaged, false, {}},
        {"at the size bound", WavFile(largest), true, largest},
        {"one byte past the size bound", tooLarge, false, {}},
        {"empty data", WavFile({}), true, {}},
    };

    CWaveBox box;
    int loaded = 0;
    for (const Case& c : cases)
    {
        const std::wstring path = WriteScratchFile(L"case.wav", c.file);
        const int result = box.Load(path.c_str());
        if (!c.loads)
        {
            EXPECT_EQ(result, -1) << c.name;
            continue;
        }
        ASSERT_EQ(result, ++loaded) << c.name;
        EXPECT_EQ(Samples(box, result - 1), c.expected) << c.name;
        const WAVEFORMATEX& wfx = W::Sound(box, result - 1).wfx;
        EXPECT_EQ(wfx.wFormatTag, WAVE_FORMAT_PCM) << c.name;
        EXPECT_EQ(wfx.nChannels, c.channels) << c.name;
        EXPECT_EQ(wfx.nSamplesPerSec, c.rate) << c.name;
        EXPECT_EQ(wfx.nAvgBytesPerSec, c.rate * c.channels * c.bits / 8) << c.name;
        EXPECT_EQ(wfx.nBlockAlign, c.channels * c.bits / 8) << c.name;
        EXPECT_EQ(wfx.wBitsPerSample, c.bits) << c.name;
        EXPECT_EQ(wfx.cbSize, 0) << c.name;
    }
    EXPECT_EQ(box.Load(L"Z:\\no\\such\\sound.wav"), -1);
    EXPECT_EQ(W::SoundCount(box), static_cast<UINT32>(loaded));
}

TEST(WaveBoxLoad, ThirtyFourthLoadOpensNothing)
{
    CWaveBox box;
    const std::wstring path = WriteScratchFile(L"click.wav", WavFile(Pattern(64, 2)));
    for (int i = 1; i <= 33; ++i)
        ASSERT_EQ(box.Load(path.c_str()), i);

    // Opening a pipe connects to its server, so the server tells whether the player tried.
    const wchar_t* pipeName = L"\\\\.\\pipe\\korv-wavebox-load";
    HANDLE server = CreateNamedPipeW(pipeName, PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 4096, 4096,
                                     0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    EXPECT_EQ(box.Load(pipeName), -1);
    EXPECT_EQ(W::SoundCount(box), 33u);
    EXPECT_FALSE(ConnectNamedPipe(server, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PIPE_LISTENING));

    HANDLE client = CreateFileW(pipeName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_FALSE(ConnectNamedPipe(server, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PIPE_CONNECTED)) << "the pipe does not show an opening";
    CloseHandle(client);
    CloseHandle(server);
}

TEST(WaveBoxPlay, InvalidIndexStartsNothing)
{
    auto box = std::make_unique<CWaveBox>();
    EXPECT_EQ(box->Play(0), -1);
    const std::wstring path = WriteScratchFile(L"click.wav", WavFile(Pattern(64, 3)));
    ASSERT_EQ(box->Load(path.c_str()), 1);
    EXPECT_EQ(box->Play(1), -1);
    EXPECT_EQ(box->Play(-1), -1);
    EXPECT_FALSE(W::Requested(*box, 0));
    EXPECT_TRUE(StillSuspended(*box));

    // A player that never played ends its suspended thread and never opened a device.
    HANDLE thread;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), W::Thread(*box), GetCurrentProcess(), &thread, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    box.reset();
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    CloseHandle(thread);
    EXPECT_TRUE(Captures().empty());
}

// The sounds the program ships: plain 16-bit PCM with the 44-byte header, short, and loadable.
TEST(ShippedSounds, AreShortPlainPcmClicks)
{
    const char* dist = std::getenv("KORV_DIST");
    ASSERT_NE(dist, nullptr);
    const std::filesystem::path folder = std::filesystem::path(WindowsPath(dist)) / "Sound";
    CWaveBox box;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string name = entry.path().filename().string();
        ASSERT_GE(file.size(), 44u) << name;
        const Bytes samples(file.begin() + 44, file.end());
        EXPECT_EQ(file, WavFile(samples, 1, 44100, 16)) << name << " has no plain 44-byte mono 44100 Hz 16-bit header";
        const double milliseconds = samples.size() / 2 / 44.1;
        EXPECT_GE(milliseconds, 3) << name;
        EXPECT_LE(milliseconds, 60) << name;
        EXPECT_EQ(box.Load(entry.path().wstring().c_str()), ++count) << name;
    }
    EXPECT_GE(count, 3);
    EXPECT_LE(count, 5);
}
