#include "keyfile.h"
#include "configfile.h"
#include "keytable.h"
#include "xmlfile.h"
#include <tinyxml.h>

namespace
{
// The document's first element, or null when the file cannot be loaded or has no element.
const TiXmlElement* LoadRoot(TiXmlDocument& document, const std::wstring& path)
{
    return LoadXmlFile(document, path, TIXML_DEFAULT_ENCODING) ? document.FirstChildElement() : nullptr;
}

// Calls visit(group, entry) for every child named entryName of every group under the root, in
// document order; anything else, at any level, is passed over.
template <typename Visit>
void ForEachEntry(const TiXmlElement& root, const char* entryName, Visit visit)
{
    for (const TiXmlElement* group = root.FirstChildElement(); group; group = group->NextSiblingElement())
    {
        for (const TiXmlElement* entry = group->FirstChildElement(entryName); entry;
             entry = entry->NextSiblingElement(entryName))
            visit(*group, *entry);
    }
}
}

void ReadActions(const std::wstring& path)
{
    TiXmlDocument document;
    const TiXmlElement* root = LoadRoot(document, path);
    if (!root)
        return;
    CKeyTable& table = *GetKeyTable();
    ForEachEntry(*root, "Action", [&table](const TiXmlElement& group, const TiXmlElement& action) {
        const int type = GetIntAttribute(group, "Type");
        const char* text = type == ACTION_KEYSTRING ? action.Attribute("KeyCode")
                         : type == ACTION_LINK      ? action.Attribute("Link")
                                                  : nullptr;
        if (!text)
            return;
        const int id = GetIntAttribute(action, "ActionID");
        table.m_mapAction[id] = text;
        table.m_mapActionType[id] = type;
    });
}

void ReadKeys(const std::wstring& path)
{
    TiXmlDocument document;
    const TiXmlElement* root = LoadRoot(document, path);
    if (!root)
        return;  // the keys in force stay
    CKeyTable& table = *GetKeyTable();
    table.m_mapCaption.clear();
    table.m_mapKeyString.clear();
    ForEachEntry(*root, "Key", [&table](const TiXmlElement&, const TiXmlElement& key) {
        const char* id = key.Attribute("OID");
        const char* caption = key.Attribute("Name");
        if (!id || !caption)
            return;
        table.m_mapCaption[id] = caption;
        const int actionId = GetIntAttribute(key, "ActionID");
        if (actionId == 0)
            return;  // keeps whatever an earlier entry of the same id bound
        table.m_mapActionId[id] = actionId;
        // The action's text is copied now: actions must be read before keys.
        const auto action = table.m_mapAction.find(actionId);
        table.m_mapKeyString[id] = action != table.m_mapAction.end() ? action->second : std::string();
    });
    table.Reset();
}
