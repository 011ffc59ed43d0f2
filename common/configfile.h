#pragma once
// "Config.xml" as both programs read and write it: the document frame, numbers and texts in their
// stored forms, loading, and a save that never leaves a half-written file.
#include "cstring.h"
#include <string>
#include <tinyxml.h>

// What loading a settings file found. Only a file that is there and could not be opened can still
// hold settings nobody has seen: no save may replace it.
enum class SettingsFileState
{
    Read,        // its settings element is there
    Missing,     // there is no file: a first start
    CannotOpen,  // it is there but cannot be read now (held open by another program, access denied)
    Unreadable,  // it was read but is no settings file: not well-formed, nested too deep, too large,
                 // or without a settings element
};

struct SettingsFile
{
    SettingsFileState state;
    DWORD error;             // the system's reason when the file cannot be opened, else ERROR_SUCCESS
    TiXmlElement* settings;  // the settings element when it was read, else null
};

// Loads path as 8-bit text, where every byte of a value stays one byte of OEM text and is never
// taken as part of a UTF-8 sequence, and finds its settings element: the first child element of
// the document's first element, whatever their names (comments before either are skipped). A file
// saved as UTF-8 with a byte-order mark or as UTF-16 is converted to OEM text first.
SettingsFile LoadSettingsFile(TiXmlDocument& document, const std::wstring& path);

// Fills an empty document with the declaration (version only), the root "KRV" and the settings
// element called name, whose first child is the comment " Settings for <name> ". Returns the
// settings element.
TiXmlElement& StartConfigDocument(TiXmlDocument& document, const std::string& name);

// Appends a new element called name to parent and returns it.
TiXmlElement& AddElement(TiXmlNode& parent, const char* name);
// The child element of parent called name; a missing one reads as an element without attributes,
// so that every value of a group the file lacks takes its value for a missing attribute.
const TiXmlElement& ChildOrEmpty(const TiXmlElement& parent, const char* name);

// Sets "Version" to "major.minor" of the product version of the executable at exePath; leaves the
// element as it is when that file carries no readable version.
void SetVersionAttribute(TiXmlElement& element, const wchar_t* exePath);

// Integers are written with "%d" and read as atoi reads them (an out-of-range number is clamped);
// a missing attribute reads as valueIfMissing. "Keys.xml" stores its numbers the same way.
int GetIntAttribute(const TiXmlElement& element, const char* name, int valueIfMissing = 0);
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
// file that replaces path only once it is complete (ReplaceFileContents). Returns ERROR_SUCCESS,
// or the system's error code with path unchanged: also when path is there but cannot be opened,
// since it may hold settings this save never saw, and when it is read-only. A file at path that is
// read but is no settings file is first copied beside it, as "<name> (unreadable).<extension>"
// (numbered when that is taken), so the save never destroys it.
DWORD SaveConfigDocument(const TiXmlDocument& document, const std::wstring& path);
