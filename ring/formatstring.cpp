#include "formatstring.h"

#include <shlwapi.h>
#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>

const FORMATARG g_noneFormatArg;
CFormatStringAllocator g_formatStringAllocator;
CFormatStringOutA g_formatStringOutA;
CFormatStringOutW g_formatStringOutW;

FORMATARG::FORMATARG(double v) : value(std::bit_cast<UINT64>(v)), type(FORMATARG_DOUBLE) {}

namespace {

constexpr int WORK_CHARS = 256;

bool IsHighSurrogate(wchar_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }
bool IsLowSurrogate(wchar_t ch) { return ch >= 0xDC00 && ch <= 0xDFFF; }

INT32 Low32(const FORMATARG& arg) { return static_cast<INT32>(static_cast<UINT32>(arg.value)); }

template <typename T>
const T* PointerOf(const FORMATARG& arg) { return reinterpret_cast<const T*>(static_cast<UINT_PTR>(arg.value)); }

const FORMATARG& ArgumentAt(const FORMATARG* const* args, long index)
{
    if (index < 0 || index >= FORMATARG_MAX || !args[index])
        return g_noneFormatArg;
    return *args[index];
}

// "*n" names argument n, whose low 32 bits are the number; text points just after the '*'.
INT32 ReferencedValue(const FORMATARG* const* args, const wchar_t* text, wchar_t** end = nullptr)
{
    return Low32(ArgumentAt(args, wcstol(text, end, 10)));
}

// A value's text: either wide characters in the work buffer, a wide text owned by the caller,
// or a narrow text still to be converted.
struct ValueText
{
    const wchar_t* wide = L"";
    const char* narrow = nullptr;
    UINT codePage = 0;

