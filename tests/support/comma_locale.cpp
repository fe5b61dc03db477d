// Linked into the tests that run a second time under a locale whose decimal
// sign is a comma. With TESMAR_EXPECT_DECIMAL_COMMA set, the process takes
// its C locale from the environment before main, as QApplication does for
// the program, and stops at once unless the C library's decimal sign really
// is a comma: such a run cannot pass without the locale in force.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[maybe_unused]] const bool inCommaLocale = [] {
    if (!std::getenv("TESMAR_EXPECT_DECIMAL_COMMA")) return false;
    const char* name = std::setlocale(LC_ALL, "");
    const char* point = std::localeconv()->decimal_point;
    if (!name || std::strcmp(point, ",") != 0) {
        std::fprintf(stderr,
                     "FAIL: the locale of LC_ALL=%s is not in force or its decimal sign is not a comma (%s)\n",
                     std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "",
                     point);
        std::exit(2);
    }
    std::fprintf(stderr, "running in locale %s, decimal sign '%s'\n", name, point);
    return true;
}();

}  // namespace
