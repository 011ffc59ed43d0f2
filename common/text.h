#pragma once
// Splitting of narrow texts and strict conversion between UTF-8 and UTF-16.
#include <string>
#include <vector>

// Cuts text at every occurrence of the whole delimiter; k occurrences always give k + 1 pieces.
void SplitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces);

enum ConversionResult
{
    conversionOK = 0,
    sourceExhausted = 1,  // the source ends inside a character
    targetExhausted = 2,  // the next character does not fit
    sourceIllegal = 3
};

int ConvertUtf16ToUtf8(const wchar_t** sourceStart, const wchar_t* sourceEnd,
                       unsigned char** targetStart, unsigned char* targetEnd);
int ConvertUtf8ToUtf16(const unsigned char** sourceStart, const unsigned char* sourceEnd,
                       wchar_t** targetStart, wchar_t* targetEnd);
bool IsLegalUtf8(const unsigned char* source, int length);

// Reads a decimal number as atoi does (leading blanks, optional sign, digits up to the first other
// character, no digits give 0); a number beyond the int range is clamped instead of undefined.
int ReadDecimal(const char* text);

// Both throw std::runtime_error("La falla!") on malformed input.
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);
