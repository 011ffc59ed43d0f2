#pragma once
// Message maps: a static table per class binds window messages, command ids and control
// notifications to member handlers.
//
//   class CMyDialog : public CDialog {
//       void OnExit();
//       DECLARE_MESSAGE_MAP()
//   };
//   BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//       ON_COMMAND(ID_EXIT, &CMyDialog::OnExit)
//   END_MESSAGE_MAP()
//
// A lookup walks from the most derived table to its bases; the first matching entry handles the
// message. Each entry names a small adapter (CallCommand, CallMessage, ...) that unpacks the
// message for the handler's signature; a new kind of entry is a new adapter plus its macro.
#include <windows.h>

class CCmdTarget;

namespace appframe {

// Unpacks the message, calls the bound member and gives the window procedure's result.
using MessageHandler = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry
{
    UINT message;
    UINT code;       // WM_COMMAND: notification code, 0 for menus, accelerators and button clicks;
                     // WM_NOTIFY: the NMHDR code
    UINT firstId;    // WM_COMMAND, WM_NOTIFY: the range of command or control ids the entry takes
    UINT lastId;
    MessageHandler handler;   // null ends the table
};

struct MessageMap
{
    const MessageMap* base;
    const MessageMapEntry* entries;
};

// void Handler()
template <class Target, auto Handler>
LRESULT CallCommand(CCmdTarget& target, WPARAM, LPARAM)
{
    (static_cast<Target&>(target).*Handler)();
    return 0;
}

// LRESULT Handler(WPARAM, LPARAM)
template <class Target, auto Handler>
LRESULT CallMessage(CCmdTarget& target, WPARAM wParam, LPARAM lParam)
{
    return (static_cast<Target&>(target).*Handler)(wParam, lParam);
}

// void Handler(NMHDR*, LRESULT* result): the handler sets the notification's result.
template <class Target, auto Handler>
LRESULT CallNotify(CCmdTarget& target, WPARAM, LPARAM lParam)
{
    LRESULT result = 0;
    (static_cast<Target&>(target).*Handler)(reinterpret_cast<NMHDR*>(lParam), &result);
    return result;
}

}  // namespace appframe

// Anything that owns a message map: windows and the application object.
class CCmdTarget
{
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the first entry of the map chain that matches; false when none does.
    bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    virtual const appframe::MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
    static const appframe::MessageMap* GetThisMessageMap();
};

#define DECLARE_MESSAGE_MAP()                                          \
protected:                                                             \
    static const ::appframe::MessageMap* GetThisMessageMap();          \
    const ::appframe::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                 \
    const ::appframe::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const ::appframe::MessageMap* theClass::GetThisMessageMap()                                \
    {                                                                                          \
        using ThisClass [[maybe_unused]] = theClass;                                           \
        using TheBaseClass = baseClass;                                                        \
        static const ::appframe::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                  \
            {0, 0, 0, 0, nullptr}                                                          \
        };                                                                                 \
        static const ::appframe::MessageMap map{TheBaseClass::GetThisMessageMap(), entries}; \
        return &map;                                                                       \
    }

// A menu command, accelerator or button click with this id: void memberFxn().
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, 0, (id), (id), &::appframe::CallCommand<ThisClass, memberFxn>},

// A button click or a combo box's change of selection from control id: void memberFxn().
#define ON_BN_CLICKED(id, memberFxn) \
    {WM_COMMAND, BN_CLICKED, (id), (id), &::appframe::CallCommand<ThisClass, memberFxn>},
#define ON_CBN_SELCHANGE(id, memberFxn) \
    {WM_COMMAND, CBN_SELCHANGE, (id), (id), &::appframe::CallCommand<ThisClass, memberFxn>},

// A WM_NOTIFY notification with this code from control id: void memberFxn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn) \
    {WM_NOTIFY, static_cast<UINT>(code), (id), (id), &::appframe::CallNotify<ThisClass, memberFxn>},

// Any window message: LRESULT memberFxn(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    {(message), 0, 0, 0, &::appframe::CallMessage<ThisClass, memberFxn>},
