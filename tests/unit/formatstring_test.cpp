#include "formatstring.h"
#include <gtest/gtest.h>
#include <shlwapi.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Output
{
    std::wstring text;
    int result;
};

template <typename... Values>
Output Format(int capacity, const wchar_t* format, const Values&... values)
{
    wchar_t buffer[512];
    wmemset(buffer, L'#', 512);
    const int result = FormatString(buffer, capacity, format, values...);
    return {buffer, result};
}

std::string Ascii(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void ExpectOutput(const Output& got, const std::wstring& text, const std::string& what)
{
    EXPECT_EQ(got.text, text) << what;
    EXPECT_EQ(got.result, static_cast<int>(text.size())) << what;
}

const wchar_t kGrin[] = {0xD83D, 0xDE00, 0};  // one character outside the basic plane

}  // namespace

TEST(FormatString, SlotNumbersHaveAtLeastTwoDigits)
{
    struct Case { int value; const wchar_t* text; };
    const Case cases[] = {{1, L"01"}, {9, L"09"}, {10, L"10"}, {31, L"31"}, {100, L"100"},
                          {12345, L"1234"}, {-5, L"-5"}, {0, L"00"}};
    for (const Case& c : cases)
        ExpectOutput(Format(5, L"{0, 2:d0}", c.value), c.text, std::to_string(c.value).c_str());
}

TEST(FormatString, WithoutArgumentsTheFormatIsCopiedAndCut)
{
    wchar_t buffer[8];
    const FORMATARG* args[FORMATARG_MAX];
    for (auto& arg : args)
        arg = &g_noneFormatArg;
    EXPECT_EQ(FormatString(buffer, 5, L"{0, 2:d0}", args, 0), 4);
    EXPECT_STREQ(buffer, L"{0, ");
    EXPECT_EQ(FormatString(buffer, 8, L"{{}}", args, 0), 4);
    EXPECT_STREQ(buffer, L"{{}}");
    ExpectOutput(Format(5, L"a{0}b"), L"a{0}", "variadic form with no values");
    // The only argument is the none argument: nothing is counted, so the format stays raw.
    ExpectOutput(Format(8, L"{0}", g_noneFormatArg), L"{0}", "none argument");
}

TEST(FormatString, BracesAndCutPlaceholders)
{
    struct Case { const wchar_t* format; const wchar_t* text; };
    const Case cases[] = {
        {L"{{{0}}}", L"{7}"},
        {L"a}b{0}", L"ab7"},
        {L"x{0", L"x"},
        {L"ab{ {0}", L"ab7"},  // the placeholder is " {0": no number reads as index 0
        {L"{0}{", L"7"},
        {L"}}}", L"}"},
    };
    for (const Case& c : cases)
        ExpectOutput(Format(16, c.format, 7), c.text, Ascii(c.format));
    const std::wstring longPlaceholder = L"a{0:" + std::wstring(253, L'd') + L"}b";
    ExpectOutput(Format(16, longPlaceholder.c_str(), 7), L"a7b", "255 characters between the braces");
    const std::wstring tooLong = L"a{0:" + std::wstring(254, L'd') + L"}b";
    ExpectOutput(Format(16, tooLong.c_str(), 7), L"a", "256 characters between the braces");
}

TEST(FormatString, AlignmentPadsBothWays)
{
    ExpectOutput(Format(8, L"{0,-4}|", L"x"), L"x   |", "left aligned wide text");
    ExpectOutput(Format(8, L"{0,4}|", L"x"), L"   x|", "right aligned wide text");
    ExpectOutput(Format(8, L"{0,3:d}", 5), L"  5", "printf width");
    ExpectOutput(Format(8, L"{0,-3:d}|", 5), L"5  |", "negative alignment is no width");
    ExpectOutput(Format(8, L"{0,3:q}|", 5), L"   |", "unknown letter still padded");
    ExpectOutput(Format(8, L"{0,*1}|", L"x", 3), L"  x|", "alignment from an argument");
    ExpectOutput(Format(8, L"{0,*1}|", L"x", -3), L"x  |", "negative alignment from an argument");
    ExpectOutput(Format(8, L"{0,*12}|", L"x"), L"x|", "alignment from a place outside the list");
    ExpectOutput(Format(5, L"{0,10}", L"x"), L"    ", "padding stops at the end of the buffer");
    ExpectOutput(Format(5, L"{0,-10}", L"x"), L"x   ", "trailing padding stops there too");
    ExpectOutput(Format(5, L"{0,-2147483648}", L"x"), L"x   ", "the most negative alignment");
    ExpectOutput(Format(300, L"{0,300:d}", 5), std::wstring(254, L' ') + L"5", "width is at most 255");
}

