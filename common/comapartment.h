#pragma once
// COM on the calling thread for as long as the object lives. Nothing in a program's start-up
// initialises it on its own, and the shell link object of the Startup shortcut needs it.
#include <objbase.h>

class CComApartment
{
public:
    CComApartment() : m_bInitialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CComApartment()
    {
        if (m_bInitialised)
            CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    bool m_bInitialised;
};
