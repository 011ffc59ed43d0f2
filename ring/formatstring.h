#pragma once
// Formatting into a fixed wide buffer from numbered placeholders {index[,alignment][:format]}.
#include <windows.h>
#include <concepts>
#include <cstddef>

enum FormatArgType : INT32
{
    FORMATARG_NONE = 0,
    FORMATARG_INT32 = 1,
    FORMATARG_UINT32 = 2,
    FORMATARG_INT64 = 3,
    FORMATARG_UINT64 = 4,
    FORMATARG_DOUBLE = 5,
    FORMATARG_NARROW = 6,   // zero-terminated narrow text; the format text names its code page
    FORMATARG_WIDE = 7,     // zero-terminated wide text
    FORMATARG_TIME = 8      // pointer to a SYSTEMTIME
};

// One argument: 64 bits of value (a double fills them, a pointer or 32-bit number sits in the
// low bits) and its type code. The pointed-to texts and times must outlive the call.
struct FORMATARG
{
    UINT64 value = 0;
    INT32 type = FORMATARG_NONE;

    constexpr FORMATARG() = default;
    FORMATARG(int v) : value(static_cast<UINT32>(v)), type(FORMATARG_INT32) {}
    FORMATARG(long v) : FORMATARG(static_cast<int>(v)) {}
    FORMATARG(unsigned int v) : value(v), type(FORMATARG_UINT32) {}
    FORMATARG(unsigned long v) : FORMATARG(static_cast<unsigned int>(v)) {}
    FORMATARG(long long v) : value(static_cast<UINT64>(v)), type(FORMATARG_INT64) {}
    FORMATARG(unsigned long long v) : value(v), type(FORMATARG_UINT64) {}
    FORMATARG(double v);
    FORMATARG(const char* text) : value(reinterpret_cast<UINT_PTR>(text)), type(FORMATARG_NARROW) {}
    FORMATARG(const wchar_t* text) : value(reinterpret_cast<UINT_PTR>(text)), type(FORMATARG_WIDE) {}
    FORMATARG(const SYSTEMTIME* time) : value(reinterpret_cast<UINT_PTR>(time)), type(FORMATARG_TIME) {}
};

// Fills every unused place of an argument list.
extern const FORMATARG g_noneFormatArg;

constexpr int FORMATARG_MAX = 10;

// Writes at most capacity - 1 characters and always terminates; returns the characters written.
// args holds FORMATARG_MAX pointers (unused places point at g_noneFormatArg); argCount is the
// number of leading places in use. With argCount 0 the format is copied as it stands.
int FormatString(wchar_t* buffer, int capacity, const wchar_t* format,
                 const FORMATARG* const* args, int argCount);

// The same with the argument list built from the values given.
template <typename... Values>
    requires(sizeof...(Values) <= FORMATARG_MAX && (std::constructible_from<FORMATARG, const Values&> && ...))
int FormatString(wchar_t* buffer, int capacity, const wchar_t* format, const Values&... values)
{
    const FORMATARG given[sizeof...(Values) + 1] = {FORMATARG(values)..., g_noneFormatArg};
    const FORMATARG* args[FORMATARG_MAX];
    int argCount = 0;
    for (int i = 0; i < FORMATARG_MAX; ++i)
    {
        args[i] = i < static_cast<int>(sizeof...(Values)) ? &given[i] : &g_noneFormatArg;
        if (argCount == i && args[i]->type != FORMATARG_NONE)
            ++argCount;
    }
    return FormatString(buffer, capacity, format, args, argCount);
}

// Copies at most capacity - 1 characters without splitting a surrogate pair; returns the count.
int CopyWideText(int capacity, wchar_t* dest, const wchar_t* source);

// printf into dest; a cut or failed print counts as capacity - 1 characters.
int PrintWideText(wchar_t* dest, int capacity, const wchar_t* format, ...);

// Converts narrow text of the code page; without dest returns the wide length it needs.
int ConvertNarrowText(wchar_t* dest, const char* source, int capacity, UINT codePage);

// The user's number format with the given digit count; the separators go into the two buffers.
constexpr int FORMAT_SEPARATOR_CHARS = 10;
void FillNumberFormat(UINT digits, NUMBERFMTW& format, wchar_t (&decimalSeparator)[FORMAT_SEPARATOR_CHARS],
                      wchar_t (&thousandSeparator)[FORMAT_SEPARATOR_CHARS]);

// Reallocates a heap buffer; on failure frees the old one. Stores the new pointer (null on
// failure) and reports success.
class CFormatStringAllocator
{
public:
    virtual ~CFormatStringAllocator() = default;
    virtual bool Reallocate(void** buffer, size_t newSize);
};

// Writes characters to standard output one at a time; false at the first one that fails.
class CFormatStringOutA
{
public:
    virtual ~CFormatStringOutA() = default;
    virtual bool Write(const char* text, size_t count);
};

class CFormatStringOutW
{
public:
    virtual ~CFormatStringOutW() = default;
    virtual bool Write(const wchar_t* text, size_t count);
};

extern CFormatStringAllocator g_formatStringAllocator;
extern CFormatStringOutA g_formatStringOutA;
extern CFormatStringOutW g_formatStringOutW;
