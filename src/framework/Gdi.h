// Device contexts and GDI objects.
#pragma once

#include "framework/Platform.h"

class CWnd;

// A device context the caller lends; the object never releases it.
class CDC {
public:
    CDC();
    explicit CDC(HDC hDC);
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC GetSafeHdc() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF SetTextColor(COLORREF crColor);
    BOOL DrawIcon(int x, int y, HICON hIcon);

    HDC m_hDC;
};

// The paint context of a WM_PAINT handler: BeginPaint on construction, EndPaint on destruction.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

private:
    HWND m_hWnd;
};

// Owns one GDI object and deletes it when it is destroyed or replaced.
class CGdiObject {
public:
    CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    // Takes ownership of hObject, deleting the object held before. FALSE (and no change) for a
    // null handle.
    BOOL Attach(HGDIOBJ hObject);
    // Deletes the held object; FALSE when there is none or GDI refuses.
    BOOL DeleteObject();

    HGDIOBJ m_hObject;
};

class CBrush : public CGdiObject {
public:
    operator HBRUSH() const;
};
