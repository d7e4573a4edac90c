// SPDX-License-Identifier: GPL-3.0-or-later
// The employee list's window opener as the plug-in registers it: modal by default and without the
// window's confirmation, left open on top only for "1", choosing a row by a double click unless the
// window confirms ("1" only). (The frame creator's own cases are the shared template's, tested with
// it.)

#include "EmpTestSupport.h"
#include "GridTableView.h"
#include "ModalDriver.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"

using namespace emp_test;

namespace {

TxfmListaBazowa *listaOkna(QWidget *okno)
{
    auto *lista = qobject_cast<TxfrLista *>(okno);
    return lista ? qobject_cast<TxfmListaBazowa *>(lista->RamkaAktywna) : nullptr;
}

TEST_F(Emp, OknoListyModalneINaWierzchuTylkoDlaJedynki)
{
    // Null map, "true" and empty: modal, closed by its own "Anuluj".
    const char *const modalne[] = {nullptr, "true", ""};
    for (const char *wartosc : modalne) {
        SCOPED_TRACE(wartosc ? wartosc : "brak mapy");
        TAppMapa params;
        if (wartosc)
            params[QStringLiteral("_@STAY_ON_TOP_FORM")] = QLatin1String(wartosc);
        bool modalne = false;
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) { modalne = okno->isModal() && listaOkna(okno); })
            .press(QStringLiteral("btAnuluj"));
        EXPECT_EQ(AppIF->fmLista(kPrc, false, kPrc, kPrc, wartosc ? &params : nullptr, nullptr), 0);
        EXPECT_TRUE(modalne);
        EXPECT_EQ(kierowca.pending(), 0);
    }
    TAppMapa params{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")}};
    QWidget wlasciciel;
    EXPECT_EQ(AppIF->fmLista(kPrc, false, kPrc, kPrc, &params, &wlasciciel), -1);
    auto *okno = wlasciciel.findChild<TxfrLista *>();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(okno->isModal());
    okno->close();
}

TEST_F(Emp, PodwojneKlikniecieWybieraChybaZeOknoPotwierdza)
{
    const int id = pracownik(QStringLiteral("OTW-W")).toInt();
    for (const char *wartosc : {"true", "1"}) {
        SCOPED_TRACE(wartosc);
        const bool zatwierdza = QLatin1String(wartosc) == u"1";
        TAppMapa params{{QStringLiteral("_@LISTA_ZATWIERDZ"), QLatin1String(wartosc)}};
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) {
            TxfmListaBazowa *lista = listaOkna(okno);
            ASSERT_NE(lista, nullptr);
            lista->Refresh(id);
            ASSERT_EQ(lista->BiezaceId(), id);
            EXPECT_EQ(bool(lista->OnRecordDblClick), !zatwierdza);
        });
        kierowca.press(QStringLiteral("btAnuluj"));
        EXPECT_LE(AppIF->fmLista(kPrc, true, kPrc, kPrc, &params, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
    }
    ModalDriver wybor;
    wybor.then([&](QWidget *okno) {
        TxfmListaBazowa *lista = listaOkna(okno);
        ASSERT_NE(lista, nullptr);
        lista->Refresh(id);
        lista->tvMainCellDblClick(lista->tvMain->focusedRow(), 0);
    });
    TAppMapa params{{QStringLiteral("_@LISTA_ZATWIERDZ"), QStringLiteral("true")}};
    EXPECT_EQ(AppIF->fmLista(kPrc, true, kPrc, kPrc, &params, nullptr), id);
    wykonaj(QStringLiteral("DELETE FROM PRACOWNICY WHERE KOD = 'OTW-W'"));
}

}   // namespace
