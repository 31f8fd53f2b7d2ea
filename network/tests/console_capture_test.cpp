/*
 * Checks that PrzechwytKonsoli takes only its own thread's lines while it lives, that a nested
 * capture takes its lines alone, and that lines from other threads, or lines written after the
 * capture ends, still reach the console.
 */
#include <gtest/gtest.h>

#include <thread>

#include "console/console.h"
#include "helpers.h"

namespace {

TEST(PrzechwytKonsoli, TakesOnlyItsOwnThreadsLinesAndNests) {
    std::string zewnetrzny, wewnetrzny;
    const std::string wyjscie = wyjscieZ([&] {
        PrzechwytKonsoli przechwyt;
        wypiszNaKonsole("a\n");
        std::thread([] { wypiszNaKonsole("inny watek\n"); }).join();
        {
            PrzechwytKonsoli zagniezdzony;
            wypiszNaKonsole("b\n");
            wewnetrzny = zagniezdzony.tekst();
        }
        wypiszNaKonsole("c\n");
        zewnetrzny = przechwyt.tekst();
    });
    EXPECT_EQ(wyjscie, "inny watek\n");
    EXPECT_EQ(wewnetrzny, "b\n");
    EXPECT_EQ(zewnetrzny, "a\nc\n");
    EXPECT_EQ(wyjscieZ([] { wypiszNaKonsole("d\n"); }), "d\n");
}

}  // namespace
