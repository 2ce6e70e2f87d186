#include "framework/Framework.h"

#include <gtest/gtest.h>

namespace {

HBRUSH NewBrush() {
    return ::CreateSolidBrush(RGB(0x80, 0xFF, 0x80));
}

bool Exists(HGDIOBJ hObject) {
    return ::GetObjectType(hObject) != 0;
}

TEST(GdiObject, BrushOwnsWhatIsAttachedUntilDeleted) {
    HBRUSH hBrush = NewBrush();
    {
        CBrush brush;
        EXPECT_EQ(nullptr, static_cast<HBRUSH>(brush));
        EXPECT_TRUE(brush.Attach(hBrush));
        EXPECT_EQ(hBrush, static_cast<HBRUSH>(brush));
    }
    EXPECT_FALSE(Exists(hBrush)) << "the destructor deletes the brush";

    CBrush brush;
    hBrush = NewBrush();
    brush.Attach(hBrush);
    EXPECT_TRUE(brush.DeleteObject());
    EXPECT_FALSE(Exists(hBrush));
    EXPECT_EQ(nullptr, static_cast<HBRUSH>(brush));
    EXPECT_FALSE(brush.DeleteObject()) << "nothing left to delete";
}

TEST(GdiObject, AttachReplacesAndDeletesTheObjectHeldBefore) {
    HBRUSH hFirst = NewBrush();
    HBRUSH hSecond = NewBrush();
    CBrush brush;
    brush.Attach(hFirst);
    EXPECT_FALSE(brush.Attach(nullptr));
    EXPECT_EQ(hFirst, static_cast<HBRUSH>(brush));
    EXPECT_TRUE(Exists(hFirst));
    EXPECT_TRUE(brush.Attach(hSecond));
    EXPECT_FALSE(Exists(hFirst));
    EXPECT_EQ(hSecond, static_cast<HBRUSH>(brush));
}

} // namespace
