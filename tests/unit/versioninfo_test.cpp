#include "fileversioninfo.h"
#include "programfolder.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The fixture programs are built beside this test.
std::wstring Fixture(const wchar_t* name)
{
    return (GetExeFolder(false) + name + L".exe").str();
}

void ExpectEmpty(const CFileVersionInfo& info)
{
    const VS_FIXEDFILEINFO zero = {};
    EXPECT_EQ(memcmp(&info.m_fixedInfo, &zero, sizeof(zero)), 0);
    EXPECT_EQ(info.m_pVersionBlock, nullptr);
    EXPECT_EQ(info.m_pTranslations, nullptr);
    EXPECT_EQ(info.m_nTranslations, 0u);
    EXPECT_FALSE(info.m_bValid);
}

}  // namespace

TEST(CFileVersionInfo, ReadsTheFixedRecordAndTranslations)
{
    CFileVersionInfo info;
    ExpectEmpty(info);
    ASSERT_TRUE(info.Create(Fixture(L"version_fixture_a").c_str()));
    EXPECT_TRUE(info.m_bValid);
    EXPECT_EQ(info.m_fixedInfo.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(info.m_fixedInfo.dwFileVersionMS, MAKELONG(1, 3));
    EXPECT_EQ(info.m_fixedInfo.dwFileVersionLS, MAKELONG(15, 4));
    EXPECT_EQ(info.m_fixedInfo.dwProductVersionMS, MAKELONG(7, 2));
    ASSERT_EQ(info.m_nTranslations, 2u);
    EXPECT_EQ(info.m_pTranslations[0].wLanguage, 0x409);
    EXPECT_EQ(info.m_pTranslations[0].wCodePage, 1200);
    EXPECT_EQ(info.m_pTranslations[1].wLanguage, 0x407);
    EXPECT_EQ(info.m_pTranslations[1].wCodePage, 1252);
}

TEST(CFileVersionInfo, FilesWithoutUsableVersionInformation)
{
    CFileVersionInfo info;
    EXPECT_FALSE(info.Create(Fixture(L"version_fixture_bare").c_str()));
    ExpectEmpty(info);
    // A fixed record without a translation table does not count.
    {
        CFileVersionInfo fixedOnly;
        ASSERT_TRUE(fixedOnly.ReadFixedInfo(Fixture(L"version_fixture_no_translation").c_str()));
        EXPECT_EQ(fixedOnly.m_fixedInfo.dwFileVersionMS, MAKELONG(8, 9));
    }
    EXPECT_FALSE(info.Create(Fixture(L"version_fixture_no_translation").c_str()));
    ExpectEmpty(info);
    EXPECT_FALSE(info.Create(L"C:\\no such folder\\missing.exe"));
    ExpectEmpty(info);
}

TEST(CFileVersionInfo, AForeignSignatureIsNotAVersionRecord)
{
    std::ifstream in(Fixture(L"version_fixture_a").c_str(), std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const char signature[] = {'\xBD', '\x04', '\xEF', '\xFE'};
    auto found = std::search(bytes.begin(), bytes.end(), std::begin(signature), std::end(signature));
    ASSERT_NE(found, bytes.end());
    found[3] = '\xFD';

    wchar_t folder[MAX_PATH], path[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
    ASSERT_NE(GetTempFileNameW(folder, L"ver", 0, path), 0u);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    {
        CFileVersionInfo patched;
        EXPECT_FALSE(patched.ReadFixedInfo(path));
        EXPECT_EQ(patched.m_fixedInfo.dwSignature, 0xFDEF04BDu);
    }
    CFileVersionInfo info;
    EXPECT_FALSE(info.Create(path));
    ExpectEmpty(info);
    DeleteFileW(path);
}

TEST(CFileVersionInfo, NullPathKeepsAndSecondCreateReplaces)
{
    CFileVersionInfo info;
    ASSERT_TRUE(info.Create(Fixture(L"version_fixture_a").c_str()));
    const BYTE* firstBlock = info.m_pVersionBlock;
    EXPECT_FALSE(info.Create(nullptr));
    EXPECT_TRUE(info.m_bValid);
    EXPECT_EQ(info.m_pVersionBlock, firstBlock);
    EXPECT_EQ(info.m_fixedInfo.dwFileVersionMS, MAKELONG(1, 3));

    ASSERT_TRUE(info.Create(Fixture(L"version_fixture_b").c_str()));
    EXPECT_EQ(info.m_fixedInfo.dwFileVersionMS, MAKELONG(2, 1));
    EXPECT_EQ(info.m_fixedInfo.dwFileVersionLS, MAKELONG(4, 3));
    EXPECT_EQ(info.m_fixedInfo.dwProductVersionMS, MAKELONG(6, 5));

    EXPECT_FALSE(info.Create(Fixture(L"version_fixture_no_translation").c_str()));
    ExpectEmpty(info);
}
