#pragma once
// Opening the pictures that the ring window draws: the key pictures, the clock images and the
// background picture. GDI+ decodes a whole picture when it opens it, so a small file that claims
// 30000 x 30000 pixels would take gigabytes: the size its header declares is read first, and a
// picture far beyond anything the window can show (at most about 1000 pixels wide) is refused.
#include "cstring.h"

#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <optional>

constexpr LONG kMaxPictureSide = 4096;

// The width and height that the header of a PNG, JPEG, GIF or BMP file declares; nothing for any
// other file, or a header that cannot be read.
std::optional<SIZE> ReadPictureSize(const CString& path);

// The picture, decoded; null when the file is missing, is no PNG, JPEG, GIF or BMP picture that
// GDI+ can read, or has a side of 0 or of more than kMaxPictureSide pixels.
std::unique_ptr<Gdiplus::Image> LoadPicture(const CString& path);
