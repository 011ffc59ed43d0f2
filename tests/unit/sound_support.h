#pragma once
// What the sound tests and the latency benchmark share: a view into the player, WAV files made on the
// spot, and the captures of the private audio sink that scripts/wine-run-sink gives each test process.
#include "wavebox.h"
#include <functional>
#include <string>
#include <vector>

using Bytes = std::vector<BYTE>;

// Reads the player's state under its lock, so that what the player thread wrote last is seen.
struct WaveBoxInspector
{
    static const WAVESOUND& Sound(const CWaveBox& box, UINT index) { return box.m_sounds[index]; }
    static UINT32 SoundCount(const CWaveBox& box) { return box.m_nSoundCount; }
    static HANDLE Thread(const CWaveBox& box) { return box.m_hThread; }
    static bool Requested(const CWaveBox& box, UINT index);
    static WAVECHANNEL Channel(const CWaveBox& box, UINT channel);  // a copy of the record
    static UINT BusyCount(const CWaveBox& box);
};

// The Windows name of a folder or file that the test bench gives as a Unix path.
std::wstring WindowsPath(const char* unixPath);

// Distinct bytes, none of them zero, so that a capture can be searched for them.
Bytes Pattern(size_t size, unsigned seed);
Bytes Text(const std::string& text);
Bytes Joined(Bytes first, const Bytes& second);
// A WAV file with the plain 44-byte header around the samples.
Bytes WavFile(const Bytes& samples, WORD channels = 1, DWORD rate = 22050, WORD bits = 16);
// Writes a file into the test process's private folder and returns its path.
std::wstring WriteScratchFile(const std::wstring& name, const Bytes& content);

// The streams captured so far by the process's audio sink, one per device opened.
std::vector<Bytes> Captures();
// How many captures hold the pattern whole and in order. The silence that a starved device plays
// while it waits for the next buffer is left out of the search: patterns hold no zero bytes.
size_t CapturesHolding(const Bytes& pattern);

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000);
