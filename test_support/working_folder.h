#pragma once
#include <memory>
#include <string>

class FolderTymczasowy;

// A fresh temporary folder as the working directory while the object lives:
// the programs open their data files by relative names. The previous working
// directory comes back, then the folder is removed.
class FolderRoboczy {
public:
    FolderRoboczy();
    ~FolderRoboczy();
    FolderRoboczy(const FolderRoboczy&) = delete;
    FolderRoboczy& operator=(const FolderRoboczy&) = delete;

    const std::string& sciezka() const;

private:
    std::unique_ptr<FolderTymczasowy> folder;
    std::string poprzedni;
};
