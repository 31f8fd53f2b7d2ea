/*
 * Converts Qt paths and bytes to std::string and forwards them to the temp_folder.h file helpers.
 */
#include "test_support/window_files.h"

#include "test_support/temp_folder.h"

QByteArray czytajPlik(const QString& sciezka) {
    return QByteArray::fromStdString(czytajPlik(sciezka.toStdString()));
}

void zapiszPlik(const QString& sciezka, const QByteArray& tresc) {
    zapiszPlik(sciezka.toStdString(), tresc.toStdString());
}
