#include <gtest/gtest.h>

#include "files/atomic_file.h"
#include "test_support/temp_folder.h"

namespace {

// While alive, every sync of a folder after a rename fails.
struct FolderBezSynchronizacji {
    FolderBezSynchronizacji() {
        ustawSynchronizacjeFolderu([](const std::string&) { return false; });
    }
    ~FolderBezSynchronizacji() { ustawSynchronizacjeFolderu(nullptr); }
};

// A rename that happened is told apart from one that did not, whatever the
// folder's sync says after it.
TEST(ZatwierdzenieZapisu, ZastapionyBezSynchronizacjiFolderuToNieBrakZapisu) {
    FolderTymczasowy folder;
    const std::string plik = folder.plik("dane.dat");
    zapiszPlik(plik, "stare\n");

    {
        ZapisAtomowy zapis(plik);
        ASSERT_TRUE(zapis.dopisz("nowe\n", 5));
        EXPECT_EQ(zapis.zatwierdz(), WynikZastapienia::Zastapiony);
    }
    {
        FolderBezSynchronizacji bezSynchronizacji;
        ZapisAtomowy zapis(plik);
        ASSERT_TRUE(zapis.dopisz("trzecie\n", 8));
        EXPECT_EQ(zapis.zatwierdz(), WynikZastapienia::ZastapionyBezSynchronizacji);
        EXPECT_EQ(czytajPlik(plik), "trzecie\n");
        EXPECT_EQ(zastapPlik(plik, "czwarte\n"), WynikZastapienia::ZastapionyBezSynchronizacji);
        EXPECT_TRUE(zapiszPlikAtomowo(plik, "piate\n"));
        EXPECT_EQ(czytajPlik(plik), "piate\n");
    }
}

}  // namespace
