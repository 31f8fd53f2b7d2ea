#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "helpers.h"
#include "network/control_socket.h"

namespace {

using namespace std::chrono_literals;

// A raw connection to a Unix socket, for what the client call never sends.
int polaczSurowo(const std::string& sciezka) {
    const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    std::snprintf(adres.sun_path, sizeof(adres.sun_path), "%s", sciezka.c_str());
    if (::connect(gniazdo, reinterpret_cast<const sockaddr*>(&adres), sizeof(adres)) != 0) {
        ::close(gniazdo);
        return -1;
    }
    timeval limit{15, 0};
    ::setsockopt(gniazdo, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    return gniazdo;
}

std::string naglowekDlugosci(std::uint32_t dlugosc) {
    return {static_cast<char>(dlugosc >> 24), static_cast<char>(dlugosc >> 16), static_cast<char>(dlugosc >> 8),
            static_cast<char>(dlugosc)};
}

// A bound and listening socket that nobody ever accepts on.
int gluchyNasluch(const std::string& sciezka) {
    const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    std::snprintf(adres.sun_path, sizeof(adres.sun_path), "%s", sciezka.c_str());
    if (::bind(gniazdo, reinterpret_cast<const sockaddr*>(&adres), sizeof(adres)) != 0 || ::listen(gniazdo, 4) != 0) {
        ::close(gniazdo);
        return -1;
    }
    return gniazdo;
}

class GniazdoSterowania : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(serwer.uruchom(sciezka, [this](const std::string& zadanie) {
            ++obsluzone;
            // Work that lasts until the client has waited past its silence
            // bound (six periods) on "still working" frames alone.
            if (zadanie == "wolno") {
                const std::uint64_t przed = serwer.ileRamekPracy();
                czekajAz([&] { return serwer.ileRamekPracy() >= przed + 8; });
            }
            return "odpowiedz na " + zadanie.substr(0, 8);
        }));
    }

    // A short keep-alive period, so that "long" work takes a fifth of a second
    // (with room for a loaded machine's scheduling between two keep-alives).
    static constexpr std::chrono::milliseconds okresPracy{25};
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik(".kettlebright.sock");
    std::atomic<int> obsluzone{0};
    SerwerSterowania serwer{okresPracy};
};

