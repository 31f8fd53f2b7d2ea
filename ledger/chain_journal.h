#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Changes of the chain file in place, each durable when it returns true. The
// text grows only at its end; a replaced part is cut off and the new records
// appended after a redo record beside the file (`<file>.redo`: where to cut
// and what to write, with its digest) has been made durable, so that a crash
// at any moment leaves the old chain or, once the redo record exists, the new
// one after dokonczPrzerwanaZmiane. Callers hold the chain lock; these take
// mutexPlikuLancucha for each write.

std::string sciezkaRedo(const std::string& sciezkaLancucha);

// Bytes [od, od + ile) of the file, under mutexPlikuLancucha; false when it
// is shorter or cannot be read.
bool czytajZPlikuLancucha(const std::string& sciezka, std::uint64_t od, std::uint64_t ile, std::string& dane);

// Writes `tekst` at offset `rozmiar`, the file's current size (false when the
// file is not that size: someone else changed it), and syncs it.
bool dopiszDoPlikuLancucha(const std::string& sciezka, std::uint64_t rozmiar, std::string_view tekst);

// Cuts the file at `ciecie` bytes and appends `tekst`, through the redo
// record (which names the file's inode and holds the bytes just before the
// cut, so that it is never applied to another file). When the write fails the
// old records are put back and the result is false; so it is, with the file
// untouched and no redo record left, when the redo record's folder cannot be
// synced.
bool zastapOgonPlikuLancucha(const std::string& sciezka, std::uint64_t ciecie, std::string_view tekst);

// The file's first `ciecie` bytes and then `tekst`, as a new file that
// replaces it (atomic replace): for a cut so deep that the old records would
// not fit a redo record. The bytes are copied in pieces. True once the file
// is replaced, even when its folder could not be synced after (a console
// line says so).
bool przepiszOdPozycji(const std::string& sciezka, std::uint64_t ciecie, std::string_view tekst);

// Cuts the file at `rozmiar` bytes (dropping a torn last record) and syncs it.
bool przytnijPlikLancucha(const std::string& sciezka, std::uint64_t rozmiar);

// Whether a redo record waits beside the file.
bool czyPrzerwanaZmiana(const std::string& sciezka);

enum class Dokonczenie { Nic, Dokonczona, Odrzucona, Blad };

// At start, under the chain lock: finishes a change that a crash interrupted
// (Dokonczona), or removes a redo record that cannot be applied (Odrzucona,
// with a console line). Blad when the file could not be written; the redo
// record then stays for the next try.
Dokonczenie dokonczPrzerwanaZmiane(const std::string& sciezka);
