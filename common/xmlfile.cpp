#include "xmlfile.h"
#include "filehandle.h"

#include <algorithm>

namespace
{
// The position just past the first occurrence of end at or after from, or the text's end.
size_t PastNext(const std::string& text, size_t from, const char* end)
{
    const size_t found = text.find(end, from);
    return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(end);
}

// CRLF and lone CR become LF, as TinyXML's LoadFile has them before it parses.
std::string NormalisedLineEnds(const std::string& text)
{
    std::string normalised;
    normalised.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\r')
            normalised += text[i];
        else
        {
            normalised += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        }
    }
    return normalised;
}
}  // namespace

DWORD ReadWholeFile(const std::wstring& path, std::string& bytes)
{
    FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.IsOpen() || !GetFileSizeEx(file.Get(), &size))
        return GetLastError();
    if (size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > kMaxXmlFileBytes)
        return ERROR_FILE_TOO_LARGE;
    bytes.assign(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size())
    {
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr))
            return GetLastError();
        // The file became shorter while it was read: what was read is not the whole file.
        if (read == 0)
            return ERROR_HANDLE_EOF;
        done += read;
    }
    return ERROR_SUCCESS;
}

int XmlNestingDepth(const std::string& text)
{
    int depth = 0, deepest = 0;
    size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos)
    {
        if (text.compare(i, 4, "<!--") == 0)
            i = PastNext(text, i + 4, "-->");
        else if (text.compare(i, 9, "<![CDATA[") == 0)
            i = PastNext(text, i + 9, "]]>");
        else if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0)
            // The parser ends a declaration or an unknown node at the first '>' at the latest.
            i = PastNext(text, i + 2, ">");
        else if (text.compare(i, 2, "</") == 0)
        {
            depth = std::max(depth - 1, 0);
            i = PastNext(text, i + 2, ">");
        }
        else
        {
            // A start tag: quoted values may hold '>' and '/'; "/>" ends an empty element.
            char quote = 0, previous = 0;
            for (++i; i < text.size(); ++i)
            {
                const char c = text[i];
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '>')
                    break;
                previous = c;
            }
            deepest = std::max(deepest, depth + 1);
            if (previous != '/')
                ++depth;
            ++i;
        }
    }
    return deepest;
}

bool ParseXmlText(TiXmlDocument& document, std::string text, TiXmlEncoding encoding)
{
    if (XmlNestingDepth(text) > kMaxXmlNesting)
        return false;
    // The parser stops at a zero byte, as it does for a loaded file.
    document.Parse(NormalisedLineEnds(text).c_str(), nullptr, encoding);
    return !document.Error();
}

bool LoadXmlFile(TiXmlDocument& document, const std::wstring& path, TiXmlEncoding encoding)
{
    std::string bytes;
    return ReadWholeFile(path, bytes) == ERROR_SUCCESS && ParseXmlText(document, std::move(bytes), encoding);
}
