// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the reader operations share: the serial-number dialog (DI_NSR) as a stand-in
// answering a script of numbers and then closed, and the beeps counted.

#include "AppIFZastepca.h"
#include "Beep.h"
#include "Identifiers.h"
#include "OperacjeTestSupport.h"
#include "uAppInterface.h"

#include <QStringList>

namespace dpz_test {

struct TDialogNsr
{
    QStringList numery;
    int otwarcia = 0;
    TAppMapa params;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> wpis{
        AppIF->Dialogs, IDX("DI_NSR"), [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            ++otwarcia;
            params = *p;
            EXPECT_EQ(w->count(QStringLiteral("NUMER_SERYJNY")), 0U);
            if (numery.isEmpty())
                return 0;
            (*w)[QStringLiteral("NUMER_SERYJNY")] = numery.takeFirst();
            return 1;
        }};
};

class TSygnaly
{
public:
    TSygnaly() : m_poprzednia(vyn::rtl::setBeepFunction([this] { ++liczba; })) {}
    ~TSygnaly() { vyn::rtl::setBeepFunction(m_poprzednia); }
    TSygnaly(const TSygnaly &) = delete;
    TSygnaly &operator=(const TSygnaly &) = delete;

    int liczba = 0;

private:
    vyn::rtl::BeepFunction m_poprzednia;
};

// One produced piece of the product in warehouse 1: its batch (its number "B" + key) of a
// produced production order line, 1 left, in stock; reserved by another line when asked. The
// batch's key.
inline QString sztukaProduktu(const QString &prd, bool zarezerwowana)
{
    const QString zlecenie = pozycjaZlecenia(2);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC_WYPRODUKOWANA = 1 WHERE ID = ")
            + zlecenie);
    const QString partia = partiaProduktu(prd, "1");
    stan(prd, "1");
    wykonaj(QStringLiteral("UPDATE PARTIE SET FK_PRT_ZPRPZ = %1 WHERE ID = %2").arg(zlecenie, partia));
    if (zarezerwowana) {
        const QString inny = pozycja(naglowek(rodzajDokumentu({})), prd, QStringLiteral("1"));
        wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) "
                               "VALUES (NEXT VALUE FOR G_RZW_ID, %1, %2, 1)")
                    .arg(inny, partia));
    }
    return partia;
}

}   // namespace dpz_test
