#pragma once
#include <string>

// The text lower-cased as the node always did it through Qt: read as UTF-8 (a
// byte that starts no valid sequence becomes U+FFFD, a byte order mark at the
// start is dropped), every character given its Unicode lower-case form,
// written back as UTF-8.
std::string malymiLiterami(const std::string& tekst);
