// A ThreadSanitizer build of a program carries the suppressions of
// tests/tsan.supp (the software OpenGL driver's own locks), so
// that started by hand or by a tool, with no suppressions file named, it
// reports only the races it can see in the project's code and ends with the
// program's own status. These programs draw through that driver, so they
// check it for every program the build makes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

extern "C" const char* __tsan_default_suppressions() __attribute__((weak));

namespace {

TEST(ThreadSanitizerSuppressions, AThreadSanitizerProgramCarriesEveryRuleOfTheList)
{
#if !defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "not a ThreadSanitizer build";
#endif
    ASSERT_NE(&__tsan_default_suppressions, nullptr) << "the program carries no suppressions";
    const std::string carried = __tsan_default_suppressions();
    std::ifstream file(RK_SOURCE_DIR "/tests/tsan.supp");
    ASSERT_TRUE(file) << "tests/tsan.supp cannot be read";
    std::string line;
    int rules = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        ++rules;
        EXPECT_NE(carried.find(line + "\n"), std::string::npos) << "not carried: " << line;
    }
    EXPECT_GT(rules, 0);
}

}  // namespace
