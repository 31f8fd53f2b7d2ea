#pragma once
#include <dirent.h>
#include <memory>
#include <unistd.h>

// An open file descriptor, closed with the object (also when an exception
// passes), or handed on with oddaj().
class Deskryptor {
public:
    Deskryptor() = default;
    explicit Deskryptor(int fd) : fd(fd) {}
    ~Deskryptor() { zamknij(); }
    Deskryptor(Deskryptor&& inny) noexcept : fd(inny.oddaj()) {}
    Deskryptor& operator=(Deskryptor&& inny) noexcept {
        if (this != &inny) {
            zamknij();
            fd = inny.oddaj();
        }
        return *this;
    }
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;

    int operator*() const { return fd; }
    bool czyOtwarty() const { return fd >= 0; }
    // Gives the descriptor up without closing it.
    int oddaj() {
        const int oddany = fd;
        fd = -1;
        return oddany;
    }
    // Closes now; false when close reports an error, which for a written
    // file can mean data that never reached it.
    bool zamknij() {
        if (fd < 0) return true;
        return ::close(oddaj()) == 0;
    }

private:
    int fd = -1;
};

// A folder opened for reading its entries, closed with the object.
struct ZamkniecieKatalogu {
    void operator()(DIR* katalog) const { ::closedir(katalog); }
};
using Katalog = std::unique_ptr<DIR, ZamkniecieKatalogu>;
