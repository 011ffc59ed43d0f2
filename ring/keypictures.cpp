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

const CKeyPictures::Picture* CKeyPictures::Find(const CString& path, int keySize)
{
    WIN32_FILE_ATTRIBUTE_DATA found;
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &found))
    {
        m_pictures.erase(path.str());
        return nullptr;
    }
    const ULONGLONG size = (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    Picture& picture = m_pictures[path.str()];
    if (CompareFileTime(&picture.written, &found.ftLastWriteTime) != 0 || picture.size != size ||
        picture.keySize != keySize)
    {
        picture.stretched = Stretched(path, keySize);
        picture.written = found.ftLastWriteTime;
        picture.size = size;
        picture.keySize = keySize;
    }
    return &picture;
}
