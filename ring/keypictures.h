#pragma once
// The key background pictures of the ring. The ring is redrawn on every 50 ms tick, and decoding
// a PNG costs about a millisecond under Wine, so each picture is decoded once and decoded again
// only when its file changes; each redraw still looks the file up, so a replaced or removed
// picture shows at the next redraw.
#include "cstring.h"

#include <windows.h>
#include <gdiplus.h>

#include <map>
#include <memory>
#include <string>

class CKeyPictures
{
public:
    // The picture as the file is now; null when no file is there. A file that is no readable
    // image gives an image without pixels.
    Gdiplus::Image* Find(const CString& path);

    // Lets go of every picture; GDI+ must still be running.
    void Release() { m_pictures.clear(); }

private:
    struct Picture
    {
        FILETIME written{};
        ULONGLONG size = 0;
        std::unique_ptr<Gdiplus::Image> image;
    };
    std::map<std::wstring, Picture> m_pictures;
};
