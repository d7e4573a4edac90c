// SPDX-License-Identifier: GPL-3.0-or-later
// The openers the plug-in registers for vehicles and routes: a window left open on top, choosing a
// row with and without the window's own confirmation, a frame that keeps its constructor's
// parameters.

#include "ModalDriver.h"
#include "TrpTestSupport.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"

#include "GridTableView.h"

using namespace trp_test;

namespace {

TxfmListaBazowa *listaOkna(QWidget *okno)
{
    auto *lista = qobject_cast<TxfrLista *>(okno);
    return lista ? qobject_cast<TxfmListaBazowa *>(lista->RamkaAktywna) : nullptr;
}

// The row of the key in the window's list made current, then double-clicked.
void wybierzWiersz(QWidget *okno, int id)
{
    TxfmListaBazowa *lista = listaOkna(okno);
    ASSERT_NE(lista, nullptr);
    lista->Refresh(id);
    ASSERT_EQ(lista->BiezaceId(), id);
    lista->tvMainCellDblClick(lista->tvMain->focusedRow(), 0);
}

TEST_F(Trp, OknoNaWierzchuZostajeOtwarte)
{
    for (const int n : {kTsm, kTrs}) {
        SCOPED_TRACE(n);
        TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
        QWidget wlasciciel;
        EXPECT_EQ(AppIF->fmLista(n, false, n, n, &params, &wlasciciel), -1);
        auto *okno = wlasciciel.findChild<TxfrLista *>();
        ASSERT_NE(okno, nullptr);
        EXPECT_TRUE(okno->isVisible());
        EXPECT_FALSE(okno->isModal());
        // Both the frame and the window took their own copies of the parameters.
        TxfmListaBazowa *lista = listaOkna(okno);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->Params, &lista->OwnParams);
        EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("_@STAY_ON_TOP_FORM")), QStringLiteral("1"));
        okno->close();
    }
}

TEST_F(Trp, WyborWierszaZamykaOknoChybaZeOknoPotwierdza)
{
    const int tsm = pojazd(QStringLiteral("TSM-WYBOR")).toInt();
    const int trs = trasa(QStringLiteral("TRS-WYBOR")).toInt();
    const struct
    {
        int n, id;
    } listy[] = {{kTsm, tsm}, {kTrs, trs}};
    for (const auto &l : listy) {
        SCOPED_TRACE(l.n);
        // Without the window's confirmation the double click closes the window with the row.
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) { wybierzWiersz(okno, l.id); });
        EXPECT_EQ(AppIF->fmLista(l.n, true, l.n, l.n, nullptr, nullptr), l.id);
        EXPECT_EQ(kierowca.pending(), 0);

        // With it the double click does not choose: the row's form opens as in any list, and the
        // window stays open after it, closed by its own "Anuluj".
        TAppMapa params{{QStringLiteral("_@LISTA_ZATWIERDZ"), QStringLiteral("1")}};
        QStringList okna;
        const auto okno = [&okna](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className()) + (w->isVisible() ? "" : " hidden");
        };
        ModalDriver potwierdzajacy;
        potwierdzajacy.then(okno)
            .then([&](QWidget *w) { wybierzWiersz(w, l.id); })
            .then(okno)
            .press(QStringLiteral("btAnuluj"))
            .then(okno)
            .press(QStringLiteral("btAnuluj"));
        EXPECT_LE(AppIF->fmLista(l.n, true, l.n, l.n, &params, nullptr), 0);
        EXPECT_EQ(potwierdzajacy.pending(), 0);
        ASSERT_EQ(okna.size(), 3);
        EXPECT_EQ(okna[0], QStringLiteral("TxfrLista"));
        EXPECT_TRUE(okna[1].startsWith(u"Tfr")) << okna[1].toStdString();
        EXPECT_EQ(okna[2], QStringLiteral("TxfrLista"));
    }
}

TEST_F(Trp, RamkaBezZmianyParametrowZostajePrzyMapieTworcy)
{
    for (const int n : {kTsm, kTrs}) {
        for (const bool bezZmiany : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(n).arg(bezZmiany).toStdString());
            TAppMapa params;
            if (bezZmiany)
                params[QStringLiteral("_@NO_CHANGE_PARAMS")] = QStringLiteral("1");
            QWidget rodzic;
            auto *lista = qobject_cast<TxfmListaBazowa *>(AppIF->ListFrames.Val(n)(n, n, &params, &rodzic));
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(lista->Params == &params, bezZmiany);
            EXPECT_EQ(lista->parentWidget(), &rodzic);
        }
    }
}

}   // namespace
