#pragma once
#include <QCoreApplication>

// The project's own texts, kept in a catalogue of their own
// (Kettlebright_wlasne_<code>.ts) beside the window's: Wlasne::tr("...").
struct Wlasne {
    Q_DECLARE_TR_FUNCTIONS(Wlasne)
};
