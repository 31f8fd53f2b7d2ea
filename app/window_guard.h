#pragma once
#include <memory>
#include <mutex>
#include <utility>

class MainWindow;

// Shared by the window and its detached threads. The window's destructor
// clears `okno` under the mutex, so a thread that finishes late finds it
// empty and its result is dropped.
struct StraznikOkna {
    std::mutex mutex;
    MainWindow* okno = nullptr;
};

// Runs `emituj(okno)` (which emits one of the window's signals) only while the
// window is alive; the lock keeps it alive until the signal is queued.
template <typename Funkcja>
void emitujDoOkna(const std::shared_ptr<StraznikOkna>& straznik, Funkcja&& emituj) {
    if (!straznik) return;
    std::lock_guard<std::mutex> blokada(straznik->mutex);
    if (straznik->okno) std::forward<Funkcja>(emituj)(*straznik->okno);
}
