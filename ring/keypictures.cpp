#include "keypictures.h"

#include "picturefile.h"

namespace {

// The whole picture stretched over a square of keySize pixels, as the ring would draw it straight
// from the file; null when the file holds no picture that LoadPicture takes.
std::unique_ptr<Gdiplus::Bitmap> Stretched(const CString& path, int keySize)
{
    const std::unique_ptr<Gdiplus::Image> image = LoadPicture(path);
    if (!image || keySize <= 0)
        return nullptr;
    const INT width = static_cast<INT>(image->GetWidth());
    const INT height = static_cast<INT>(image->GetHeight());
    // Straight (not premultiplied) alpha: drawn 1:1 onto the ring it blends exactly as the
    // stretched file would.
    auto stretched = std::make_unique<Gdiplus::Bitmap>(keySize, keySize, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(stretched.get());
    graphics.DrawImage(image.get(), Gdiplus::Rect(0, 0, keySize, keySize), 0, 0, width, height, Gdiplus::UnitPixel);
    return stretched;
}

}  // namespace

const CKeyPictures::Picture* CKeyPictures::Find(const CString& path, int keySize, ULONGLONG now)
{
    auto [entry, added] = m_pictures.try_emplace(path.str());
    Picture& picture = entry->second;
    if (added || now - picture.lookedAt >= kLookAgainMs || picture.keySize != keySize)
    {
        picture.lookedAt = now;
        Look(path, keySize, picture);
    }
    return picture.present ? &picture : nullptr;
}

void CKeyPictures::Look(const CString& path, int keySize, Picture& picture)
{
    WIN32_FILE_ATTRIBUTE_DATA found;
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &found))
    {
        if (picture.present)
            ++m_generation;
        picture.present = false;
        picture.stretched.reset();
        picture.keySize = keySize;
        return;
    }
    const ULONGLONG size = (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    if (!picture.present || CompareFileTime(&picture.written, &found.ftLastWriteTime) != 0 || picture.size != size ||
        picture.keySize != keySize)
    {
        picture.stretched = Stretched(path, keySize);
        picture.present = true;
        picture.written = found.ftLastWriteTime;
        picture.size = size;
        picture.keySize = keySize;
        ++m_generation;
    }
}
