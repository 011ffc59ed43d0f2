#include "text.h"
#include <gtest/gtest.h>
#include <stdexcept>

TEST(SplitString, PiecesFollowEveryDelimiter)
{
    struct Case { std::string text, delimiter; std::vector<std::string> pieces; };
    const Case cases[] = {
        {"03.01", ".", {"03", "01"}},
        {"a++b", "+", {"a", "", "b"}},
        {"x", ".", {"x"}},
        {"", ".", {""}},
        {".a.", ".", {"", "a", ""}},
        {"16/1/+65/0", "/+", {"16/1", "65/0"}},
        {"a/b+c", "/+", {"a/b+c"}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> pieces{"left", "over"};
        SplitString(c.text, c.delimiter, pieces);
        EXPECT_EQ(pieces, c.pieces) << "'" << c.text << "' at '" << c.delimiter << "'";
    }
}

TEST(Utf8ToWide, ConvertsWellFormedText)
{
    EXPECT_EQ(Utf8ToWide(""), L"");
    EXPECT_EQ(Utf8ToWide("abc"), L"abc");
    EXPECT_EQ(Utf8ToWide("\xE2\x82\xAC"), std::wstring(1, wchar_t(0x20AC)));
    EXPECT_EQ(Utf8ToWide("\xF0\x9F\x98\x80"), (std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}));
}

TEST(Utf8ToWide, ThrowsOnMalformedText)
{
    for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "a\xE2\x82", "\xF8\x88\x80\x80\x80"})
    {
        try
        {
            Utf8ToWide(bad);
            ADD_FAILURE() << "no exception for " << ::testing::PrintToString(std::string(bad));
        }
        catch (const std::exception& e)
        {
            EXPECT_STREQ(e.what(), "La falla!");
        }
    }
}

TEST(WideToUtf8, ConvertsPairsAndRejectsLoneSurrogates)
{
    EXPECT_EQ(WideToUtf8((std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)})), "\xF0\x9F\x98\x80");
    EXPECT_EQ(WideToUtf8(std::wstring{wchar_t(0x7F), wchar_t(0x80), wchar_t(0x7FF), wchar_t(0x800), wchar_t(0xFFFF)}),
              "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF");
    EXPECT_THROW(WideToUtf8(std::wstring(1, wchar_t(0xD800))), std::exception);
    EXPECT_THROW(WideToUtf8(std::wstring(1, wchar_t(0xDC00))), std::exception);
    EXPECT_THROW(WideToUtf8((std::wstring{wchar_t(0xD800), L'a'})), std::exception);
}

TEST(Converters, StopAtTheCharacterThatDoesNotFit)
{
    const unsigned char source[] = {'a', 0xE2, 0x82, 0xAC};
    const unsigned char* from = source;
    wchar_t target[1];
    wchar_t* to = target;
    EXPECT_EQ(ConvertUtf8ToUtf16(&from, source + 4, &to, target + 1), targetExhausted);
    EXPECT_EQ(from, source + 1);
    EXPECT_EQ(to, target + 1);

    const wchar_t wide[] = {L'a', wchar_t(0xD83D), wchar_t(0xDE00)};
    const wchar_t* wideFrom = wide;
    unsigned char bytes[4];
    unsigned char* bytesTo = bytes;
    EXPECT_EQ(ConvertUtf16ToUtf8(&wideFrom, wide + 3, &bytesTo, bytes + 4), targetExhausted);
    EXPECT_EQ(wideFrom, wide + 1);
    EXPECT_EQ(bytesTo, bytes + 1);

    const wchar_t cut[] = {L'a', wchar_t(0xD83D)};
    wideFrom = cut;
    bytesTo = bytes;
    EXPECT_EQ(ConvertUtf16ToUtf8(&wideFrom, cut + 2, &bytesTo, bytes + 4), sourceExhausted);
    EXPECT_EQ(wideFrom, cut + 1);
}
