#pragma once
#include <QString>
#include <QWidget>

#include <vector>

// A QR code of one text, drawn module by module on whole device pixels, so it
// stays sharp at every scale. A click anywhere on it emits `klikniety`.
class KodQR : public QWidget {
    Q_OBJECT

public:
    explicit KodQR(QWidget* rodzic = nullptr);

    // An empty text, or one that does not fit, leaves no code.
    void ustawTekst(const QString& tekst);
    QString tekst() const { return zakodowany; }
    // Modules on a side, 0 without a code.
    int liczbaModulow() const { return bok; }
    bool czyCiemny(int x, int y) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Light modules around the code, as scanners expect.
    static constexpr int cisza = 4;

signals:
    void klikniety();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

private:
    QSize rozmiarDla(int pikseleNaModul) const;

    QString zakodowany;
    int bok = 0;
    std::vector<unsigned char> moduly;  // row by row, 1 = dark
};
