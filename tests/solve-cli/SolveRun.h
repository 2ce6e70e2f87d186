// nonagrid-solve run in the test's own process as a user runs it: its arguments, what it is
// given on standard input, and what it prints and returns.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct CSolveRun {
    int nExit;
    std::vector<std::string> lines; // standard output, a line each
    std::string strErr;
};

// All of the file, from its start.
std::string ReadAll(std::FILE* pFile);

CSolveRun RunSolveWith(const std::vector<std::string>& args, const std::string& strIn = "");
// The same with standard output pOut, which the test makes and reads itself (lines is empty).
CSolveRun RunSolveInto(std::FILE* pOut, const std::vector<std::string>& args);

// A file of the test's own, removed when the test ends.
class CTempFile {
public:
    // A file of the test's own, or of that name in the test's temporary folder.
    explicit CTempFile(const std::string& strContent, const std::string& strName = "");
    ~CTempFile();
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

// Each occurrence of strFrom in the lines replaced by strTo.
std::vector<std::string> Replaced(std::vector<std::string> lines, const std::string& strFrom,
                                  const std::string& strTo);
