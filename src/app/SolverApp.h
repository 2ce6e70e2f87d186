#pragma once

#include "framework/Framework.h"

// The application: runs the main dialog and ends when it closes.
class CSolverApp : public CWinApp {
public:
    CSolverApp();
    virtual ~CSolverApp();

    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

extern CSolverApp theApp;
