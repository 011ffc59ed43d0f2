#pragma once
// A program folder of the test's own whose key pictures ("Background\\BK.png", "BKHot.png") the
// test writes, replaces and removes; the program folder points at it while it lives.
#include "cstring.h"
#include "programfolder.h"

#include <windows.h>
#include <gdiplus.h>

#include <cstdio>
#include <cwchar>
#include <vector>

class PictureFolder
{
public:
    PictureFolder()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // One folder per process: ctest runs the tests that use it side by side.
        CString name;
        name.Format(L"korv-keypictures-%lu\\", GetCurrentProcessId());
        m_folder = CString(temp) + name;
        CreateDirectoryW(m_folder, nullptr);
        CreateDirectoryW(m_folder + L"Background", nullptr);
        g_strExeFolder = m_folder;
    }
    ~PictureFolder()
    {
        Remove(L"BK.png");
        Remove(L"BKHot.png");
        RemoveDirectoryW(m_folder + L"Background");
        RemoveDirectoryW(m_folder);
        g_strExeFolder.Empty();
    }
    // A square picture of one colour.
    bool Write(const wchar_t* name, Gdiplus::ARGB colour, int size)
    {
        Gdiplus::Bitmap picture(size, size, PixelFormat32bppARGB);
        Gdiplus::Graphics(&picture).Clear(Gdiplus::Color(colour));
        const CLSID png = PngEncoder();
        return picture.Save(Path(name), &png, nullptr) == Gdiplus::Ok;
    }
    bool WriteText(const wchar_t* name)
    {
        FILE* file = _wfopen(Path(name), L"wb");
        if (!file)
            return false;
        std::fputs("no picture", file);
        return std::fclose(file) == 0;
    }
    void Remove(const wchar_t* name) { DeleteFileW(Path(name)); }

private:
    CString Path(const wchar_t* name) const { return m_folder + L"Background\\" + name; }
    static CLSID PngEncoder()
    {
        UINT count = 0, bytes = 0;
        Gdiplus::GetImageEncodersSize(&count, &bytes);
        std::vector<BYTE> buffer(bytes);
        auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
        Gdiplus::GetImageEncoders(count, bytes, codecs);
        for (UINT i = 0; i < count; ++i)
            if (std::wcscmp(codecs[i].MimeType, L"image/png") == 0)
                return codecs[i].Clsid;
        return CLSID{};
    }

    CString m_folder;
};
