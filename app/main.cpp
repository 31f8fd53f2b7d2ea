/*
 * Creates the Qt application and returns uruchomProgram's result as the process exit code.
 */
#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    return uruchomProgram(aplikacja);
}
