#pragma once
#include <string>

// A fresh folder under /tmp that the test works in; removed with its content.
class FolderTymczasowy {
public:
    FolderTymczasowy();
    ~FolderTymczasowy();
    FolderTymczasowy(const FolderTymczasowy&) = delete;
    FolderTymczasowy& operator=(const FolderTymczasowy&) = delete;

    const std::string& sciezka() const { return folder; }
    std::string plik(const std::string& nazwa) const { return folder + "/" + nazwa; }

private:
    std::string folder;
};

std::string wczytajCalyPlik(const std::string& sciezka);
void zapiszCalyPlik(const std::string& sciezka, const std::string& tresc);
