#pragma once
#include <QString>

#include <string>

// The chain's and the lists' UTF-8 texts as the window shows them.
inline QString q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}
