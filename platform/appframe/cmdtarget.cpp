#include "cmdtarget.h"

namespace {

bool Matches(const appframe::MessageMapEntry& entry, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (entry.message != message)
        return false;
    // An ON_MESSAGE entry for WM_NOTIFY (code 0) takes every notification.
    if (message == WM_NOTIFY && entry.code != 0)
    {
        const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
        return header.code == entry.code && header.idFrom >= entry.firstId && header.idFrom <= entry.lastId;
    }
    if (message != WM_COMMAND)
        return true;
    // Menus and accelerators carry no control window; both count as plain commands.
    const UINT code = lParam ? HIWORD(wParam) : 0;
    const UINT id = LOWORD(wParam);
    return code == entry.code && id >= entry.firstId && id <= entry.lastId;
}

}  // namespace

const appframe::MessageMap* CCmdTarget::GetThisMessageMap()
{
    static const appframe::MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const appframe::MessageMap map{nullptr, entries};
    return &map;
}

bool CCmdTarget::DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    for (const appframe::MessageMap* map = GetMessageMap(); map; map = map->base)
        for (const appframe::MessageMapEntry* entry = map->entries; entry->handler; ++entry)
            if (Matches(*entry, message, wParam, lParam))
            {
                result = entry->handler(*this, wParam, lParam);
                return true;
            }
    return false;
}