TEST(FormatString, IntegerLetters)
{
    struct Case { const wchar_t* format; FORMATARG value; const wchar_t* text; };
    const Case cases[] = {
        {L"{0:d+}", 5, L"+5"},
        {L"{0:d+}", -5, L"-5"},
        {L"{0,4:d+0}", 5, L"+005"},
        {L"{0:u+}", 5u, L"5"},  // the explicit sign is for "d" only
        {L"{0:x}", 255, L"ff"},
        {L"{0:X}", 255, L"FF"},
        {L"{0,4:X0}", 255, L"00FF"},
        {L"{0:x}", -1, L"ffffffff"},
        {L"{0:c}", 65, L"A"},
        {L"{0:c}", 0x10041, L"A"},
        {L"{0:q}", 65, L""},
        {L"{0}", -7, L"-7"},
        {L"{0}", 4294967295u, L"4294967295"},
        {L"{0}", -5000000000LL, L"-5000000000"},
        {L"{0}", 18446744073709551615ULL, L"18446744073709551615"},
        {L"{0:x}", 0x1234567890LL, L"1234567890"},
        {L"{0,12:d0}", 5000000000LL, L"005000000000"},
        {L"{0:x@ignored}", 255, L"ff"},
        {L"{0:}", 42, L"42"},
        {L"{0:@x}", 42, L"42"},
    };
    for (const Case& c : cases)
        ExpectOutput(Format(32, c.format, c.value), c.text, Ascii(c.format));
}

TEST(FormatString, MissingArgumentsGiveEmptyText)
{
    ExpectOutput(Format(16, L"[{3}]", 1), L"[]", "unused place");
    ExpectOutput(Format(16, L"[{12}]", 1), L"[]", "index outside the list");
    ExpectOutput(Format(16, L"[{-1}]", 1), L"[]", "negative index");
    ExpectOutput(Format(16, L"[{0}]", static_cast<const wchar_t*>(nullptr), 1), L"[]", "null wide text");
    ExpectOutput(Format(16, L"[{0}]", static_cast<const char*>(nullptr), 1), L"[]", "null narrow text");
    ExpectOutput(Format(16, L"[{0}]", static_cast<const SYSTEMTIME*>(nullptr), 1), L"[]", "null time");
    FORMATARG unknownType(1);
    unknownType.type = 9;
    ExpectOutput(Format(16, L"[{0,2}]", unknownType), L"[  ]", "unknown type code");
}

TEST(FormatString, Doubles)
{
    struct Case { const wchar_t* format; double value; int precision; const wchar_t* text; };
    const Case cases[] = {
        {L"{0:f2}", 3.14159, 0, L"3.14"},
        {L"{0}", 0.5, 0, L"0.500000"},
        {L"{0,6:f1}|", 2.24, 0, L"   2.2|"},
        {L"{0:f*1}", 3.14159, 3, L"3.142"},
        {L"{0:e2}", 1234.5, 0, L"1.23e+003"},
        {L"{0:G}", 0.0001, 0, L"0.0001"},
        {L"{0:z}", 1.0, 0, L""},
    };
    for (const Case& c : cases)
        ExpectOutput(Format(32, c.format, c.value, c.precision), c.text, Ascii(c.format));
}

TEST(FormatString, NarrowTextsTakeTheirCodePage)
{
    const wchar_t eAcute[] = {0xE9, 0};
    ExpectOutput(Format(16, L"{0}", "abc"), L"abc", "ANSI code page");
    ExpectOutput(Format(16, L"{0:65001}", "\xC3\xA9"), eAcute, "UTF-8");
    ExpectOutput(Format(16, L"{0:*1}", "\xC3\xA9", 65001), eAcute, "code page from an argument");
    ExpectOutput(Format(16, L"{0,-4}|", "ab"), L"ab  |", "aligned");
    ExpectOutput(Format(5, L"{0}", "abcdefg"), L"abcd", "cut to the buffer");
    ExpectOutput(Format(4, L"{0:65001}", "ab\xF0\x9F\x98\x80"), L"ab", "a pair that does not fit is left out");
}

TEST(FormatString, CutOutputNeverSplitsASurrogatePair)
{
    const std::wstring withPair = std::wstring(L"ab") + kGrin;
    ExpectOutput(Format(4, L"{0}", withPair.c_str()), L"ab", "pair in a wide argument");
    ExpectOutput(Format(4, withPair.c_str(), 1), L"ab", "pair in the format");
    ExpectOutput(Format(5, withPair.c_str(), 1), withPair, "pair that just fits");
    ExpectOutput(Format(5, L"{0}x", 1234), L"1234", "literal after a full buffer");
}

TEST(FormatString, DatesAndTimes)
{
    SYSTEMTIME time = {};
    time.wYear = 2024;
    time.wMonth = 3;
    time.wDay = 5;
    time.wHour = 13;
    time.wMinute = 4;
    time.wSecond = 5;
    ExpectOutput(Format(32, L"{0:dyyyy-MM-dd}", &time), L"2024-03-05", "date picture");
    ExpectOutput(Format(32, L"{0:THH:mm:ss}", &time), L"13:04:05", "time picture");
    ExpectOutput(Format(32, L"{0:x}", &time), L"", "unknown letter");
    for (const wchar_t* format : {L"{0}", L"{0:D}", L"{0:t}", L"{0:T}", L"{0:dl}", L"{0:Tf}"})
        EXPECT_FALSE(Format(64, format, &time).text.empty()) << Ascii(format);

    // Through local file times and through the time zone: both shift by the same bias.
    wchar_t viaZone[32], viaFileTime[32];
    FormatString(viaZone, 32, L"{0:TlHH:mm}", &time);
    FormatString(viaFileTime, 32, L"{0:TfHH:mm}", &time);
    EXPECT_STREQ(viaZone, viaFileTime);
}

