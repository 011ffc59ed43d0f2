#include "configfile.h"
#include "filereplace.h"
#include "fileversioninfo.h"
#include "text.h"
#include <cstdio>

namespace
{
// A converted text with its terminating zero must fit this many bytes.
constexpr int kMaxOemTextBytes = 255;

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

TiXmlElement* LoadSettingsElement(TiXmlDocument& document, const std::string& path)
{
    if (!document.LoadFile(path.c_str(), TIXML_ENCODING_LEGACY))
        return nullptr;
    TiXmlElement* root = document.FirstChildElement();
    return root ? root->FirstChildElement() : nullptr;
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

int GetIntAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    if (!text)
        return 0;
    return ReadDecimal(text);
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

void SetTextAttribute(TiXmlElement& element, const char* name, const CString& text)
{
    element.SetAttribute(name, ToOemText(text).c_str());
}

bool SaveConfigDocument(const TiXmlDocument& document, const std::string& path)
{
    return ReplaceFileContents(CString(path.c_str()).str(), PrintedDocument(document));
}
