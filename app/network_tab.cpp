// The network tab: listening, presence threads, bootstrap, node and seed lists.
#include "mainwindow.h"

void MainWindow::naNasluchuj() {}
void MainWindow::naNasluchGotowy(bool, int) {}
void MainWindow::naWezelWykryty(QString, int) {}
void MainWindow::naBootstrapZakonczony() {}
void MainWindow::uruchomBootstrapZSeedowWTle() {}
void MainWindow::naDodajWezel() {}
void MainWindow::naDodajSeed() {}
void MainWindow::naUsunWezel() {}
void MainWindow::naUsunSeed() {}
