#pragma once
// Reads the key file ("Keys.xml") into the process-wide key table. The root element holds groups;
// a group's "Action" children are key strings or links by the group's "Type", its "Key" children
// are the keys of the ring. Both readers load the file themselves, by its wide path, and change
// nothing when it cannot be loaded (nested too deep among the reasons) or has no root element.
#include <string>

// Fills the table's actions and action types.
void ReadActions(const std::wstring& path);

// Replaces the table's captions and key strings with the file's keys, binds them to the actions
// read before, and resets the table.
void ReadKeys(const std::wstring& path);
