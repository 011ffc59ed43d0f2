#pragma once
// "Config.xml" as both programs read and write it: the document frame, numbers and texts in their
// stored forms, loading, and a save that never leaves a half-written file.
#include "cstring.h"
#include <string>
#include <tinyxml.h>

// Loads path as 8-bit text, where every byte of a value stays one byte of OEM text and is never
// taken as part of a UTF-8 sequence, and returns its settings element: the first child element of
// the document's first element, whatever their names (comments before either are skipped). A file
// saved as UTF-8 with a byte-order mark or as UTF-16 is converted to OEM text first. Null when the
// file is missing, unreadable, not well-formed or nested too deep, or has no such element.
TiXmlElement* LoadSettingsElement(TiXmlDocument& document, const std::wstring& path);

// Fills an empty document with the declaration (version only), the root "KRV" and the settings
// element called name, whose first child is the comment " Settings for <name> ". Returns the
// settings element.
TiXmlElement& StartConfigDocument(TiXmlDocument& document, const std::string& name);

// Appends a new element called name to parent and returns it.
TiXmlElement& AddElement(TiXmlNode& parent, const char* name);

// Sets "Version" to "major.minor" of the product version of the executable at exePath; leaves the
// element as it is when that file carries no readable version.
void SetVersionAttribute(TiXmlElement& element, const wchar_t* exePath);

// Integers are written with "%d" and read as atoi reads them (an out-of-range number is clamped);
// a missing attribute reads as 0. "Keys.xml" stores its numbers the same way.
int GetIntAttribute(const TiXmlElement& element, const char* name);
void SetIntAttribute(TiXmlElement& element, const char* name, int value);

// Texts are stored in the system's OEM code page, at most 254 bytes: a longer one is stored empty
// and a character the code page lacks becomes its default character. A missing text reads as empty.
CString GetTextAttribute(const TiXmlElement& element, const char* name);
// As GetTextAttribute, but a stored text that is the OEM form of textInForce reads as textInForce
// itself: a text with characters the code page lacks (a program folder whose name it cannot spell)
// comes back whole from its own save.
CString GetTextAttributeOrInForce(const TiXmlElement& element, const char* name, const CString& textInForce);
void SetTextAttribute(TiXmlElement& element, const char* name, const CString& text);

// Writes the document to path in TinyXML's printed form with CRLF line ends, through a temporary
// file that replaces path only once it is complete. False, with path unchanged, when that fails.
// A file at path that cannot be read as settings is first copied beside it, as
// "<name> (unreadable).<extension>" (numbered when that is taken), so the save never destroys it.
bool SaveConfigDocument(const TiXmlDocument& document, const std::wstring& path);
