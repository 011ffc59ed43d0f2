#include "picturefile.h"

#include "filehandle.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

unsigned BigEndian(const BYTE* bytes, int count)
{
    unsigned value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

unsigned LittleEndian(const BYTE* bytes, int count)
{
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

SIZE Size(unsigned width, unsigned height)
{
    return SIZE{static_cast<LONG>(width & 0x7FFFFFFF), static_cast<LONG>(height & 0x7FFFFFFF)};
}

// The frame header (a start-of-frame segment) gives the size; the segments before it are skipped.
std::optional<SIZE> JpegSize(const FileHandle& file)
{
    LONGLONG offset = 2;
    BYTE segment[9];
    // Enough for every segment a real picture puts before its frame, and a bound on a damaged file.
    for (int segments = 0; segments < 1000; ++segments)
    {
        if (!file.ReadAt(offset, segment, 4) || segment[0] != 0xFF)
            return std::nullopt;
        const BYTE marker = segment[1];
        if (marker == 0xFF)
        {
            ++offset;  // fill byte
            continue;
        }
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
        {
            if (!file.ReadAt(offset, segment, sizeof segment))
                return std::nullopt;
            return Size(BigEndian(segment + 7, 2), BigEndian(segment + 5, 2));
        }
        if (marker == 0xD9 || marker == 0xDA)
            return std::nullopt;  // end of picture or scan data before any frame
        offset += 2 + (marker >= 0xD0 && marker <= 0xD8 ? 0 : BigEndian(segment + 2, 2));
    }
    return std::nullopt;
}

}  // namespace

std::optional<SIZE> ReadPictureSize(const CString& path)
{
    const FileHandle file(
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    BYTE header[26] = {};
    if (!file.ReadAt(0, header, 10))
        return std::nullopt;
    if (std::memcmp(header, "\x89PNG\r\n\x1A\n", 8) == 0)
        return file.ReadAt(0, header, 24) && std::memcmp(header + 12, "IHDR", 4) == 0
                   ? std::optional(Size(BigEndian(header + 16, 4), BigEndian(header + 20, 4)))
                   : std::nullopt;
    if (std::memcmp(header, "GIF87a", 6) == 0 || std::memcmp(header, "GIF89a", 6) == 0)
        return Size(LittleEndian(header + 6, 2), LittleEndian(header + 8, 2));
    if (header[0] == 0xFF && header[1] == 0xD8)
        return JpegSize(file);
    if (std::memcmp(header, "BM", 2) == 0)
    {
        if (!file.ReadAt(0, header, 26))
            return std::nullopt;
        // The old core header has 16-bit sides; the others signed 32-bit ones, a negative height
        // meaning the rows run top down.
        if (LittleEndian(header + 14, 4) == 12)
            return Size(LittleEndian(header + 18, 2), LittleEndian(header + 20, 2));
        const int width = static_cast<int>(LittleEndian(header + 18, 4));
        const int height = static_cast<int>(LittleEndian(header + 22, 4));
        if (width == INT_MIN || height == INT_MIN)
            return std::nullopt;
        return Size(static_cast<unsigned>(std::abs(width)), static_cast<unsigned>(std::abs(height)));
    }
    return std::nullopt;
}

std::unique_ptr<Gdiplus::Image> LoadPicture(const CString& path)
{
    const std::optional<SIZE> size = ReadPictureSize(path);
    if (!size || size->cx <= 0 || size->cy <= 0 || size->cx > kMaxPictureSide || size->cy > kMaxPictureSide)
        return nullptr;
    auto picture = std::make_unique<Gdiplus::Image>(path, FALSE);
    if (picture->GetWidth() == 0 || picture->GetHeight() == 0)
        return nullptr;
    return picture;
}
