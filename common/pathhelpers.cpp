#include "pathhelpers.h"

#include <shlwapi.h>

namespace {

CString& TrimPath(CString& path)
{
    return path.Trim();
}

CString& UnquotePath(CString& path)
{
    const int length = path.GetLength();
    if (length > 0 && path[0] == L'"' && path[length - 1] == L'"')
        path = length == 1 ? CString() : path.Mid(1, length - 2);
    return path;
}

CString& ExpandPathEnvironment(CString& path)
{
    const CString source = path;
    const DWORD length = static_cast<DWORD>(source.GetLength());
    CString expanded;
    DWORD size = ExpandEnvironmentStringsW(source, expanded.GetBuffer(static_cast<int>(length + 1)), length + 1);
    if (size > length + 1)
        size = ExpandEnvironmentStringsW(source, expanded.GetBuffer(static_cast<int>(size + 1)), size + 1);
    if (size == 0)
        return path;
    expanded.ReleaseBuffer();
    path = expanded;
    return path;
}

CString& CanonicalizePath(CString& path)
{
    if (path.IsEmpty() || path.Find(L"\\.") < 0)
        return path;
    wchar_t canonical[MAX_PATH];
    if (PathCanonicalizeW(canonical, path))
        path = canonical;
    return path;
}

bool IsAsciiLetter(wchar_t ch)
{
    return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z');
}

CString& StripLongPathPrefix(CString& path)
{
    const int length = path.GetLength();
    if (length < 6 || wcsncmp(path, L"\\\\?\\", 4) != 0)
        return path;
    if (IsAsciiLetter(path[4]) && path[5] == L':')
        path.Delete(0, 4);
    else if (length >= 8 && _wcsnicmp(path.GetString() + 4, L"UNC\\", 4) == 0)
        path.Delete(2, 6);
    return path;
}

// For the shell calls that rewrite a path in its own buffer, never lengthening it.
template <typename ShellCall>
void InPlace(CString& path, ShellCall call)
{
    call(path.GetBuffer());
    path.ReleaseBuffer();
}

}  // namespace

CString& CleanPath(CString& path, unsigned flags)
{
    if (flags & CLEANPATH_REMOVE_ARGS)
    {
        if (flags & CLEANPATH_TRIM)
            path.TrimLeft();
        InPlace(path, PathRemoveArgsW);
    }
    if (flags & CLEANPATH_ICON_LOCATION)
        InPlace(path, PathParseIconLocationW);
    if (flags & CLEANPATH_TRIM)
        TrimPath(path);
    if (flags & CLEANPATH_UNQUOTE)
    {
        UnquotePath(path);
        if (flags & CLEANPATH_TRIM_QUOTED)
            TrimPath(path);
    }
    if (flags & CLEANPATH_EXPAND_ENV)
        ExpandPathEnvironment(path);
    if (flags & CLEANPATH_CANONICALIZE)
        CanonicalizePath(path);
    if (flags & CLEANPATH_STRIP_LONG_PREFIX)
        StripLongPathPrefix(path);
    if (flags & CLEANPATH_BACKSLASHES)
        path.Replace(L'/', L'\\');
    if (flags & CLEANPATH_MAKE_PRETTY)
        InPlace(path, PathMakePrettyW);
    return path;
}

CString GetPathFolder(const CString& path)
{
    const wchar_t* name = PathFindFileNameW(path);
    CString folder = name ? path.Left(static_cast<int>(name - path.GetString())) : path;
    return CleanPath(folder, CLEANPATH_STANDARD);
}

CString GetPathTitle(const CString& path)
{
    const wchar_t* name = PathFindFileNameW(path);
    const wchar_t* extension = PathFindExtensionW(path);
    if (!name || !extension || extension < name)
        return CString();
    return CString(name, static_cast<int>(extension - name));
}

CString GetPathExtension(const CString& path)
{
    const wchar_t* extension = PathFindExtensionW(path);
    if (!extension)
        return CString();
    if (*extension == L'.')
        ++extension;
    return CString(extension);
}
