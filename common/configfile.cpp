#include "configfile.h"
#include "filereplace.h"
#include "fileversioninfo.h"
#include "text.h"
#include "xmlfile.h"
#include <algorithm>
#include <cstdio>

namespace
{
// A converted text with its terminating zero must fit this many bytes.
constexpr int kMaxOemTextBytes = 255;
// How many copies of unreadable settings files a folder may collect.
constexpr int kMaxKeptFiles = 100;

std::string ToOemText(const CString& text)
{
    const int size = WideCharToMultiByte(CP_OEMCP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0 || size > kMaxOemTextBytes)
        return std::string();
    char buffer[kMaxOemTextBytes];
    if (WideCharToMultiByte(CP_OEMCP, 0, text, -1, buffer, kMaxOemTextBytes, nullptr, nullptr) <= 0)
        return std::string();
    return buffer;
}

CString FromOemText(const std::string& bytes)
{
    if (bytes.empty())
        return CString();
    const int length = MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (length <= 0)
        return CString();
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return CString(text);
}

// A whole text in the OEM code page, without the bound of a stored value.
std::string OemDocumentText(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_OEMCP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(std::max(length, 0)), '\0');
    WideCharToMultiByte(CP_OEMCP, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

std::wstring Utf16Text(const std::string& bytes, size_t start, bool bigEndian)
{
    std::wstring text;
    for (size_t i = start; i + 1 < bytes.size(); i += 2)
    {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

std::wstring Utf8Text(const std::string& bytes, size_t start)
{
    const int size = static_cast<int>(bytes.size() - start);
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + start, size, nullptr, 0);
    std::wstring text(static_cast<size_t>(std::max(length, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data() + start, size, text.data(), length);
    return text;
}

bool StartsWith(const std::string& bytes, const char* prefix)
{
    return bytes.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The file's text in the form the format stores, OEM bytes. An editor may have saved it as UTF-8
// with a byte-order mark, or as UTF-16 (with its mark, or recognised by the '<' it starts with): its
// characters are then converted, and one the OEM code page lacks becomes its default character, as
// it would had the program written it.
std::string SettingsText(const std::string& bytes)
{
    if (StartsWith(bytes, "\xEF\xBB\xBF"))
        return OemDocumentText(Utf8Text(bytes, 3));
    if (StartsWith(bytes, "\xFF\xFE"))
        return OemDocumentText(Utf16Text(bytes, 2, false));
    if (StartsWith(bytes, "\xFE\xFF"))
        return OemDocumentText(Utf16Text(bytes, 2, true));
    if (bytes.size() >= 2 && bytes[0] == '<' && bytes[1] == '\0')
        return OemDocumentText(Utf16Text(bytes, 0, false));
    if (bytes.size() >= 2 && bytes[0] == '\0' && bytes[1] == '<')
        return OemDocumentText(Utf16Text(bytes, 0, true));
    return bytes;
}

// A file that cannot be read as settings is still the user's: before a save replaces it, a copy is
// kept beside it under the first free name "Config (unreadable).xml", "Config (unreadable 2).xml", ...
void KeepUnreadableFile(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    const size_t dot = path.rfind(L'.');
    const bool hasExtension = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
    const std::wstring stem = hasExtension ? path.substr(0, dot) : path;
    const std::wstring extension = hasExtension ? path.substr(dot) : std::wstring();
    for (int number = 1; number <= kMaxKeptFiles; ++number)
    {
        const std::wstring suffix = number == 1 ? L" (unreadable)" : L" (unreadable " + std::to_wstring(number) + L")";
        const std::wstring copy = stem + suffix + extension;
        // Never over an existing file: the copy fails when the name is taken, and the next is tried.
        if (CopyFileW(path.c_str(), copy.c_str(), TRUE))
            return;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return;
    }
}

// What TinyXML's SaveFile prints into a text-mode file: every line feed becomes CRLF. Its printer
// lays elements, attributes, comments and the declaration out exactly as SaveFile does; only mixed
// text and element content, which no settings writer makes, would be spaced differently.
std::string PrintedDocument(const TiXmlDocument& document)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    std::string bytes;
    for (const char c : printer.Str())
    {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}
}  // namespace

SettingsFile LoadSettingsFile(TiXmlDocument& document, const std::wstring& path)
{
    std::string bytes;
    const DWORD error = ReadWholeFile(path, bytes);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return {SettingsFileState::Missing, ERROR_SUCCESS, nullptr};
    if (error != ERROR_SUCCESS && error != ERROR_FILE_TOO_LARGE)
        return {SettingsFileState::CannotOpen, error, nullptr};
    TiXmlElement* root = error == ERROR_SUCCESS && ParseXmlText(document, SettingsText(bytes), TIXML_ENCODING_LEGACY)
                             ? document.FirstChildElement()
                             : nullptr;
    TiXmlElement* settings = root ? root->FirstChildElement() : nullptr;
    return {settings ? SettingsFileState::Read : SettingsFileState::Unreadable, ERROR_SUCCESS, settings};
}

TiXmlElement& AddElement(TiXmlNode& parent, const char* name)
{
    return *parent.LinkEndChild(new TiXmlElement(name))->ToElement();
}

TiXmlElement& StartConfigDocument(TiXmlDocument& document, const std::string& name)
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement& settings = AddElement(AddElement(document, "KRV"), name.c_str());
    settings.LinkEndChild(new TiXmlComment((" Settings for " + name + " ").c_str()));
    return settings;
}

const TiXmlElement& ChildOrEmpty(const TiXmlElement& parent, const char* name)
{
    static const TiXmlElement kEmpty("");
    const TiXmlElement* child = parent.FirstChildElement(name);
    return child ? *child : kEmpty;
}

void SetVersionAttribute(TiXmlElement& element, const wchar_t* exePath)
{
    CFileVersionInfo info;
    if (!info.Create(exePath))
        return;
    const DWORD version = info.m_fixedInfo.dwProductVersionMS;
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d", static_cast<int>(HIWORD(version)), static_cast<int>(LOWORD(version)));
    element.SetAttribute("Version", text);
}

int GetIntAttribute(const TiXmlElement& element, const char* name, int valueIfMissing)
{
    const char* text = element.Attribute(name);
    return text ? ReadDecimal(text) : valueIfMissing;
}

void SetIntAttribute(TiXmlElement& element, const char* name, int value)
{
    element.SetAttribute(name, value);
}

CString GetTextAttribute(const TiXmlElement& element, const char* name)
{
    const char* bytes = element.Attribute(name);
    return bytes ? FromOemText(bytes) : CString();
}

CString GetTextAttributeOrInForce(const TiXmlElement& element, const char* name, const CString& textInForce)
{
    const char* bytes = element.Attribute(name);
    if (bytes && !textInForce.IsEmpty() && ToOemText(textInForce) == bytes)
        return textInForce;
    return GetTextAttribute(element, name);
}

void SetTextAttribute(TiXmlElement& element, const char* name, const CString& text)
{
    element.SetAttribute(name, ToOemText(text).c_str());
}

DWORD SaveConfigDocument(const TiXmlDocument& document, const std::wstring& path)
{
    TiXmlDocument current;
    const SettingsFile file = LoadSettingsFile(current, path);
    if (file.state == SettingsFileState::CannotOpen)
        return file.error;
    return ReplaceFileContents(path, PrintedDocument(document),
                               file.state == SettingsFileState::Unreadable ? KeepUnreadableFile : nullptr);
}
