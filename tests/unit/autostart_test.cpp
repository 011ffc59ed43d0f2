#include "korvsetfolder.h"
#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>
#include <string>

namespace {

struct Link
{
    CString target, workingFolder, description;
};

CString StartupFolder()
{
    wchar_t folder[MAX_PATH];
    EXPECT_TRUE(SHGetSpecialFolderPathW(nullptr, folder, CSIDL_STARTUP, FALSE));
    return folder;
}

CString OwnExecutable()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// This test program's shortcut carries its own name: "autostart_tests.lnk".
CString OwnLinkPath()
{
    const CString exe = OwnExecutable();
    const CString name = exe.Mid(exe.ReverseFind(L'\\') + 1);
    return StartupFolder() + L"\\" + name.Left(name.Find(L'.')) + L".lnk";
}

bool Exists(const CString& path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

CString Backslashed(CString path)
{
    path.Replace(L'/', L'\\');
    return path.MakeLower();
}

Link ReadLink(const CString& path)
{
    Link link;
    IShellLinkW* shellLink = nullptr;
    EXPECT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                              reinterpret_cast<void**>(&shellLink)));
    if (!shellLink)
        return link;
    IPersistFile* file = nullptr;
    EXPECT_HRESULT_SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    if (file && SUCCEEDED(file->Load(path, STGM_READ)))
    {
        wchar_t text[MAX_PATH] = {};
        shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        link.target = text;
        text[0] = 0;
        shellLink->GetWorkingDirectory(text, MAX_PATH);
        link.workingFolder = text;
        text[0] = 0;
        shellLink->GetDescription(text, MAX_PATH);
        link.description = text;
    }
    else
    {
        ADD_FAILURE() << "the shortcut cannot be loaded";
    }
    if (file)
        file->Release();
    shellLink->Release();
    return link;
}

class AutoStart : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
    void TearDown() override
    {
        DeleteFileW(OwnLinkPath());
        DeleteFileW(StartupFolder() + L"\\Korvane.lnk");
        CoUninitialize();
    }
};

}  // namespace

TEST_F(AutoStart, MainProgramLinksToItself)
{
    const CString linkPath = OwnLinkPath();
    ASSERT_FALSE(Exists(linkPath));
    ASSERT_TRUE(SetAutoStart(TRUE));
    ASSERT_TRUE(Exists(linkPath));
    const Link link = ReadLink(linkPath);
    EXPECT_EQ(Backslashed(link.target), Backslashed(OwnExecutable()));
    CString folder = OwnExecutable();
    folder = folder.Left(folder.ReverseFind(L'\\') + 1);
    EXPECT_EQ(Backslashed(link.workingFolder), Backslashed(folder));
    EXPECT_EQ(link.description, L"Korvane");

    EXPECT_TRUE(SetAutoStart(TRUE)) << "an existing shortcut is overwritten";
    EXPECT_TRUE(SetAutoStart(FALSE));
    EXPECT_FALSE(Exists(linkPath));
    EXPECT_FALSE(SetAutoStart(FALSE)) << "nothing left to delete";
}

TEST_F(AutoStart, SettingsProgramMakesTheMainProgramsLink)
{
    const CString linkPath = StartupFolder() + L"\\Korvane.lnk";
    const CString target = GetExeFolder() + L"Korvane.exe";
    ASSERT_TRUE(SetAutoStart(TRUE, target, L"Korvane.exe"));
    ASSERT_TRUE(Exists(linkPath));
    const Link link = ReadLink(linkPath);
    EXPECT_EQ(Backslashed(link.target), Backslashed(target));
    EXPECT_EQ(Backslashed(link.workingFolder), Backslashed(GetExeFolder()));
    EXPECT_EQ(link.description, L"Korvane");
    EXPECT_FALSE(Exists(OwnLinkPath()));

    EXPECT_TRUE(SetAutoStart(FALSE, target, L"Korvane.exe"));
    EXPECT_FALSE(Exists(linkPath));
    EXPECT_FALSE(SetAutoStart(FALSE, target, L"Korvane.exe"));
}

TEST_F(AutoStart, AShortcutThatCannotBeSavedIsAFailure)
{
    const CString linkPath = OwnLinkPath();
    ASSERT_TRUE(CreateDirectoryW(linkPath, nullptr));
    EXPECT_FALSE(SetAutoStart(TRUE));
    EXPECT_FALSE(SetAutoStart(FALSE)) << "a folder is not a shortcut to delete";
    RemoveDirectoryW(linkPath);
}
