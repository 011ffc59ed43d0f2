#pragma once
// Loading the programs' XML files by their wide paths, so that a program folder whose name the ANSI
// code page cannot spell still works, and refusing files no settings or key file can be before the
// parser, which recurses once per level of nesting, ever sees them.
#include <windows.h>
#include <string>
#include <tinyxml.h>

// The deepest nesting either file format needs is three levels (root, group or settings element,
// entry); a hand-edited file gets plenty of room beyond that.
inline constexpr int kMaxXmlNesting = 16;
// Far beyond any real settings or key file.
inline constexpr size_t kMaxXmlFileBytes = 4 * 1024 * 1024;

// Reads the whole file: ERROR_SUCCESS, ERROR_FILE_TOO_LARGE beyond kMaxXmlFileBytes, or the
// system's error code of the open or read that failed (ERROR_FILE_NOT_FOUND or
// ERROR_PATH_NOT_FOUND when there is no such file).
DWORD ReadWholeFile(const std::wstring& path, std::string& bytes);

// How many elements the deepest one lies in, itself included ("<a><b/></a>" gives 2), counted
// without parsing: comments, CDATA sections and quoted attribute values are passed over, and
// anything in doubt counts as one level more, never less.
int XmlNestingDepth(const std::string& text);

// Parses text into document with TinyXML, line ends normalised as its LoadFile does. False, and
// nothing parsed, when the text nests deeper than kMaxXmlNesting; false when it is not well-formed.
bool ParseXmlText(TiXmlDocument& document, std::string text, TiXmlEncoding encoding);

// ReadWholeFile, then ParseXmlText.
bool LoadXmlFile(TiXmlDocument& document, const std::wstring& path, TiXmlEncoding encoding);
