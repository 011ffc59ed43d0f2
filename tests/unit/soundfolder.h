#pragma once
// A "Sound" folder in the program folder of the test (beside the test program) holding the shipped
// sounds and a desktop.ini, which no player takes; removed again at the end.
#include "pagefolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

class SoundFolder
{
public:
    SoundFolder() : m_folder(std::filesystem::path(PagesProgramFolder().str()) / "Sound")
    {
        std::filesystem::create_directories(m_folder);
        const char* dist = std::getenv("KORV_DIST");
        EXPECT_NE(dist, nullptr) << "KORV_DIST names the staged program folder";
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(dist) / "Sound"))
        {
            std::filesystem::copy_file(entry.path(), m_folder / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
            ++m_shipped;
        }
        std::ofstream(m_folder / "desktop.ini") << "[.ShellClassInfo]\r\nIconResource=sounds.dll,3\r\n";
    }
    ~SoundFolder() { std::filesystem::remove_all(m_folder); }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    // How many of its files are sounds.
    int Sounds() const { return m_shipped; }

private:
    std::filesystem::path m_folder;
    int m_shipped = 0;
};
