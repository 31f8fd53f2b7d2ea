/*
 * Switches the process's working directory into an owned temporary folder, and restores the
 * previous one in the destructor before the folder member removes the folder.
 */
#include "test_support/working_folder.h"

#include <filesystem>
#include <system_error>

#include "test_support/temp_folder.h"

FolderRoboczy::FolderRoboczy() : folder(std::make_unique<FolderTymczasowy>()) {
    std::error_code blad;
    poprzedni = std::filesystem::current_path(blad).string();
    std::filesystem::current_path(folder->sciezka, blad);
}

FolderRoboczy::~FolderRoboczy() {
    std::error_code blad;  // nothing thrown from here
    std::filesystem::current_path(poprzedni, blad);
}

const std::string& FolderRoboczy::sciezka() const {
    return folder->sciezka;
}
