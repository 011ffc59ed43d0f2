#include "pathhelpers.h"
#include "programfolder.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Ascii(const CString& text) { return std::string(text.str().begin(), text.str().end()); }

CString WindowsFolder()
{
    wchar_t folder[MAX_PATH];
    EXPECT_GT(GetWindowsDirectoryW(folder, MAX_PATH), 0u);
    return folder;
}

}  // namespace

TEST(CleanPath, StepsByFlag)
{
    struct Case { const wchar_t* path; unsigned flags; const wchar_t* cleaned; };
    const Case cases[] = {
        {L"C:/a/../b", CLEANPATH_CANONICALIZE | CLEANPATH_BACKSLASHES, L"C:\\a\\..\\b"},
        {L" \"C:\\a\\..\\b\" ", 0, L" \"C:\\a\\..\\b\" "},
        {L"\t a b \r\n", CLEANPATH_TRIM, L"a b"},
        {L"", CLEANPATH_STANDARD, L""},
        {L"\"", CLEANPATH_UNQUOTE, L""},
        {L"\"\"x\"\"", CLEANPATH_UNQUOTE, L"\"x\""},
        {L"\"x", CLEANPATH_UNQUOTE, L"\"x"},
        {L" \" a \" ", CLEANPATH_TRIM | CLEANPATH_UNQUOTE, L" a "},
        {L" \" a \" ", CLEANPATH_TRIM | CLEANPATH_UNQUOTE | CLEANPATH_TRIM_QUOTED, L"a"},
        {L" a ", CLEANPATH_TRIM_QUOTED, L" a "},
        {L"C:\\a\\.\\b\\..\\c", CLEANPATH_CANONICALIZE, L"C:\\a\\c"},
        {L"\\\\?\\C:\\Data", CLEANPATH_STRIP_LONG_PREFIX, L"C:\\Data"},
        {L"\\\\?\\unc\\srv\\x", CLEANPATH_STRIP_LONG_PREFIX, L"\\\\srv\\x"},
        {L"\\\\?\\UNC\\server\\share", CLEANPATH_STRIP_LONG_PREFIX, L"\\\\server\\share"},
        {L"\\\\?\\Volume{1234}\\x", CLEANPATH_STRIP_LONG_PREFIX, L"\\\\?\\Volume{1234}\\x"},
        {L"\\\\?\\C", CLEANPATH_STRIP_LONG_PREFIX, L"\\\\?\\C"},
        {L"\\\\?\\UNC", CLEANPATH_STRIP_LONG_PREFIX, L"\\\\?\\UNC"},
        {L"\\\\.\\C:\\Data", CLEANPATH_STRIP_LONG_PREFIX, L"\\\\.\\C:\\Data"},
        {L"C:/x/y", CLEANPATH_BACKSLASHES, L"C:\\x\\y"},
        {L"C:\\x.dll,3", CLEANPATH_ICON_LOCATION, L"C:\\x.dll"},
        {L"C:\\x.exe /s", CLEANPATH_REMOVE_ARGS, L"C:\\x.exe"},
        {L"  C:\\x.exe /s", CLEANPATH_REMOVE_ARGS | CLEANPATH_TRIM, L"C:\\x.exe"},
        {L"%KORV_NO_SUCH_VARIABLE%\\a", CLEANPATH_STANDARD, L"%KORV_NO_SUCH_VARIABLE%\\a"},
        {L" \"\\\\?\\C:\\Data\" ", CLEANPATH_STANDARD, L"C:\\Data"},
    };
    for (const Case& c : cases)
    {
        CString path = c.path;
        CString& result = CleanPath(path, c.flags);
        EXPECT_EQ(&result, &path);
        EXPECT_EQ(path, c.cleaned) << Ascii(c.path) << " with flags " << c.flags;
    }
}

TEST(CleanPath, StandardExpandsBeforeCanonicalizing)
{
    CString path = L"  \"%WINDIR%\\Media\\..\\ding.wav\"  ";
    EXPECT_EQ(CleanPath(path, CLEANPATH_STANDARD), WindowsFolder() + L"\\ding.wav");
}

TEST(CleanPath, ExpansionLongerThanThePath)
{
    const std::wstring value(300, L'v');
    ASSERT_TRUE(SetEnvironmentVariableW(L"KORV_LONG_FOLDER", value.c_str()));
    CString path = L"%KORV_LONG_FOLDER%\\a.wav";
    EXPECT_EQ(CleanPath(path, CLEANPATH_EXPAND_ENV).str(), value + L"\\a.wav");
    SetEnvironmentVariableW(L"KORV_LONG_FOLDER", nullptr);
}

TEST(PathParts, FolderTitleAndExtension)
{
    struct Case { const wchar_t* path; const wchar_t* folder; const wchar_t* title; const wchar_t* extension; };
    const Case cases[] = {
        {L"C:\\Sound\\a.wav", L"C:\\Sound\\", L"a", L"wav"},
        {L"a.wav", L"", L"a", L"wav"},
        {L"a.WAV", L"", L"a", L"WAV"},
        {L"C:\\Sound\\click.soft.wav", L"C:\\Sound\\", L"click.soft", L"wav"},
        {L"C:\\Sound\\click", L"C:\\Sound\\", L"click", L""},
        {L"C:\\Sound\\.wav", L"C:\\Sound\\", L"", L"wav"},
        {L"C:\\Sound.d\\click", L"C:\\Sound.d\\", L"click", L""},
        {L"x.tar.gz", L"", L"x.tar", L"gz"},
        {L"C:\\x\\..\\Sound\\a.wav", L"C:\\Sound\\", L"a", L"wav"},
        {L"C:/Sound/a.wav", L"C:/Sound/", L"a", L"wav"},
        {L"", L"", L"", L""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GetPathFolder(c.path), c.folder) << Ascii(c.path);
        EXPECT_EQ(GetPathTitle(c.path), c.title) << Ascii(c.path);
        EXPECT_EQ(GetPathExtension(c.path), c.extension) << Ascii(c.path);
    }
}

TEST(GetExeFolder, OneCachedStringInEitherForm)
{
    wchar_t module[MAX_PATH];
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    CString expected = module;
    expected = expected.Left(expected.ReverseFind(L'\\') + 1);

    CString& forward = GetExeFolder(true);
    EXPECT_EQ(&forward, &g_strExeFolder);
    CString forwardExpected = expected;
    forwardExpected.Replace(L'\\', L'/');
    EXPECT_EQ(forward, forwardExpected);
    EXPECT_EQ(forward.Find(L'\\'), -1);

    CString& backward = GetExeFolder(false);
    EXPECT_EQ(&backward, &forward);
    EXPECT_EQ(backward, expected);
    EXPECT_EQ(forward.Right(1), L"\\");
}
