// Every test of this binary formats numbers in the C locale, whatever the machine's user has set;
// a test that wants another locale sets it for itself.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class NumberLocale : public ::testing::Environment {
public:
    void SetUp() override { ::setenv("LC_ALL", "C", 1); }
};

const auto* const kLocale = ::testing::AddGlobalTestEnvironment(new NumberLocale);

} // namespace
