#pragma once
#include <chrono>
#include <sys/types.h>

// The calling thread's id in the kernel, for czekajAzWatekCzeka.
pid_t idWatku();

// Waits until thread `watek` (of this or another process) sleeps in the
// kernel: blocked on a lock, a condition or a read. Checks every millisecond
// for at most `limit`; false when it never slept.
bool czekajAzWatekCzeka(pid_t watek, std::chrono::milliseconds limit = std::chrono::seconds(10));