TEST_F(GniazdoSterowania, AnsweredOnlyWhileServedAndOnlyToItsOwner) {
    struct stat info {};
    ASSERT_EQ(::lstat(sciezka.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    std::string odpowiedz;
    EXPECT_EQ(wywolajSterowanie(sciezka, "mine", odpowiedz), WynikSterowania::Odpowiedz);
    EXPECT_EQ(odpowiedz, "odpowiedz na mine");

    // Work that outlasts the client's silence limit is still answered: the
    // server says it goes on.
    CzasySterowania krotko;
    krotko.cisza = 6 * okresPracy;
    EXPECT_EQ(wywolajSterowanie(sciezka, "wolno", odpowiedz, krotko), WynikSterowania::Odpowiedz);
    EXPECT_EQ(odpowiedz, "odpowiedz na wolno");

    serwer.zatrzymaj();
    EXPECT_NE(::lstat(sciezka.c_str(), &info), 0);
    EXPECT_EQ(wywolajSterowanie(sciezka, "mine", odpowiedz), WynikSterowania::BrakWezla);
    EXPECT_EQ(obsluzone.load(), 2);
}

TEST_F(GniazdoSterowania, RequestsAreBoundedInSize) {
    std::string odpowiedz;
    const std::string najdluzsze(maksDlugoscZadaniaSterowania, 'x');
    EXPECT_EQ(wywolajSterowanie(sciezka, najdluzsze, odpowiedz), WynikSterowania::Odpowiedz);
    EXPECT_EQ(wywolajSterowanie(sciezka, najdluzsze + "x", odpowiedz), WynikSterowania::BrakOdpowiedzi);

    // A header that claims more is refused before anything else is read.
    const int gniazdo = polaczSurowo(sciezka);
    ASSERT_GE(gniazdo, 0);
    wyslijSurowo(gniazdo, naglowekDlugosci(maksDlugoscZadaniaSterowania + 1) + "xyz");
    EXPECT_EQ(czytajDoKonca(gniazdo), "");
    ::close(gniazdo);
    EXPECT_EQ(obsluzone.load(), 1);
}

TEST_F(GniazdoSterowania, StopEndsConnectionsThatHoldARequestBack) {
    const int gniazdo = polaczSurowo(sciezka);
    ASSERT_GE(gniazdo, 0);
    wyslijSurowo(gniazdo, naglowekDlugosci(10) + "abc");
    auto zatrzymanie = std::async(std::launch::async, [this] { serwer.zatrzymaj(); });
    // Well before the connection's own request limit.
    ASSERT_EQ(zatrzymanie.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(czytajDoKonca(gniazdo), "");
    ::close(gniazdo);
    EXPECT_EQ(obsluzone.load(), 0);
}

TEST_F(GniazdoSterowania, AnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
    const passwd* nikt = ::getpwnam("nobody");
    ASSERT_NE(nikt, nullptr);
    // Only the credentials stand in the way now.
    ASSERT_EQ(::chmod(folder.sciezka.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(sciezka.c_str(), 0666), 0);
    const std::string zadanie = naglowekDlugosci(4) + "mine";

    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        // Only system calls here: the parent has threads.
        if (::setgid(nikt->pw_gid) != 0 || ::setuid(nikt->pw_uid) != 0) ::_exit(2);
        const int gniazdo = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        std::memcpy(adres.sun_path, sciezka.c_str(), sciezka.size());
        if (::connect(gniazdo, reinterpret_cast<const sockaddr*>(&adres), sizeof(adres)) != 0) ::_exit(3);
        // The server may close before the request is written.
        ::send(gniazdo, zadanie.data(), zadanie.size(), MSG_NOSIGNAL);
        char bajt;
        const ssize_t n = ::read(gniazdo, &bajt, 1);
        ::_exit(n == 0 || (n < 0 && errno == ECONNRESET) ? 0 : 4);
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(stan));
    EXPECT_EQ(WEXITSTATUS(stan), 0) << "2 setuid, 3 connect, 4 answered";
    EXPECT_EQ(obsluzone.load(), 0);
}

TEST(GniazdoSterowaniaBezSerwera, StaleOrSilentSockets) {
    FolderTymczasowy folder;
    const std::string sciezka = folder.plik(".kettlebright.sock");
    std::string odpowiedz;
    EXPECT_EQ(wywolajSterowanie(sciezka, "mine", odpowiedz), WynikSterowania::BrakWezla);

    // Left behind by a node that was killed: nobody listens on it.
    ::close(gluchyNasluch(sciezka));
    EXPECT_EQ(wywolajSterowanie(sciezka, "mine", odpowiedz), WynikSterowania::BrakWezla);

    // Listening but never answering.
    ASSERT_EQ(::unlink(sciezka.c_str()), 0);
    const int gluchy = gluchyNasluch(sciezka);
    ASSERT_GE(gluchy, 0);
    CzasySterowania krotko;
    krotko.cisza = 200ms;
    EXPECT_EQ(wywolajSterowanie(sciezka, "mine", odpowiedz, krotko), WynikSterowania::BrakOdpowiedzi);
    ::close(gluchy);

    // A new server takes the place of the stale socket.
    SerwerSterowania serwer;
    ASSERT_TRUE(serwer.uruchom(sciezka, [](const std::string&) { return std::string("tak"); }));
    EXPECT_EQ(wywolajSterowanie(sciezka, "mine", odpowiedz), WynikSterowania::Odpowiedz);
    EXPECT_EQ(odpowiedz, "tak");
}

}  // namespace
