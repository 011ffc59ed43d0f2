// The pictures the ring window draws are opened only when their header declares a size the window
// can use; a small file that claims a huge picture, or a file that is no picture, is refused before
// GDI+ decodes anything.
#include "picturefile.h"
#include <gtest/gtest.h>
#include <psapi.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace Gdiplus;

namespace {

using Bytes = std::vector<BYTE>;

CString ScratchPath(const wchar_t* name)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    CString path;
    path.Format(L"%skorv-picture-%lu-%s", temp, GetCurrentProcessId(), name);
    return path;
}

CString WriteBytes(const wchar_t* name, const Bytes& bytes)
{
    const CString path = ScratchPath(name);
    FILE* file = _wfopen(path, L"wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

void PutBig(Bytes& bytes, size_t offset, unsigned value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[offset + i] = static_cast<BYTE>(value >> (8 * (count - 1 - i)));
}

void PutLittle(Bytes& bytes, size_t offset, unsigned value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[offset + i] = static_cast<BYTE>(value >> (8 * i));
}

// A PNG signature and header chunk (its checksum is not looked at here), nothing after it.
Bytes PngHeader(unsigned width, unsigned height)
{
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    png.resize(33);
    PutBig(png, 16, width, 4);
    PutBig(png, 20, height, 4);
    png[24] = 8;
    png[25] = 6;
    return png;
}

Bytes GifHeader(unsigned width, unsigned height)
{
    Bytes gif{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0};
    PutLittle(gif, 6, width, 2);
    PutLittle(gif, 8, height, 2);
    return gif;
}

Bytes BmpHeader(int width, int height, unsigned headerSize = 40)
{
    Bytes bmp(14 + headerSize);
    bmp[0] = 'B';
    bmp[1] = 'M';
    PutLittle(bmp, 14, headerSize, 4);
    if (headerSize == 12)
    {
        PutLittle(bmp, 18, static_cast<unsigned>(width), 2);
        PutLittle(bmp, 20, static_cast<unsigned>(height), 2);
    }
    else
    {
        PutLittle(bmp, 18, static_cast<unsigned>(width), 4);
        PutLittle(bmp, 22, static_cast<unsigned>(height), 4);
    }
    return bmp;
}

// Start of picture, an APP0 segment, a fill byte, then the frame header.
Bytes JpegHeader(unsigned width, unsigned height)
{
    Bytes jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
               0xFF, 0xFF, 0xC0, 0, 17, 8, 0, 0, 0, 0, 3};
    PutBig(jpeg, 26, height, 2);
    PutBig(jpeg, 28, width, 2);
    return jpeg;
}

SIZE_T CommittedBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters.PagefileUsage;
}

bool SavePicture(const CString& path, const wchar_t* mimeType, int width, int height)
{
    UINT count = 0, bytes = 0;
    GetImageEncodersSize(&count, &bytes);
    std::vector<BYTE> buffer(bytes);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    GetImageEncoders(count, bytes, codecs);
    Bitmap picture(width, height, PixelFormat32bppARGB);
    Graphics(&picture).Clear(Color(0xFF336699));
    for (UINT i = 0; i < count; ++i)
        if (std::wcscmp(codecs[i].MimeType, mimeType) == 0)
            return picture.Save(path, &codecs[i].Clsid, nullptr) == Ok;
    return false;
}

}  // namespace

