#include "framework/ChildPool.h"

CChildPool::CChildPool() : m_wnds(), m_nUsed(0) {}

CWnd* CChildPool::Find(HWND hWnd) {
    if (hWnd == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < m_nUsed; ++i) {
        if (m_wnds[i].m_hWnd == hWnd) {
            return &m_wnds[i];
        }
    }
    if (m_nUsed == CAPACITY) {
        return nullptr;
    }
    m_wnds[m_nUsed].m_hWnd = hWnd;
    return &m_wnds[m_nUsed++];
}

void CChildPool::Clear() {
    for (int i = 0; i < m_nUsed; ++i) {
        m_wnds[i].m_hWnd = nullptr;
    }
    m_nUsed = 0;
}