    int Length() const
    {
        return narrow ? ConvertNarrowText(nullptr, narrow, 0, codePage) : static_cast<int>(wcslen(wide));
    }
    int CopyTo(wchar_t* dest, int capacity) const
    {
        return narrow ? ConvertNarrowText(dest, narrow, capacity, codePage) : CopyWideText(capacity, dest, wide);
    }
};

// The printf width rule: a positive alignment becomes the width (at most 255) and is used up by it.
int TakeWidth(long long& alignment)
{
    if (alignment <= 0)
        return -1;
    const int width = static_cast<int>(std::min<long long>(alignment, WORK_CHARS - 1));
    alignment -= width;
    return width;
}

void FormatInteger(const FORMATARG& arg, const wchar_t* spec, long long& alignment, wchar_t (&work)[WORK_CHARS])
{
    const bool is64 = arg.type == FORMATARG_INT64 || arg.type == FORMATARG_UINT64;
    const wchar_t letter = spec[0];
    const wchar_t* modifiers = spec + 1;
    switch (letter)
    {
    case L'd':
    case L'u':
    case L'x':
    case L'X':
    {
        const int width = TakeWidth(alignment);
        const bool explicitSign = letter == L'd' && *modifiers == L'+';
        if (explicitSign)
            ++modifiers;
        const bool zeroPad = width >= 0 && *modifiers == L'0';
        wchar_t printfFormat[16];
        PrintWideText(printfFormat, 16, L"%%%ls%ls%ls%ls%lc", explicitSign ? L"+" : L"", zeroPad ? L"0" : L"",
                      width >= 0 ? L"*" : L"", is64 ? L"I64" : L"", letter);
        if (is64 && width >= 0)
            PrintWideText(work, WORK_CHARS, printfFormat, width, arg.value);
        else if (is64)
            PrintWideText(work, WORK_CHARS, printfFormat, arg.value);
        else if (width >= 0)
            PrintWideText(work, WORK_CHARS, printfFormat, width, static_cast<UINT32>(arg.value));
        else
            PrintWideText(work, WORK_CHARS, printfFormat, static_cast<UINT32>(arg.value));
        break;
    }
    case L'c':
        work[0] = static_cast<wchar_t>(arg.value & 0xFFFF);
        work[1] = 0;
        break;
    case L'f':
    case L'k':
    {
        LONGLONG size = static_cast<LONGLONG>(arg.value);
        if (arg.type == FORMATARG_INT32)
            size = Low32(arg);
        else if (arg.type == FORMATARG_UINT32)
            size = static_cast<UINT32>(arg.value);
        const bool ok = letter == L'f' ? StrFormatByteSizeW(size, work, WORK_CHARS) != nullptr
                                       : StrFormatKBSizeW(size, work, WORK_CHARS) != nullptr;
        if (!ok)
            work[0] = 0;
        break;
    }
    case L'n':
    {
        static const wchar_t* const printfForms[] = {L"%d", L"%u", L"%I64d", L"%I64u"};
        wchar_t number[WORK_CHARS];
        const wchar_t* form = printfForms[arg.type - FORMATARG_INT32];
        if (is64)
            PrintWideText(number, WORK_CHARS, form, arg.value);
        else
            PrintWideText(number, WORK_CHARS, form, static_cast<UINT32>(arg.value));
        NUMBERFMTW numberFormat;
        wchar_t decimalSeparator[FORMAT_SEPARATOR_CHARS];
        wchar_t thousandSeparator[FORMAT_SEPARATOR_CHARS];
        FillNumberFormat(0, numberFormat, decimalSeparator, thousandSeparator);
        if (!GetNumberFormatW(LOCALE_USER_DEFAULT, 0, number, &numberFormat, work, WORK_CHARS))
            work[0] = 0;
        break;
    }
    case L't':
    {
        const int digits = *modifiers >= L'1' && *modifiers <= L'6' ? *modifiers - L'0' : 6;
        if (!StrFromTimeIntervalW(work, WORK_CHARS, static_cast<UINT32>(arg.value), digits))
            work[0] = 0;
        break;
    }
    default:
        break;
    }
}

void FormatDouble(const FORMATARG& arg, const FORMATARG* const* args, const wchar_t* spec, long long& alignment,
                  wchar_t (&work)[WORK_CHARS])
{
    const double value = std::bit_cast<double>(arg.value);
    const wchar_t letter = spec[0];
    const wchar_t* modifiers = spec + 1;
    bool hasPrecision = true;
    int precision = 0;
    if (*modifiers == L'*')
        precision = ReferencedValue(args, modifiers + 1);
    else if (iswdigit(*modifiers))
        precision = static_cast<int>(wcstol(modifiers, nullptr, 10));
    else
        hasPrecision = false;

    switch (letter)
    {
    case L'e':
    case L'E':
    case L'f':
    case L'g':
    case L'G':
    {
        const int width = TakeWidth(alignment);
        wchar_t printfFormat[8];
        PrintWideText(printfFormat, 8, L"%%%ls%ls%lc", width >= 0 ? L"*" : L"", hasPrecision ? L".*" : L"", letter);
        if (width >= 0 && hasPrecision)
            PrintWideText(work, WORK_CHARS, printfFormat, width, precision, value);
        else if (width >= 0)
            PrintWideText(work, WORK_CHARS, printfFormat, width, value);
        else if (hasPrecision)
            PrintWideText(work, WORK_CHARS, printfFormat, precision, value);
        else
            PrintWideText(work, WORK_CHARS, printfFormat, value);
        break;
    }
    case L'$':
    case L'n':
    {
        wchar_t number[WORK_CHARS];
        PrintWideText(number, WORK_CHARS, L"%f", value);
        int written;
        if (letter == L'$')
        {
            written = GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, number, nullptr, work, WORK_CHARS);
        }
        else if (hasPrecision)
        {
            NUMBERFMTW numberFormat;
            wchar_t decimalSeparator[FORMAT_SEPARATOR_CHARS];
            wchar_t thousandSeparator[FORMAT_SEPARATOR_CHARS];
            FillNumberFormat(static_cast<UINT>(precision), numberFormat, decimalSeparator, thousandSeparator);
            written = GetNumberFormatW(LOCALE_USER_DEFAULT, 0, number, &numberFormat, work, WORK_CHARS);
        }
        else
        {
            written = GetNumberFormatW(LOCALE_USER_DEFAULT, 0, number, nullptr, work, WORK_CHARS);
        }
        if (!written)
            work[0] = 0;
        break;
    }
    default:
        break;
    }
}

void FormatTime(const SYSTEMTIME* given, const wchar_t* spec, wchar_t (&work)[WORK_CHARS])
{
    if (!given)
        return;
    SYSTEMTIME time = *given;
    const wchar_t letter = spec[0];
    const wchar_t* picture = spec + 1;
    if (*picture == L'l')
    {
        const SYSTEMTIME utc = time;
        if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &time))
            return;
        ++picture;
    }
    else if (*picture == L'f')
    {
        FILETIME fileTime, localFileTime;
        if (!SystemTimeToFileTime(&time, &fileTime) || !FileTimeToLocalFileTime(&fileTime, &localFileTime) ||
            !FileTimeToSystemTime(&localFileTime, &time))
            return;
        ++picture;
    }
    const wchar_t* pictureOrNull = *picture ? picture : nullptr;
    int written = 0;
    switch (letter)
    {
    case L'd':
    case L'D':
        written = GetDateFormatW(LOCALE_USER_DEFAULT, pictureOrNull ? 0 : (letter == L'd' ? DATE_SHORTDATE : DATE_LONGDATE),
                                 &time, pictureOrNull, work, WORK_CHARS);
        break;
    case L't':
    case L'T':
        written = GetTimeFormatW(LOCALE_USER_DEFAULT, pictureOrNull || letter == L'T' ? 0 : TIME_NOSECONDS,
                                 &time, pictureOrNull, work, WORK_CHARS);
        break;
    default:
        break;
    }
    if (!written)
        work[0] = 0;
}

