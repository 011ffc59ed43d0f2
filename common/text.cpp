#include "text.h"
#include <windows.h>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>

void SplitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces)
{
    pieces.clear();
    size_t position = 0;
    for (size_t found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, position))
    {
        pieces.push_back(text.substr(position, found - position));
        position = found + delimiter.size();
    }
    pieces.push_back(text.substr(position));
}

int ReadDecimal(const char* text)
{
    return static_cast<int>(std::clamp<long long>(std::strtoll(text, nullptr, 10), INT_MIN, INT_MAX));
}

namespace
{
constexpr char32_t kHighSurrogateFirst = 0xD800, kHighSurrogateLast = 0xDBFF;
constexpr char32_t kLowSurrogateFirst = 0xDC00, kLowSurrogateLast = 0xDFFF;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

int SequenceLength(unsigned char lead)
{
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    if (lead < 0xFC) return 5;
    return 6;
}

[[noreturn]] void Fail() { throw std::runtime_error("La falla!"); }
}

bool IsLegalUtf8(const unsigned char* source, int length)
{
    if (length < 1 || length > 4)
        return false;
    const unsigned char lead = source[0];
    if ((lead >= 0x80 && lead <= 0xC1) || lead >= 0xF5)
        return false;
    if (length != SequenceLength(lead))
        return false;
    for (int i = 1; i < length; ++i)
        if (source[i] < 0x80 || source[i] > 0xBF)
            return false;
    if (length >= 2)
    {
        const unsigned char second = source[1];
        if (lead == 0xE0 && second < 0xA0) return false;
        if (lead == 0xED && second > 0x9F) return false;
        if (lead == 0xF0 && second < 0x90) return false;
        if (lead == 0xF4 && second > 0x8F) return false;
    }
    return true;
}

int ConvertUtf16ToUtf8(const wchar_t** sourceStart, const wchar_t* sourceEnd,
                       unsigned char** targetStart, unsigned char* targetEnd)
{
    const wchar_t* source = *sourceStart;
    unsigned char* target = *targetStart;
    int result = conversionOK;
    while (source < sourceEnd)
    {
        const wchar_t* characterStart = source;
        char32_t ch = static_cast<char16_t>(*source++);
        if (ch >= kHighSurrogateFirst && ch <= kHighSurrogateLast)
        {
            if (source >= sourceEnd) { source = characterStart; result = sourceExhausted; break; }
            const char32_t low = static_cast<char16_t>(*source);
            if (low < kLowSurrogateFirst || low > kLowSurrogateLast) { source = characterStart; result = sourceIllegal; break; }
            ++source;
            ch = ((ch - kHighSurrogateFirst) << 10) + (low - kLowSurrogateFirst) + 0x10000;
        }
        else if (ch >= kLowSurrogateFirst && ch <= kLowSurrogateLast)
        {
            source = characterStart;
            result = sourceIllegal;
            break;
        }
        const int bytes = ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4;
        if (targetEnd - target < bytes) { source = characterStart; result = targetExhausted; break; }
        static constexpr unsigned char kLeadMarks[] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
        for (int i = bytes - 1; i > 0; --i)
        {
            target[i] = static_cast<unsigned char>(0x80 | (ch & 0x3F));
            ch >>= 6;
        }
        target[0] = static_cast<unsigned char>(ch | kLeadMarks[bytes]);
        target += bytes;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

int ConvertUtf8ToUtf16(const unsigned char** sourceStart, const unsigned char* sourceEnd,
                       wchar_t** targetStart, wchar_t* targetEnd)
{
    const unsigned char* source = *sourceStart;
    wchar_t* target = *targetStart;
    int result = conversionOK;
    while (source < sourceEnd)
    {
        const int length = SequenceLength(*source);
        if (sourceEnd - source < length) { result = sourceExhausted; break; }
        if (!IsLegalUtf8(source, length)) { result = sourceIllegal; break; }
        static constexpr unsigned char kLeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t ch = source[0] & kLeadMasks[length];
        for (int i = 1; i < length; ++i)
            ch = (ch << 6) | (source[i] & 0x3F);
        if (ch > kMaxCodePoint || (ch >= kHighSurrogateFirst && ch <= kLowSurrogateLast)) { result = sourceIllegal; break; }
        if (ch <= 0xFFFF)
        {
            if (target >= targetEnd) { result = targetExhausted; break; }
            *target++ = static_cast<wchar_t>(ch);
        }
        else
        {
            if (targetEnd - target < 2) { result = targetExhausted; break; }
            ch -= 0x10000;
            *target++ = static_cast<wchar_t>(kHighSurrogateFirst + (ch >> 10));
            *target++ = static_cast<wchar_t>(kLowSurrogateFirst + (ch & 0x3FF));
        }
        source += length;
    }
    *sourceStart = source;
    *targetStart = target;
    return result;
}

std::wstring Utf8ToWide(const std::string& text)
{
    std::wstring buffer(text.size() + 1, L'\0');
    auto source = reinterpret_cast<const unsigned char*>(text.data());
    wchar_t* target = buffer.data();
    if (ConvertUtf8ToUtf16(&source, source + text.size(), &target, buffer.data() + text.size()) != conversionOK)
        Fail();
    buffer.resize(static_cast<size_t>(target - buffer.data()));
    return buffer;
}

std::string WideToUtf8(const std::wstring& text)
{
    std::string buffer(3 * text.size() + 1, '\0');
    const wchar_t* source = text.data();
    auto target = reinterpret_cast<unsigned char*>(buffer.data());
    auto targetEnd = target + buffer.size();
    if (ConvertUtf16ToUtf8(&source, source + text.size(), &target, targetEnd) != conversionOK)
        Fail();
    buffer.resize(static_cast<size_t>(target - reinterpret_cast<unsigned char*>(buffer.data())));
    return buffer;
}
