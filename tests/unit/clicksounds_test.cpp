// The click sounds: the files under a folder that the player takes, and only those, in the order of
// the folder walk, so that past a refused file each listed sound still plays its own file.
#include "clicksounds.h"
#include "folderwalk.h"
#include "sound_support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace
{
void Write(const std::filesystem::path& path, const Bytes& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                static_cast<std::streamsize>(content.size()));
}

Bytes WithDword(Bytes file, size_t offset, DWORD value)
{
    std::memcpy(file.data() + offset, &value, sizeof value);
    return file;
}
}

TEST(ClickSounds, OnlyTheFilesThePlayerTakesAreListedAndEachPlaysItsOwn)
{
    const std::filesystem::path folder = std::filesystem::path(WriteScratchFile(L"unused", {})).parent_path() / "Sound";
    // The samples of each file that the player should take, by title.
    const std::map<std::wstring, Bytes> good = {
        {L"a", Pattern(900, 11)}, {L"d", Pattern(900, 12)}, {L"f", Pattern(900, 13)}, {L"g", Pattern(900, 14)}};
    Bytes manyChannels = WavFile(Pattern(900, 15));
    manyChannels[22] = 255;
    manyChannels[23] = 0;
    Write(folder / "a.wav", WavFile(good.at(L"a")));
    Write(folder / "desktop.ini", Text("[.ShellClassInfo]\r\nIconResource=x.dll,3\r\n"));
    Write(folder / "b.mp3", Joined(Text("ID3\x03"), Pattern(900, 16)));
    Write(folder / "c.wav", manyChannels);
    Write(folder / "x" / "d.wav", WavFile(good.at(L"d"), 2, 22050, 16));
    Write(folder / "x" / "readme.txt", Text("clicks"));
    Write(folder / "f.wav", WavFile(good.at(L"f"), 2, 11025, 8));
    // Streamed: the header does not know the data's size.
    Write(folder / "g.wav", WithDword(WavFile(good.at(L"g")), 40, 0xFFFFFFFF));

    std::vector<std::wstring> walkOrder;
    ForEachFileUnder(folder.wstring().c_str(), [&](const CString& path) {
        const std::wstring title = std::filesystem::path(path.str()).stem().wstring();
        if (good.count(title))
            walkOrder.push_back(title);
    });
    ASSERT_EQ(walkOrder.size(), good.size());

    CWaveBox player;
    std::vector<std::wstring> titles;
    for (const CString& title : AddSoundFiles(folder.wstring().c_str(), player))
        titles.push_back(title.str());
    ASSERT_EQ(titles, walkOrder);
    for (size_t k = 0; k < titles.size(); ++k)
    {
        ASSERT_EQ(player.Play(static_cast<int>(k)), 1);
        EXPECT_TRUE(WaitUntil([&] { return CapturesHolding(good.at(titles[k])) == 1; }, 3000))
            << "sound " << k << " is not the file it names";
    }
    // The streamed sound's channel closes once its samples are out, as every other one does.
    EXPECT_TRUE(WaitUntil([&] { return WaveBoxInspector::BusyCount(player) == 0; }, 3000));
    EXPECT_EQ(player.Play(static_cast<int>(titles.size())), -1);
}

// Files as deep as any program folder keeps them are found; the walk goes no deeper than its bound.
TEST(FolderWalk, StopsAtItsDepthBound)
{
    const std::filesystem::path folder = std::filesystem::path(WriteScratchFile(L"unused", {})).parent_path() / "Deep";
    std::filesystem::path at = folder;
    for (int depth = 1; depth <= kMaxFolderDepth + 1; ++depth)
    {
        at /= std::to_string(depth);
        Write(at / (std::to_string(depth) + ".txt"), Text("x"));
    }
    std::vector<std::wstring> found;
    ForEachFileUnder(folder.wstring().c_str(), [&](const CString& path) {
        found.push_back(std::filesystem::path(path.str()).stem().wstring());
    });
    std::vector<std::wstring> expected;
    for (int depth = 1; depth <= kMaxFolderDepth; ++depth)
        expected.push_back(std::to_wstring(depth));
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    std::filesystem::remove_all(folder);
}
