// The send tab.
#include "mainwindow.h"

void MainWindow::naWyslij() {}
void MainWindow::naWybranoZnanegoOdbiorce(int) {}
