#pragma once
// Allows one running instance per logon session: a running instance holds a named mutex, whose
// mere existence tells later starts that it runs. The mutex is never waited on or owned.
#include "cstring.h"

#include <vector>

class CInstanceLimit
{
public:
    // Names the slots; takes none.
    CInstanceLimit();
    // Closing the held mutex frees the slot for the next instance.
    virtual ~CInstanceLimit();
    CInstanceLimit(const CInstanceLimit&) = delete;
    CInstanceLimit& operator=(const CInstanceLimit&) = delete;

    // 0 when this process now holds a slot, 1 when other processes hold every slot.
    int TryAcquire();

private:
    int m_nMaxInstances;
    std::vector<CString> m_mutexNames;   // "CInstanceLimit_<slot>", in the session's namespace
    int m_nSlot;                         // held slot plus one; 0 = none
    HANDLE m_hMutex;
};
