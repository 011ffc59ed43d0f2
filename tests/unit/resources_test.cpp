// The resources built into Korvane.exe, read back from the staged program.
#include "fileversioninfo.h"
#include "korv_version.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class KorvaneResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* dist = std::getenv("KORV_DIST");
        ASSERT_NE(dist, nullptr);
        m_path = std::wstring(dist, dist + strlen(dist)) + L"/Korvane.exe";
        m_module = LoadLibraryExW(m_path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(m_module, nullptr);
    }
    void TearDown() override
    {
        if (m_module)
            FreeLibrary(m_module);
    }

    std::string Resource(const wchar_t* type, UINT id)
    {
        const HRSRC found = FindResourceW(m_module, MAKEINTRESOURCEW(id), type);
        if (!found)
            return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(m_module, found)));
        return std::string(data, SizeofResource(m_module, found));
    }

    std::wstring m_path;
    HMODULE m_module = nullptr;
};

// The fixed part of an extended dialog template, as laid out in the resource.
#pragma pack(push, 1)
struct DialogTemplateHeader
{
    WORD dlgVer, signature;
    DWORD helpID, exStyle, style;
    WORD cDlgItems;
    short x, y, cx, cy;
};
#pragma pack(pop)

TEST_F(KorvaneResources, MainWindowTemplateIsAnEmptyTopmostToolPopup)
{
    const std::string data = Resource(RT_DIALOG, 102);
    ASSERT_GE(data.size(), sizeof(DialogTemplateHeader));
    const auto* header = reinterpret_cast<const DialogTemplateHeader*>(data.data());
    EXPECT_EQ(header->signature, 0xFFFF) << "not an extended template";
    EXPECT_EQ(header->style, 0x90000048u);
    EXPECT_EQ(header->exStyle, 0x08040088u);
    EXPECT_EQ(header->cDlgItems, 0);
    EXPECT_EQ(header->x, 0);
    EXPECT_EQ(header->y, 0);
    EXPECT_EQ(header->cx, 360);
    EXPECT_EQ(header->cy, 201);

    // Then: no menu, the default class, an empty title, the font.
    const auto* words = reinterpret_cast<const WORD*>(data.data() + sizeof(DialogTemplateHeader));
    EXPECT_EQ(words[0], 0);
    EXPECT_EQ(words[1], 0);
    EXPECT_EQ(words[2], 0);
    EXPECT_EQ(words[3], 8) << "point size";
    const auto* typeface = reinterpret_cast<const wchar_t*>(words + 6);   // after weight, italic and charset
    EXPECT_STREQ(typeface, L"MS Shell Dlg");
}

TEST_F(KorvaneResources, AboutTextAndIcon)
{
    wchar_t text[64] = {};
    EXPECT_GT(LoadStringW(m_module, 101, text, 64), 0);
    EXPECT_STREQ(text, L"&About Korvane...");
    EXPECT_FALSE(Resource(RT_GROUP_ICON, 128).empty());
}

TEST_F(KorvaneResources, ManifestAsksForAdministratorDpiAwarenessAndCommonControls6)
{
    const std::string manifest = Resource(RT_MANIFEST, 1);
    for (const char* needed : {R"(level="requireAdministrator")",
                               R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
                               R"(SMI/2005/WindowsSettings">true</dpiAware>)"})
        EXPECT_NE(manifest.find(needed), std::string::npos) << needed;
}

TEST_F(KorvaneResources, VersionIsTheProjectVersion)
{
    CFileVersionInfo version;
    ASSERT_TRUE(version.Create(m_path.c_str()));
    const DWORD high = MAKELONG(KORV_VERSION_MINOR, KORV_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, KORV_VERSION_PATCH);
    EXPECT_EQ(version.m_fixedInfo.dwFileVersionMS, high);
    EXPECT_EQ(version.m_fixedInfo.dwFileVersionLS, low);
    EXPECT_EQ(version.m_fixedInfo.dwProductVersionMS, high);
    EXPECT_EQ(version.m_fixedInfo.dwProductVersionLS, low);
}

}  // namespace
