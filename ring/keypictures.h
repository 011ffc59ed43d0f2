#pragma once
// The key background pictures of the ring. The ring is redrawn on every 50 ms tick, and decoding a
// PNG costs about a millisecond under Wine and stretching it another half, so each picture is
// decoded once and kept stretched to the key size, made again only when its file or the key size
// changes. The decoded file is let go at once, so the file stays free to be replaced; each redraw
// still looks the file up, so a replaced or removed picture shows at the next redraw.
#include "cstring.h"

#include <windows.h>
#include <gdiplus.h>

#include <map>
#include <memory>
#include <string>

class CKeyPictures
{
public:
    struct Picture
    {
        FILETIME written{};
        ULONGLONG size = 0;
        int keySize = 0;
        // The picture stretched to keySize x keySize pixels; null when the file is no readable
        // image (or the key size is 0), which draws nothing.
        std::unique_ptr<Gdiplus::Bitmap> stretched;
    };

    // The picture as the file is now, for keys of keySize pixels; null when no file is there.
    const Picture* Find(const CString& path, int keySize);

    // Lets go of every picture; GDI+ must still be running.
    void Release() { m_pictures.clear(); }

private:
    std::map<std::wstring, Picture> m_pictures;
};
