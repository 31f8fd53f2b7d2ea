#pragma once
#include <functional>

// For tests: runs on the file watch's thread after its load, before the
// result is handed to the window, so a test can hold the thread there and
// let the window make a load of its own first. An empty function: none.
void ustawPostojOdswiezaniaWTle(std::function<void()> postoj);
