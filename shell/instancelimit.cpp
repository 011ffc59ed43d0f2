#include "instancelimit.h"

CInstanceLimit::CInstanceLimit() : m_nMaxInstances(1), m_nSlot(0), m_hMutex(nullptr)
{
    for (int slot = 0; slot < m_nMaxInstances; ++slot)
    {
        CString name;
        name.Format(L"CInstanceLimit_%d", slot);
        m_mutexNames.push_back(name);
    }
}

CInstanceLimit::~CInstanceLimit()
{
    if (m_hMutex)
        CloseHandle(m_hMutex);
}

int CInstanceLimit::TryAcquire()
{
    for (int slot = 0; slot < m_nMaxInstances; ++slot)
    {
        SetLastError(ERROR_SUCCESS);   // only a fresh error may say that the mutex exists
        const HANDLE mutex = CreateMutexW(nullptr, FALSE, m_mutexNames[static_cast<size_t>(slot)]);
        // A mutex that cannot be made at all does not stop the program: it runs unguarded.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
        {
            m_hMutex = mutex;
            m_nSlot = slot + 1;
            return 0;
        }
        CloseHandle(mutex);
    }
    return 1;
}
