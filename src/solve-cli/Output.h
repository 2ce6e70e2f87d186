// Standard output as nonagrid-solve writes it: every write's failure is kept, so that a result
// lost (a disk that filled and freed again, a closed output) is never reported as success.
#pragma once

#include <cstdio>
#include <string>

namespace solve {

class COutput {
public:
    explicit COutput(std::FILE* pOut) : m_pOut(pOut), m_nError(0) {}

    void Write(const std::string& strText);
    // Sends what is buffered on, before another stream writes to the same terminal.
    void Flush();
    // Flushes; true when every write went out, else false with the first failure's reason.
    bool Finish(std::string& strReason);

private:
    void Keep(int nError);

    std::FILE* m_pOut;
    int m_nError; // errno of the first failure, 0 while none
};

} // namespace solve
