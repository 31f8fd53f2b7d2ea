/*
 * Gives a test read access to a window's list view, found by object name, with the calls used on a
 * list widget: count, item, text and tool tip, all read from the view's model. The operator->
 * members let code written for item pointers run unchanged on these values.
 */
#pragma once
#include <QAbstractItemModel>
#include <QListView>
#include <QString>
#include <QWidget>

// A list view of the window read row by row through its model, as the items
// of a list widget are read.
class WierszListy {
public:
    explicit WierszListy(QModelIndex indeks) : indeks(indeks) {}
    QString text() const { return indeks.data(Qt::DisplayRole).toString(); }
    QString toolTip() const { return indeks.data(Qt::ToolTipRole).toString(); }
    QModelIndex index() const { return indeks; }
    const WierszListy* operator->() const { return this; }

private:
    QModelIndex indeks;
};

class ListaWidoku {
public:
    explicit ListaWidoku(QListView* widok) : widok(widok) {
        // A missing view ends the test at once, so a wrong name never surfaces later as a null
        // access.
        if (!widok) qFatal("brak listy");
    }
    int count() const { return widok->model() ? widok->model()->rowCount() : 0; }
    // Expects a model and an index below count().
    WierszListy item(int i) const { return WierszListy(widok->model()->index(i, 0)); }
    QListView* view() const { return widok; }
    QAbstractItemModel* model() const { return widok->model(); }
    const ListaWidoku* operator->() const { return this; }

private:
    QListView* widok;
};

inline ListaWidoku listaOkna(QWidget* okno, const char* nazwa) {
    return ListaWidoku(okno->findChild<QListView*>(QString::fromLatin1(nazwa)));
}
