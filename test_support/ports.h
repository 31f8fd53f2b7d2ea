#pragma once
#include <sys/socket.h>

// A port on 127.0.0.1 that was free a moment ago (bound to port 0, then
// released); -1 when none could be had. `typ` is SOCK_STREAM or SOCK_DGRAM.
int wolnyPort(int typ = SOCK_STREAM);

// Holds a TCP port on 127.0.0.1, listening, for as long as it lives.
class ZajetyPort {
public:
    ZajetyPort();
    ~ZajetyPort();
    ZajetyPort(const ZajetyPort&) = delete;
    ZajetyPort& operator=(const ZajetyPort&) = delete;

    const int port;
    bool zajety = false;

private:
    const int gniazdo;
};
