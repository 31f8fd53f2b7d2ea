#pragma once
#include <QByteArray>
#include <QString>

// The file helpers of temp_folder.h for the window tests, which name files
// and hold their bytes in Qt's types.
QByteArray czytajPlik(const QString& sciezka);
void zapiszPlik(const QString& sciezka, const QByteArray& tresc);
