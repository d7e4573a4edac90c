// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxPodgladWydruku.h"

#include "ReportPreview.h"
#include "uAppPainter.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace vyn::podglad {

namespace {

// Supplies the shared parts of a print form around its report preview: the button bar, the zoom
// menu and the enabling of page moves. The zoom menu is built from a table of these entries, and
// each entry's tag travels as the action's data until ustawPowiekszenie turns it back into a zoom
// factor or mode. The functions keep no state of their own; forms pass in their preview and
// buttons.
struct Rozmiar
{
    const char *nazwa;
    const char *tytul;
    int tag;   // a percentage, or minus a zoom mode
};
// The order here is the order in the menu. The sign of the tag tells the kinds apart and 0 marks
// the separator, so a zoom mode used here must have a value above 0.
const Rozmiar kRozmiary[] = {
    {"mi25", "25%", 25},
    {"mi50", "50%", 50},
    {"mi75", "75%", 75},
    {"mi100", "100%", 100},
    {"mi150", "150%", 150},
    {"mi200", "200%", 200},
    {"mniN1", "-", 0},
    {"mniDopasujdoszerokosci", "Dopasuj do szerokości", -vyn::report::ReportPreview::PageWidth},
    {"mniCalastrona", "Cała strona", -vyn::report::ReportPreview::WholePage},
    {"mniDwiestrony", "Dwie strony", -vyn::report::ReportPreview::ManyPages},
};

}   // namespace

QToolButton *przycisk(QWidget *pasek, const OpisPrzycisku &opis)
{
    auto *b = new QToolButton(pasek);
    b->setObjectName(QLatin1String(opis.nazwa));
    b->setText(QString::fromUtf8(opis.tytul));
    b->setToolTip(QString::fromUtf8(opis.podpowiedz));
    b->setAutoRaise(true);
    return b;
}

QVBoxLayout *ukladZPaskiem(QWidget *forma, QWidget **paButtons, const QList<OpisPrzycisku> &opisy,
                           QList<QToolButton *> *przyciski)
{
    auto *uklad = new QVBoxLayout(forma);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    *paButtons = new QWidget(forma);
    (*paButtons)->setObjectName(QStringLiteral("paButtons"));
    auto *pasek = new QHBoxLayout(*paButtons);
    pasek->setContentsMargins(4, 2, 4, 2);
    // Buttons are appended in the order of the descriptions; the template overload relies on this
    // when it assigns them to the form's members by index.
    for (const OpisPrzycisku &o : opisy) {
        QToolButton *b = przycisk(*paButtons, o);
        const QLatin1String nazwa(o.nazwa);
        // The stretch pushes this button and any after it to the right, so "sbZamknij" has to come
        // last to stand at the edge.
        if (nazwa == QLatin1String("sbZamknij"))
            pasek->addStretch();
        if (nazwa == QLatin1String("sbDrukuj")) {
            QFont gruby = b->font();
            gruby.setBold(true);
            b->setFont(gruby);
        }
        pasek->addWidget(b);
        *przyciski << b;
    }
    uklad->addWidget(*paButtons);
    return uklad;
}

QMenu *menu(const char *nazwa, QWidget *parent)
{
    auto *m = new QMenu(parent);
    m->setObjectName(QLatin1String(nazwa));
    // QWidget::setStyle does not take ownership, so the style object must outlive the menu.
    m->setStyle(TAppPainter::StylMenu());
    return m;
}

QAction *pozycja(QMenu *menu, const char *nazwa, const QString &tytul, int tag)
{
    QAction *a = menu->addAction(tytul);
    a->setObjectName(QLatin1String(nazwa));
    a->setData(tag);
    return a;
}

QMenu *menuRozmiaru(QWidget *parent)
{
    QMenu *m = menu("puRozmiar", parent);
    for (const Rozmiar &r : kRozmiary) {
        // The separator gets no data, so even if it reached ustawPowiekszenie it would read as 0
        // and do nothing.
        if (r.tag == 0)
            m->addSeparator()->setObjectName(QLatin1String(r.nazwa));
        else
            pozycja(m, r.nazwa, QString::fromUtf8(r.tytul), r.tag);
    }
    return m;
}

void ustawPowiekszenie(vyn::report::ReportPreview *podglad, QToolButton *sbRozmiar, const QAction *pozycja)
{
    const int tag = pozycja ? pozycja->data().toInt() : 0;
    if (tag > 0) {
        // Divided by 100.0 to keep the fraction: 75 gives 0.75, where an integer division would
        // give 0.
        podglad->setZoom(tag / 100.0);
        sbRozmiar->setText(pozycja->text());
    } else if (tag < 0) {
        // Undoes the negation made in the table to get the mode's own value back.
        podglad->setZoomMode(vyn::report::ReportPreview::ZoomMode(-tag));
    }
}

// Pages count from 1. The state is computed once per call and not bound to the preview, so it has
// to be called again after every page move.
void blokujPierwsza(const vyn::report::ReportPreview *podglad, QToolButton *pierwsza, QToolButton *poprzednia)
{
    const bool dalej = podglad->currentPage() > 1;
    pierwsza->setEnabled(dalej);
    poprzednia->setEnabled(dalej);
}

void blokujOstatnia(const vyn::report::ReportPreview *podglad, QToolButton *nastepna, QToolButton *ostatnia)
{
    // On page 4 of 5 both buttons work; on page 5 the test 5 < 5 fails and both go off.
    const bool dalej = podglad->currentPage() < podglad->pageCount();
    nastepna->setEnabled(dalej);
    ostatnia->setEnabled(dalej);
}

}   // namespace vyn::podglad
