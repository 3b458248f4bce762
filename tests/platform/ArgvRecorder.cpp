// Stands in for the desktop's link opener in tests: writes its arguments, each ended by a NUL byte,
// to the file named by HM_ARGV_RECORD. The file appears whole (renamed into place) or not at all.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* target = std::getenv("HM_ARGV_RECORD");
    if (!target) return 2;
    std::string temp = std::string(target) + ".part";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return 3;
    for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::string(argv[i]).size() + 1, out);
    std::fclose(out);
    return std::rename(temp.c_str(), target) == 0 ? 0 : 4;
}