TEST(PictureFile, PicturesOfTheOfferedFormatsOpenAtTheirSize)
{
    // The GIF that GDI+ writes does not read back under Wine; this is a plain one made elsewhere.
    const Bytes gif{0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x07, 0x00, 0x05, 0x00, 0xf0, 0x00, 0x00, 0x33, 0x66, 0x99,
                    0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
                    0x07, 0x00, 0x05, 0x00, 0x00, 0x02, 0x05, 0x84, 0x8f, 0xa9, 0xbb, 0x05, 0x00, 0x3b};
    struct Case { const wchar_t* mimeType; const wchar_t* name; int width, height; };
    const Case cases[] = {
        {L"image/png", L"small.png", 7, 5},
        {L"image/bmp", L"small.bmp", 7, 5},
        {nullptr, L"small.gif", 7, 5},
        {L"image/jpeg", L"small.jpg", 7, 5},
        {L"image/png", L"widest.png", kMaxPictureSide, 1},
        {L"image/png", L"tallest.png", 1, kMaxPictureSide},
    };
    for (const Case& c : cases)
    {
        const CString path = c.mimeType ? ScratchPath(c.name) : WriteBytes(c.name, gif);
        if (c.mimeType)
            ASSERT_TRUE(SavePicture(path, c.mimeType, c.width, c.height)) << c.name;
        const std::optional<SIZE> size = ReadPictureSize(path);
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(size->cx, c.width) << c.name;
        EXPECT_EQ(size->cy, c.height) << c.name;
        std::unique_ptr<Image> picture = LoadPicture(path);
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->GetWidth(), static_cast<UINT>(c.width)) << c.name;
        EXPECT_EQ(picture->GetHeight(), static_cast<UINT>(c.height)) << c.name;
        picture.reset();
        DeleteFileW(path);
    }
}

// Whole pictures that GDI+ reads, refused for their size alone, whichever side is too long.
TEST(PictureFile, RealPicturesOnePixelBeyondTheBoundAreRefused)
{
    struct Case { const wchar_t* name; int width, height; };
    const Case cases[] = {
        {L"too wide.png", kMaxPictureSide + 1, 1},
        {L"too tall.png", 1, kMaxPictureSide + 1},
    };
    for (const Case& c : cases)
    {
        const CString path = ScratchPath(c.name);
        ASSERT_TRUE(SavePicture(path, L"image/png", c.width, c.height)) << c.name;
        {
            Image decoded(path, FALSE);
            ASSERT_EQ(decoded.GetWidth(), static_cast<UINT>(c.width)) << c.name;
            ASSERT_EQ(decoded.GetHeight(), static_cast<UINT>(c.height)) << c.name;
        }
        EXPECT_FALSE(LoadPicture(path)) << c.name;
        DeleteFileW(path);
    }
}

TEST(PictureFile, BadFilesAreRefusedBeforeAnythingIsDecoded)
{
    struct Case { const char* name; Bytes file; LONG width, height; };
    const Bytes damaged = PngHeader(2, 3);  // a real header, then the file ends
    const Case cases[] = {
        {"PNG 30000 x 30000", PngHeader(30000, 30000), 30000, 30000},
        {"PNG one pixel too wide", PngHeader(kMaxPictureSide + 1, 1), kMaxPictureSide + 1, 1},
        {"PNG 0 x 10", PngHeader(0, 10), 0, 10},
        {"GIF 65535 x 65535", GifHeader(65535, 65535), 65535, 65535},
        {"BMP 30000 x 30000, top down", BmpHeader(30000, -30000), 30000, 30000},
        {"BMP core header 20000 x 2", BmpHeader(20000, 2, 12), 20000, 2},
        {"JPEG 30000 x 30000", JpegHeader(30000, 30000), 30000, 30000},
        {"PNG that ends after its header", damaged, 2, 3},
        {"text", Bytes{'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, -1, -1},
        {"empty", Bytes{}, -1, -1},
        {"JPEG without a frame", Bytes{0xFF, 0xD8, 0xFF, 0xD9}, -1, -1},
    };
    const SIZE_T before = CommittedBytes();
    for (const Case& c : cases)
    {
        const CString path = WriteBytes(L"bad", c.file);
        const std::optional<SIZE> size = ReadPictureSize(path);
        if (c.width < 0)
        {
            EXPECT_FALSE(size) << c.name;
        }
        else
        {
            ASSERT_TRUE(size) << c.name;
            EXPECT_EQ(size->cx, c.width) << c.name;
            EXPECT_EQ(size->cy, c.height) << c.name;
        }
        EXPECT_FALSE(LoadPicture(path)) << c.name;
        DeleteFileW(path);
    }
    EXPECT_FALSE(LoadPicture(ScratchPath(L"missing.png")));
    EXPECT_LT(CommittedBytes(), before + (64u << 20)) << "a refused picture was decoded";
}
