#pragma once
// The key background pictures of the ring. The ring may be redrawn on any 50 ms tick, and decoding
// a PNG costs about a millisecond under Wine and stretching it another half, so each picture is
// decoded once and kept stretched to the key size, made again only when its file or the key size
// changes. The decoded file is let go at once, so the file stays free to be replaced. The file is
// looked up again once a second, not on every tick, so a replaced or removed picture shows within
// a second.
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
        bool present = false;  // the file was there at the last look
        ULONGLONG lookedAt = 0;
        FILETIME written{};
        ULONGLONG size = 0;
        int keySize = 0;
        // The picture stretched to keySize x keySize pixels; null when the file is no readable
        // image (or the key size is 0), which draws nothing.
        std::unique_ptr<Gdiplus::Bitmap> stretched;
    };

    // How often a picture's file is looked up again.
    static constexpr ULONGLONG kLookAgainMs = 1000;

    // The picture as the file was at its last look (`now` in milliseconds; a look older than
    // kLookAgainMs, or a new key size, looks again), for keys of keySize pixels; null when no file
    // was there.
    const Picture* Find(const CString& path, int keySize, ULONGLONG now);

    // Grows whenever a picture is made anew or goes: equal generations draw equal pictures.
    unsigned Generation() const { return m_generation; }

    // Lets go of every picture; GDI+ must still be running.
    void Release()
    {
        m_pictures.clear();
        ++m_generation;
    }

private:
    void Look(const CString& path, int keySize, Picture& picture);

    std::map<std::wstring, Picture> m_pictures;
    unsigned m_generation = 0;
};
