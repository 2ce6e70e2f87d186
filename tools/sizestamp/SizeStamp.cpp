// Writes a program file's own size into the text that the Info box shows, in place.
// The resource holds a run of '#' characters (UTF-16, as Windows stores dialog texts); they are
// replaced, keeping their number, by "N bytes" (N with thousands separators) padded with
// blanks, so that the file keeps its size and the stated size stays true.
// Usage: SizeStamp PROGRAM.exe
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::size_t kMinPlaceholder = 12;

std::string WithSeparators(std::size_t nValue) {
    std::string strDigits = std::to_string(nValue);
    for (int i = static_cast<int>(strDigits.size()) - 3; i > 0; i -= 3) {
        strDigits.insert(static_cast<std::size_t>(i), ",");
    }
    return strDigits;
}

// Start of the first run of at least kMinPlaceholder UTF-16 '#' characters, and its length.
bool FindPlaceholder(const std::vector<char>& bytes, std::size_t& nStart, std::size_t& nChars) {
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        std::size_t n = 0;
        while (i + 2 * n + 1 < bytes.size() && bytes[i + 2 * n] == '#' &&
               bytes[i + 2 * n + 1] == 0) {
            ++n;
        }
        if (n >= kMinPlaceholder) {
            nStart = i;
            nChars = n;
            return true;
        }
        i += 2 * n;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: SizeStamp PROGRAM.exe\n");
        return 2;
    }
    std::fstream file(argv[1], std::ios::in | std::ios::out | std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    std::size_t nStart = 0;
    std::size_t nChars = 0;
    if (!file || !FindPlaceholder(bytes, nStart, nChars)) {
        std::fprintf(stderr, "SizeStamp: %s holds no size placeholder\n", argv[1]);
        return 1;
    }
    std::string strText = WithSeparators(bytes.size()) + " bytes";
    if (strText.size() > nChars) {
        std::fprintf(stderr, "SizeStamp: \"%s\" is longer than the placeholder\n", strText.c_str());
        return 1;
    }
    strText.resize(nChars, ' ');
    for (std::size_t i = 0; i < nChars; ++i) {
        bytes[nStart + 2 * i] = strText[i];
    }
    file.clear();
    file.seekp(0);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file ? 0 : 1;
}
