#pragma once
#include <string>

// Writes one diagnostic line (or line piece) to standard output in a single
// write and flushes it, so lines from different threads do not interleave.
// Under a PrzechwytKonsoli on the calling thread it appends to that capture
// instead.
void wypiszNaKonsole(const std::string& tekst);

// While it lives, wypiszNaKonsole on the thread that made it appends to tekst()
// instead of writing: what an operation printed can be handed to someone
// else. Captures nest; the innermost one takes the lines.
class PrzechwytKonsoli {
public:
    PrzechwytKonsoli();
    ~PrzechwytKonsoli();
    PrzechwytKonsoli(const PrzechwytKonsoli&) = delete;
    PrzechwytKonsoli& operator=(const PrzechwytKonsoli&) = delete;

    const std::string& tekst() const { return zebrany; }

private:
    std::string zebrany;
    std::string* poprzedni;
};
