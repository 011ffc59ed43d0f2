#include "gdiplussession.h"

#include <gdiplus.h>
#include <new>

ULONG_PTR* g_pGdiplusToken = nullptr;

void StartGdiplus()
{
    if (g_pGdiplusToken)
        return;
    auto* token = new (std::nothrow) ULONG_PTR(0);
    if (!token)
        return;
    const Gdiplus::GdiplusStartupInput input(nullptr, FALSE, FALSE);
    if (Gdiplus::GdiplusStartup(token, &input, nullptr) == Gdiplus::Ok)
        g_pGdiplusToken = token;
    else
        delete token;
}

void StopGdiplus()
{
    if (!g_pGdiplusToken)
        return;
    Gdiplus::GdiplusShutdown(*g_pGdiplusToken);
    delete g_pGdiplusToken;
    g_pGdiplusToken = nullptr;
}