TEST(FormatString, LocaleFormsGiveText)
{
    // The exact texts follow the user's locale; each must come out of the system call.
    for (const wchar_t* format : {L"{0:n}", L"{0:f}", L"{0:k}", L"{0:t}", L"{0:t2}"})
        EXPECT_NE(Format(64, format, 1234567).text, L"") << Ascii(format);
    for (const wchar_t* format : {L"{0:n}", L"{0:n2}", L"{0:$}"})
        EXPECT_NE(Format(64, format, 1234.5).text, L"") << Ascii(format);

    NUMBERFMTW numberFormat;
    wchar_t decimalSeparator[FORMAT_SEPARATOR_CHARS], thousandSeparator[FORMAT_SEPARATOR_CHARS];
    FillNumberFormat(2, numberFormat, decimalSeparator, thousandSeparator);
    wchar_t expected[64];
    ASSERT_GT(GetNumberFormatW(LOCALE_USER_DEFAULT, 0, L"1234.500000", &numberFormat, expected, 64), 0);
    EXPECT_EQ(Format(64, L"{0:n2}", 1234.5).text, expected);
    EXPECT_EQ(numberFormat.NumDigits, 2u);
    EXPECT_EQ(numberFormat.lpDecimalSep, decimalSeparator);
    EXPECT_GT(numberFormat.Grouping, 0u);

    // A 32-bit value is widened by its sign for the size forms.
    wchar_t minusOne[64];
    ASSERT_NE(StrFormatByteSizeW(-1, minusOne, 64), nullptr);
    EXPECT_EQ(Format(64, L"{0:f}", -1).text, minusOne);
}

TEST(FormatHelpers, CopyWideText)
{
    wchar_t buffer[8] = L"zzzzzzz";
    EXPECT_EQ(CopyWideText(0, buffer, L"abc"), 0);
    EXPECT_EQ(buffer[0], L'z');
    EXPECT_EQ(CopyWideText(1, buffer, L"abc"), 0);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(CopyWideText(3, buffer, L"abc"), 2);
    EXPECT_STREQ(buffer, L"ab");
    EXPECT_EQ(CopyWideText(8, buffer, L"abc"), 3);
    EXPECT_STREQ(buffer, L"abc");
    const std::wstring withPair = std::wstring(L"a") + kGrin;
    EXPECT_EQ(CopyWideText(3, buffer, withPair.c_str()), 1);
    EXPECT_STREQ(buffer, L"a");
}

TEST(FormatHelpers, PrintWideTextCountsACutAsFull)
{
    wchar_t buffer[8];
    EXPECT_EQ(PrintWideText(buffer, 0, L"%d", 5), 0);
    EXPECT_EQ(PrintWideText(buffer, 8, L"%d", 12345), 5);
    EXPECT_STREQ(buffer, L"12345");
    EXPECT_EQ(PrintWideText(buffer, 4, L"%d", 12345), 3);
    EXPECT_STREQ(buffer, L"123");
}

TEST(FormatHelpers, ConvertNarrowText)
{
    wchar_t buffer[8] = L"zzzzzzz";
    EXPECT_EQ(ConvertNarrowText(nullptr, "abc", 0, CP_ACP), 3);
    EXPECT_EQ(ConvertNarrowText(nullptr, "\xC3\xA9", 0, CP_UTF8), 1);
    EXPECT_EQ(ConvertNarrowText(buffer, "abc", 0, CP_ACP), 0);
    EXPECT_EQ(buffer[0], L'z');
    EXPECT_EQ(ConvertNarrowText(buffer, "abc", 1, CP_ACP), 0);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(ConvertNarrowText(buffer, "abc", 8, CP_ACP), 3);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(ConvertNarrowText(buffer, "abcdef", 4, CP_ACP), 3);
    EXPECT_STREQ(buffer, L"abc");
    EXPECT_EQ(ConvertNarrowText(buffer, "abc", 8, 12345), 0);  // no such code page
    EXPECT_STREQ(buffer, L"");
}

TEST(FormatOutput, AllocatorGrowsAndFreesOnFailure)
{
    void* block = nullptr;
    ASSERT_TRUE(g_formatStringAllocator.Reallocate(&block, 4));
    ASSERT_NE(block, nullptr);
    memcpy(block, "abc", 4);
    ASSERT_TRUE(g_formatStringAllocator.Reallocate(&block, 1 << 16));
    EXPECT_STREQ(static_cast<const char*>(block), "abc");
    EXPECT_FALSE(g_formatStringAllocator.Reallocate(&block, SIZE_MAX / 2));
    EXPECT_EQ(block, nullptr);
    ASSERT_TRUE(g_formatStringAllocator.Reallocate(&block, 4));
    EXPECT_TRUE(g_formatStringAllocator.Reallocate(&block, 0));
    EXPECT_EQ(block, nullptr);
}
