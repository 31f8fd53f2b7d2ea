#pragma once
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>

#include "app/mainwindow.h"
#include "test_support/window_files.h"
#include "test_support/working_folder.h"

// Answers the windows of a modal start-up one after another: each step gets
// the next modal dialog (or, when none is open, the shown main window). After
// the time limit every remaining window is closed so a test cannot hang.
class Scenariusz : public QObject {
public:
    using Krok = std::function<void(QWidget*)>;

    explicit Scenariusz(std::deque<Krok> kroki, int limitMs = 15000) : kroki(std::move(kroki)) {
        connect(&timer, &QTimer::timeout, this, [this] { tyknij(); });
        timer.start(10);
        QTimer::singleShot(limitMs, this, [this] { przerwij(); });
    }

    bool czyWszystkieKroki() const { return kroki.empty() && !przerwany; }

private:
    static QWidget* biezace() {
        if (QWidget* modalny = QApplication::activeModalWidget()) return modalny;
        for (QWidget* okno : QApplication::topLevelWidgets())
            if (qobject_cast<MainWindow*>(okno) && okno->isVisible()) return okno;
        return nullptr;
    }

    void tyknij() {
        QWidget* okno = biezace();
        if (!okno || okno == ostatnie || kroki.empty()) return;
        ostatnie = okno;
        Krok krok = std::move(kroki.front());
        kroki.pop_front();
        krok(okno);
    }

    void przerwij() {
        if (kroki.empty()) return;
        przerwany = true;
        timer.stop();
        for (int i = 0; i < 20; ++i) {
            QWidget* okno = biezace();
            if (!okno) break;
            okno->close();
            QCoreApplication::processEvents();
        }
    }

    std::deque<Krok> kroki;
    QTimer timer;
    QPointer<QWidget> ostatnie;
    bool przerwany = false;
};
