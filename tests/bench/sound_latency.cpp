// Measures how long a lone click waits between Play and its first buffer written to the device:
// the player thread picks requests up on its 10 ms passes. Run it through scripts/wine-run-sink.
#include "sound_support.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Report(const char* what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double fraction) {
        return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
    };
    std::printf("  %-20s p10 %6.2f  median %6.2f  p90 %6.2f  max %6.2f\n", what, at(0.1), at(0.5), at(0.9), at(1));
}
}

int main(int argc, char** argv)
{
    const int requests = argc > 1 ? std::atoi(argv[1]) : 200;
    CWaveBox box;
    // One buffer of samples: one write per request.
    if (box.Load(WriteScratchFile(L"click.wav", WavFile(Pattern(4000, 5), 1, 44100)).c_str()) != 1)
        return 1;
    std::vector<double> opened, written;
    srand(1);
    for (int i = 0; i < requests; ++i)
    {
        Sleep(static_cast<DWORD>(rand() % 10));  // requests fall at any moment of a pass
        LARGE_INTEGER start, now;
        QueryPerformanceCounter(&start);
        box.Play(0);
        bool busy = false;
        while (WaveBoxInspector::Channel(box, 0).nRing == 0)
        {
            if (!busy && WaveBoxInspector::Channel(box, 0).bBusy)
            {
                QueryPerformanceCounter(&now);
                opened.push_back(Milliseconds(start, now));
                busy = true;
            }
            Sleep(0);  // leave the processor and the lock to the player between looks
        }
        QueryPerformanceCounter(&now);
        written.push_back(Milliseconds(start, now));
        if (!busy)
            opened.push_back(written.back());
        if (!WaitUntil([&] { return !WaveBoxInspector::Channel(box, 0).bBusy; }))
            return 1;
    }
    // What opening a device costs by itself, outside the player.
    std::vector<double> opening;
    const WAVESOUND& sound = WaveBoxInspector::Sound(box, 0);
    for (int i = 0; i < 50; ++i)
    {
        LARGE_INTEGER start, now;
        HWAVEOUT device;
        QueryPerformanceCounter(&start);
        if (waveOutOpen(&device, WAVE_MAPPER, &sound.wfx, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
            return 1;
        QueryPerformanceCounter(&now);
        opening.push_back(Milliseconds(start, now));
        waveOutClose(device);
    }

    // The process's first open also sets up Wine's audio; it is shown apart.
    std::printf("first request: %.2f ms to the first buffer write\n", written.front());
    opened.erase(opened.begin());
    written.erase(written.begin());
    std::printf("%d further requests, milliseconds from Play to\n", requests - 1);
    Report("device open", opened);
    Report("first buffer write", written);
    std::printf("and for comparison\n");
    Report("waveOutOpen alone", opening);
    return 0;
}
