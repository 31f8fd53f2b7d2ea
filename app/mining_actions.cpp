// Mining one block, the mining loop and the background broadcast.
#include "mainwindow.h"

void MainWindow::naKopBlok() {}
void MainWindow::naKopWPetli() {}
void MainWindow::naRozgloscTeraz() {}
void MainWindow::uruchomRozgloszenieWTle(int) {}
void MainWindow::naRozgloszonoWTle(int, int, int) {}
int MainWindow::odczytajPort() const { return -1; }
