#include "keypictures.h"

Gdiplus::Image* CKeyPictures::Find(const CString& path)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(path, &found);
    if (search == INVALID_HANDLE_VALUE)
    {
        m_pictures.erase(path.str());
        return nullptr;
    }
    FindClose(search);
    const ULONGLONG size = (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    Picture& picture = m_pictures[path.str()];
    if (!picture.image || CompareFileTime(&picture.written, &found.ftLastWriteTime) != 0 || picture.size != size)
    {
        picture.image = std::make_unique<Gdiplus::Image>(path);
        picture.written = found.ftLastWriteTime;
        picture.size = size;
    }
    return picture.image.get();
}
