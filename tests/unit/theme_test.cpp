#include "clockthemes.h"
#include "captionfont.h"
#include "settings_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct FontMembers
{
    CString name = L"Tahoma";
    int bold = 0;
    int italic = 0;
    int size = 12;

    CaptionFont Font() { return {name, bold, italic, size}; }
};

LOGFONTW ChosenFont(const wchar_t* face, LONG weight, BYTE italic)
{
    LOGFONTW chosen{};
    wcscpy(chosen.lfFaceName, face);
    chosen.lfWeight = weight;
    chosen.lfItalic = italic;
    return chosen;
}

TEST(CaptionFont, TakesTheChosenFontInWholePointsAndAnyWeightButNormalAsBold)
{
    struct Case
    {
        LONG weight;
        BYTE italic;
        int tenths;
        int bold;
        int size;
    };
    const Case cases[] = {
        {FW_BOLD, 255, 105, 1, 10},  // 10.5 points, bold italic
        {300, 0, 120, 1, 12},        // a light weight counts as bold
        {FW_NORMAL, 1, 99, 0, 9},
        {FW_NORMAL, 0, 80, 0, 8},
    };
    for (const Case& c : cases)
    {
        FontMembers members;
        TakeChosenFont(members.Font(), ChosenFont(L"Courier New", c.weight, c.italic), c.tenths);
        EXPECT_EQ(members.name, L"Courier New");
        EXPECT_EQ(members.bold, c.bold) << c.weight;
        EXPECT_EQ(members.italic, c.italic) << c.weight;
        EXPECT_EQ(members.size, c.size) << c.tenths;
        CString preview;
        preview.Format(L"%d Courier New", c.size);
        EXPECT_EQ(CaptionFontText(members.Font()), preview);
    }
}

TEST(CaptionFont, LogFontTakesFaceWeightAndItalicAndKeepsTheRestOfTheBase)
{
    LOGFONTW base{};
    base.lfHeight = -11;
    base.lfCharSet = DEFAULT_CHARSET;
    base.lfQuality = CLEARTYPE_QUALITY;
    base.lfWeight = FW_BOLD;
    base.lfItalic = 1;
    wcscpy(base.lfFaceName, L"MS Shell Dlg");

    FontMembers members;
    LOGFONTW font = CaptionLogFont(base, members.Font());
    EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(font.lfQuality, CLEARTYPE_QUALITY);

    members.name = L"A face name of forty characters, too long";
    members.bold = 1;
    members.italic = 1;
    font = CaptionLogFont(base, members.Font());
    EXPECT_EQ(std::wstring(font.lfFaceName), std::wstring(members.name.Left(31)));
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfItalic, 1);
}

TEST(ClockThemes, ListsEveryFaceUnderTheFolderWithItsFullBackslashPath)
{
    ScratchFolder scratch;
    ASSERT_TRUE(CreateDirectoryW(scratch.Path(L"Clock").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW(scratch.Path(L"Clock\\more").c_str(), nullptr));
    for (const wchar_t* name : {L"Clock\\trad.png", L"Clock\\trad_h.png", L"Clock\\trad_m.png",
                                L"Clock\\more\\blue.png", L"Clock\\more\\blue_highlights.png"})
        WriteBytes(scratch.Path(name), "picture");

    // The page searches the program folder in its forward-slash form.
    std::wstring folder = scratch.Path(L"Clock");
    std::replace(folder.begin(), folder.end(), L'\\', L'/');
    std::vector<ClockThemeFace> faces = FindClockThemes(folder.c_str());

    ASSERT_EQ(faces.size(), 2u);
    std::sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return b.title < a.title; });
    EXPECT_EQ(faces[0].title, L"trad");
    EXPECT_EQ(faces[0].path, scratch.Path(L"Clock\\trad.png").c_str());
    EXPECT_EQ(faces[1].title, L"blue");
    EXPECT_EQ(faces[1].path, scratch.Path(L"Clock\\more\\blue.png").c_str());
}

TEST(ClockThemes, AMissingFolderListsNothing)
{
    ScratchFolder scratch;
    EXPECT_TRUE(FindClockThemes(scratch.Path(L"Clock").c_str()).empty());
}

}  // namespace
