// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print forms of the views share around their report preview: the bar buttons, the
// menus drawn by the shared popup painter, the zoom menu and the enabling of the page moves.

#include <QList>
#include <QString>

#include <cstddef>

class QAction;
class QMenu;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vyn::report {
class ReportPreview;
}

namespace vyn::podglad {

struct OpisPrzycisku
{
    const char *nazwa;
    const char *tytul;
    const char *podpowiedz;
};
// A flat bar button with its caption and hint.
QToolButton *przycisk(QWidget *pasek, const OpisPrzycisku &opis);
// The form's layout with its button bar `paButtons` on top: the buttons in order, the one named
// "sbZamknij" at the right edge, "sbDrukuj" bold. The buttons come back in `przyciski`.
QVBoxLayout *ukladZPaskiem(QWidget *forma, QWidget **paButtons, const QList<OpisPrzycisku> &opisy,
                           QList<QToolButton *> *przyciski);

// A button of a form's table: the member that keeps it and its description.
template <class Forma>
struct Przycisk
{
    QToolButton *Forma::*pole;
    OpisPrzycisku opis;
};
// The same for a form with a table of its buttons and a member paButtons.
template <class Forma, std::size_t N>
QVBoxLayout *ukladZPaskiem(Forma *forma, const Przycisk<Forma> (&tabela)[N])
{
    QList<OpisPrzycisku> opisy;
    for (const Przycisk<Forma> &p : tabela)
        opisy << p.opis;
    QList<QToolButton *> przyciski;
    QVBoxLayout *uklad = ukladZPaskiem(forma, &forma->paButtons, opisy, &przyciski);
    for (std::size_t i = 0; i < N; ++i)
        forma->*(tabela[i].pole) = przyciski[qsizetype(i)];
    return uklad;
}
// A popup menu drawn by the shared popup painter.
QMenu *menu(const char *nazwa, QWidget *parent);
// An item carrying its tag.
QAction *pozycja(QMenu *menu, const char *nazwa, const QString &tytul, int tag = 0);
// The zoom menu "puRozmiar": "25%" .. "200%" (the percentage as the tag), a separator,
// "Dopasuj do szerokości", "Cała strona", "Dwie strony".
QMenu *menuRozmiaru(QWidget *parent);
// An item of the zoom menu chosen: a percentage sets the zoom and the button's caption, the
// other items a zoom mode and leave the caption.
void ustawPowiekszenie(vyn::report::ReportPreview *podglad, QToolButton *sbRozmiar, const QAction *pozycja);
// "First" and "prior" enabled exactly after page 1; "next" and "last" exactly before the last page.
void blokujPierwsza(const vyn::report::ReportPreview *podglad, QToolButton *pierwsza, QToolButton *poprzednia);
void blokujOstatnia(const vyn::report::ReportPreview *podglad, QToolButton *nastepna, QToolButton *ostatnia);

}   // namespace vyn::podglad
