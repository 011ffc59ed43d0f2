#include "gdiplussession.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

TEST(GdiplusSession, StartsOnceAndStopsOnce)
{
    StartGdiplus();
    ASSERT_NE(g_pGdiplusToken, nullptr);
    ULONG_PTR* const holder = g_pGdiplusToken;
    const ULONG_PTR token = *holder;

    StartGdiplus();
    EXPECT_EQ(g_pGdiplusToken, holder) << "a second start replaced the first";
    EXPECT_EQ(*g_pGdiplusToken, token);
    {
        Gdiplus::Bitmap bitmap(4, 4, PixelFormat32bppARGB);
        EXPECT_EQ(bitmap.GetLastStatus(), Gdiplus::Ok);
    }

    StopGdiplus();
    EXPECT_EQ(g_pGdiplusToken, nullptr);
    StopGdiplus();
    EXPECT_EQ(g_pGdiplusToken, nullptr);

    StartGdiplus();
    EXPECT_NE(g_pGdiplusToken, nullptr) << "GDI+ does not start again after a stop";
    StopGdiplus();
}