// The text of one value; spec is the format text (its letter first, never empty), or null for the
// type's default.
ValueText FormatValue(const FORMATARG& arg, const FORMATARG* const* args, const wchar_t* spec, long long& alignment,
                      wchar_t (&work)[WORK_CHARS])
{
    work[0] = 0;
    ValueText text;
    text.wide = work;
    switch (arg.type)
    {
    case FORMATARG_INT32:
    case FORMATARG_INT64:
        FormatInteger(arg, spec ? spec : L"d", alignment, work);
        break;
    case FORMATARG_UINT32:
    case FORMATARG_UINT64:
        FormatInteger(arg, spec ? spec : L"u", alignment, work);
        break;
    case FORMATARG_DOUBLE:
        FormatDouble(arg, args, spec ? spec : L"f", alignment, work);
        break;
    case FORMATARG_NARROW:
        if (const char* narrow = PointerOf<char>(arg))
        {
            text.narrow = narrow;
            if (spec && *spec == L'*')
                text.codePage = static_cast<UINT>(ReferencedValue(args, spec + 1));
            else if (spec)
                text.codePage = static_cast<UINT>(wcstol(spec, nullptr, 10));
        }
        break;
    case FORMATARG_WIDE:
        if (const wchar_t* wide = PointerOf<wchar_t>(arg))
            text.wide = wide;
        break;
    case FORMATARG_TIME:
        FormatTime(PointerOf<SYSTEMTIME>(arg), spec ? spec : L"d", work);
        break;
    default:
        break;
    }
    return text;
}

// Blanks from position up to count more, never past the last character place.
int Pad(wchar_t* buffer, int capacity, int position, long long count)
{
    const long long end = std::min<long long>(position + count, capacity - 1);
    while (position < end)
        buffer[position++] = L' ';
    return position;
}

}  // namespace

int FormatString(wchar_t* buffer, int capacity, const wchar_t* format, const FORMATARG* const* args, int argCount)
{
    if (capacity <= 0)
        return 0;
    if (!format)
        format = L"";
    if (argCount <= 0 || !args)
        return CopyWideText(capacity, buffer, format);

    int position = 0;
    const wchar_t* cursor = format;
    while (*cursor)
    {
        if ((cursor[0] == L'{' && cursor[1] == L'{') || (cursor[0] == L'}' && cursor[1] == L'}'))
        {
            if (position > capacity - 2)
                break;
            buffer[position++] = cursor[0];
            cursor += 2;
            continue;
        }
        if (cursor[0] == L'}')
        {
            ++cursor;
            continue;
        }
        if (cursor[0] != L'{')
        {
            const int units = IsHighSurrogate(cursor[0]) && cursor[1] ? 2 : 1;
            if (position > capacity - 1 - units)
                break;
            for (int i = 0; i < units; ++i)
                buffer[position++] = *cursor++;
            continue;
        }

        const wchar_t* open = cursor + 1;
        const wchar_t* close = wcschr(open, L'}');
        if (!close || close - open >= WORK_CHARS)
            break;
        wchar_t placeholder[WORK_CHARS];
        const size_t placeholderLength = static_cast<size_t>(close - open);
        wmemcpy(placeholder, open, placeholderLength);
        placeholder[placeholderLength] = 0;
        cursor = close + 1;

        wchar_t* next = nullptr;
        const long index = wcstol(placeholder, &next, 10);
        long long alignment = 0;
        if (*next == L',')
        {
            ++next;
            alignment = *next == L'*' ? ReferencedValue(args, next + 1, &next) : wcstol(next, &next, 10);
        }
        // An empty format text (or one that starts with '@') leaves the type's default.
        const wchar_t* spec = nullptr;
        if (*next == L':')
        {
            if (wchar_t* at = wcschr(next + 1, L'@'))
                *at = 0;
            if (next[1])
                spec = next + 1;
        }

        wchar_t work[WORK_CHARS];
        const ValueText text = FormatValue(ArgumentAt(args, index), args, spec, alignment, work);
        const int length = text.Length();

        if (alignment > length)
            position = Pad(buffer, capacity, position, alignment - length);
        if (length > 0 && length >= capacity - position)
            return position + text.CopyTo(buffer + position, capacity - position);
        text.CopyTo(buffer + position, length + 1);
        position += length;
        if (alignment < 0)
            position = Pad(buffer, capacity, position, -alignment - length);
    }
    buffer[position] = 0;
    return position;
}

