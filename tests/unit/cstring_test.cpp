#include "cstring.h"
#include <gtest/gtest.h>

TEST(CString, TrimFindAndSlice)
{
    CString text(L" \t a\\b.c \r\n");
    text.Trim();
    EXPECT_EQ(text, L"a\\b.c");
    EXPECT_EQ(text.Find(L'\\'), 1);
    EXPECT_EQ(text.ReverseFind(L'.'), 3);
    EXPECT_EQ(text.Left(1), L"a");
    EXPECT_EQ(text.Mid(2), L"b.c");
    EXPECT_EQ(text.Right(10), L"a\\b.c");
    EXPECT_EQ(text.Replace(L'\\', L'/'), 1);
    EXPECT_EQ(text, L"a/b.c");
}

TEST(CString, FormatGrowsAndTakesWideStrings)
{
    CString text;
    text.Format(L"%s-%d", L"key", 42);
    EXPECT_EQ(text, L"key-42");
    const std::wstring longText(1000, L'x');
    text.Format(L"%s", longText.c_str());
    EXPECT_EQ(text.GetLength(), 1000);
}

TEST(CString, BufferLengthComesFromTerminator)
{
    CString text;
    wcscpy(text.GetBuffer(10), L"abc");
    text.ReleaseBuffer();
    EXPECT_EQ(text.GetLength(), 3);
    EXPECT_EQ(CString("narrow"), L"narrow");
}
