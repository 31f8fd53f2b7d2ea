// Node list text from a peer's request or reply: one line, a whole list, and
// the written form read back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "network/node_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t ile)
{
    const std::string tekst(reinterpret_cast<const char*>(dane), ile);

    WpisWezla wpis;
    if (parsujLinieWezla(tekst, wpis)) {
        WpisWezla ponownie;
        KB_SPRAWDZ(parsujLinieWezla(formatujLinieWezla(wpis), ponownie));
        KB_SPRAWDZ(ponownie == wpis);
    }

    const std::vector<WpisWezla> lista = parsujListeWezlow(tekst);
    const std::string zapisana = formatujListeWezlow(lista);
    KB_SPRAWDZ(parsujListeWezlow(zapisana) == lista);
    KB_SPRAWDZ(formatujListeWezlow(parsujListeWezlow(zapisana)) == zapisana);
    return 0;
}