int CopyWideText(int capacity, wchar_t* dest, const wchar_t* source)
{
    if (capacity <= 0)
        return 0;
    if (!source)
        source = L"";
    const size_t length = wcslen(source);
    size_t count = std::min<size_t>(length, static_cast<size_t>(capacity - 1));
    if (count < length && count > 0 && IsLowSurrogate(source[count]))
        --count;
    wmemcpy(dest, source, count);
    dest[count] = 0;
    return static_cast<int>(count);
}

int PrintWideText(wchar_t* dest, int capacity, const wchar_t* format, ...)
{
    if (capacity <= 0)
        return 0;
    va_list values;
    va_start(values, format);
    int count = _vsnwprintf_s(dest, static_cast<size_t>(capacity), static_cast<size_t>(capacity - 1), format, values);
    va_end(values);
    if (count < 0)
        count = capacity - 1;
    dest[count] = 0;
    return count;
}

int ConvertNarrowText(wchar_t* dest, const char* source, int capacity, UINT codePage)
{
    if (!source)
        source = "";
    const int sourceLength = static_cast<int>(strlen(source));
    if (!dest)
        return MultiByteToWideChar(codePage, 0, source, sourceLength, nullptr, 0);
    if (capacity <= 0)
        return 0;
    if (capacity == 1)
    {
        dest[0] = 0;
        return 0;
    }
    dest[capacity - 2] = 0;
    int count = MultiByteToWideChar(codePage, 0, source, sourceLength, dest, capacity - 1);
    if (count <= 0)
    {
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        {
            dest[0] = 0;
            return 0;
        }
        if (dest[capacity - 2] == 0)
            return capacity - 2;
        count = capacity - 1;
    }
    // A cut conversion may end on the first half of a pair (some systems even report that as
    // success); leave the whole pair out instead.
    if (count == capacity - 1 && IsHighSurrogate(dest[count - 1]))
        --count;
    dest[count] = 0;
    return count;
}

void FillNumberFormat(UINT digits, NUMBERFMTW& format, wchar_t (&decimalSeparator)[FORMAT_SEPARATOR_CHARS],
                      wchar_t (&thousandSeparator)[FORMAT_SEPARATOR_CHARS])
{
    auto readText = [](LCTYPE item, wchar_t* text) {
        if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, FORMAT_SEPARATOR_CHARS))
            text[0] = 0;
    };
    wchar_t number[FORMAT_SEPARATOR_CHARS];
    format.NumDigits = digits;
    readText(LOCALE_SDECIMAL, decimalSeparator);
    readText(LOCALE_STHOUSAND, thousandSeparator);
    format.lpDecimalSep = decimalSeparator;
    format.lpThousandSep = thousandSeparator;
    readText(LOCALE_ILZERO, number);
    format.LeadingZero = static_cast<UINT>(_wtoi(number));
    readText(LOCALE_INEGNUMBER, number);
    format.NegativeOrder = static_cast<UINT>(_wtoi(number));

    wchar_t grouping[FORMAT_SEPARATOR_CHARS];
    readText(LOCALE_SGROUPING, grouping);
    format.Grouping = 0;
    for (const wchar_t* ch = grouping; *ch; ++ch)
    {
        if (*ch >= L'1' && *ch <= L'9')
            format.Grouping = format.Grouping * 10 + static_cast<UINT>(*ch - L'0');
    }
}

bool CFormatStringAllocator::Reallocate(void** buffer, size_t newSize)
{
    if (newSize == 0)
    {
        // realloc would free the block and return null, which is not a failure here.
        free(*buffer);
        *buffer = nullptr;
        return true;
    }
    void* grown = realloc(*buffer, newSize);
    if (!grown)
        free(*buffer);
    *buffer = grown;
    return grown != nullptr;
}

bool CFormatStringOutA::Write(const char* text, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (fputc(static_cast<unsigned char>(text[i]), stdout) == EOF)
            return false;
    }
    return true;
}

bool CFormatStringOutW::Write(const wchar_t* text, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (fputwc(text[i], stdout) == WEOF)
            return false;
    }
    return true;
}
