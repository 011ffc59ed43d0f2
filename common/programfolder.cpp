#include "programfolder.h"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>
#include <memory>

CString g_strExeFolder;

namespace {

struct ComRelease
{
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComRelease>;

}  // namespace

CString ExecutablePath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

CString& GetExeFolder(bool forwardSlashes)
{
    if (g_strExeFolder == L"")
    {
        const CString path = ExecutablePath();
        g_strExeFolder = path.Left(path.ReverseFind(L'\\') + 1);
    }
    if (forwardSlashes)
        g_strExeFolder.Replace(L'\\', L'/');
    else
        g_strExeFolder.Replace(L'/', L'\\');
    return g_strExeFolder;
}

BOOL SetAutoStart(BOOL create)
{
    const CString exePath = ExecutablePath();
    return WriteStartupShortcut(create, exePath, exePath, GetExeFolder(true));
}

BOOL WriteStartupShortcut(BOOL create, const CString& targetPath, const CString& exeName,
                          const CString& workingFolder)
{
    wchar_t startupFolder[MAX_PATH];
    if (!SHGetSpecialFolderPathW(nullptr, startupFolder, CSIDL_STARTUP, FALSE))
        return FALSE;

    // The shell gives the title with or without its extension, as the user chose to show them.
    wchar_t title[MAX_PATH];
    if (GetFileTitleW(exeName, title, MAX_PATH) != 0)
        return FALSE;
    CString linkName = title;
    const int dot = linkName.Find(L'.');
    if (dot >= 0)
        linkName = linkName.Left(dot);
    const CString linkPath = CString(startupFolder) + L"\\" + linkName + L".lnk";
    if (linkPath.GetLength() >= MAX_PATH)
        return FALSE;

    if (!create)
        return DeleteFileW(linkPath);

    IShellLinkW* rawLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&rawLink))))
        return FALSE;
    const ComPtr<IShellLinkW> link(rawLink);
    link->SetWorkingDirectory(workingFolder);
    link->SetPath(targetPath);
    link->SetDescription(L"Korvane");

    IPersistFile* rawFile = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile))))
        return FALSE;
    const ComPtr<IPersistFile> file(rawFile);
    return SUCCEEDED(file->Save(linkPath, TRUE));
}
