/*
 * Turns one text into a QR module grid with libqrencode and paints it as a widget. ustawTekst
 * encodes the text and copies only the dark/light bit of each module into moduly, row by row, with
 * bok modules on a side. sizeHint and paintEvent both read bok and the quiet zone cisza.
 * paintEvent fits the grid to the widget at a whole number of device pixels per module, and a
 * release of the left button inside the widget emits klikniety.
 */
#include "app/qr_code.h"

#include <QMouseEvent>
#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <cmath>

KodQR::KodQR(QWidget* rodzic) : QWidget(rodzic) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setCursor(Qt::PointingHandCursor);
}

// Any previous code is cleared first, so an empty text or a failed encoding leaves bok at 0, and
// the widget then paints nothing and asks for no size.
void KodQR::ustawTekst(const QString& tekst) {
    zakodowany = tekst;
    bok = 0;
    moduly.clear();
    const QByteArray bajty = tekst.toUtf8();
    if (!bajty.isEmpty()) {
        // Byte mode keeps the text exactly as it is, lowercase letters included.
        QRcode* kod = QRcode_encodeString8bit(bajty.constData(), 0, QR_ECLEVEL_M);
        if (kod) {
            bok = kod->width;
            moduly.resize(static_cast<std::size_t>(bok) * static_cast<std::size_t>(bok));
            // Only bit 0 of each library byte is kept, as the dark flag; the other bits are
            // dropped.
            for (std::size_t i = 0; i < moduly.size(); ++i) moduly[i] = kod->data[i] & 1;
            QRcode_free(kod);
        }
    }
    // The size hints depend on bok, so the layout is told to ask for them again.
    updateGeometry();
    update();
}

bool KodQR::czyCiemny(int x, int y) const {
    if (x < 0 || y < 0 || x >= bok || y >= bok) return false;
    return moduly[static_cast<std::size_t>(y) * static_cast<std::size_t>(bok) + static_cast<std::size_t>(x)] != 0;
}

QSize KodQR::rozmiarDla(int pikseleNaModul) const {
    if (bok == 0) return QSize(0, 0);
    // The quiet zone counts on both sides; for example a 21-module code at 3 pixels per module
    // gives (21 + 2*4) * 3 = 87 pixels a side.
    const int strona = (bok + 2 * cisza) * pikseleNaModul;
    return QSize(strona, strona);
}

QSize KodQR::sizeHint() const {
    return rozmiarDla(3);
}
QSize KodQR::minimumSizeHint() const {
    return rozmiarDla(2);
}

void KodQR::paintEvent(QPaintEvent*) {
    if (bok == 0) return;
    QPainter malarz(this);
    // Drawn in device pixels: each module a whole number of them, no blending.
    const qreal skala = devicePixelRatioF();
    malarz.scale(1 / skala, 1 / skala);
    malarz.setRenderHint(QPainter::Antialiasing, false);
    const int szerokosc = static_cast<int>(std::floor(width() * skala));
    const int wysokosc = static_cast<int>(std::floor(height() * skala));
    const int calosc = bok + 2 * cisza;
    // The module size is the largest whole number that fits the shorter side, and at least 1; for
    // example 300 device pixels with 29 modules gives 10, and x0 = (300 - 290) / 2 = 5 centres the
    // code.
    const int modul = std::max(1, std::min(szerokosc, wysokosc) / calosc);
    const int x0 = (szerokosc - modul * calosc) / 2;
    const int y0 = (wysokosc - modul * calosc) / 2;
    malarz.fillRect(QRect(x0, y0, modul * calosc, modul * calosc), Qt::white);
    for (int y = 0; y < bok; ++y)
        for (int x = 0; x < bok; ++x)
            if (czyCiemny(x, y))
                malarz.fillRect(QRect(x0 + (cisza + x) * modul, y0 + (cisza + y) * modul, modul, modul), Qt::black);
}

void KodQR::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    // The click counts only if the left button is released over the widget, so a press that is
    // dragged off it and released outside does nothing.
    if (zdarzenie->button() == Qt::LeftButton && rect().contains(zdarzenie->pos())) emit klikniety();
    QWidget::mouseReleaseEvent(zdarzenie);
}
