#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A command that exits before reading its input must not kill the test runner.
    signal(SIGPIPE, SIG_IGN);
    if (sodium_init() < 0) return 1;
    return RUN_ALL_TESTS();
}
