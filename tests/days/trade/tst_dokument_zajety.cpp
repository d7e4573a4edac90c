// SPDX-License-Identifier: GPL-3.0-or-later
// A draft receipt opened for edit from its list while another workstation holds it (its header row in
// that workstation's open transaction): one message that says so, no form, the receipt as it was.
#include "Dzien.h"

#include "HandelDnia.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"
#include "RoleHandlu.h"
#include "StanowiskoTrzymajace.h"

#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

const QString kDokumentZajety = QStringLiteral(
    "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie.");

class DokumentZajety : public dzien::Wykonania
{};

TEST_P(DokumentZajety, EdycjaZajetegoDokumentuKonczySieJednymKomunikatem)
{
    const dzien::Wykonanie &w = GetParam();
    dzien::okno();
    dzien::Log log;
    dzien::Kroki kto(w.role);
    kto.krok(handel::sprzedawca(), QStringLiteral("dostawa zajęta"));
    const QString knt = kartoteki::kontrahent(w.kod(QStringLiteral("ZAJ-D")), QStringLiteral("Dostawca zajętego"));
    ASSERT_FALSE(knt.isEmpty());
    const QString towar = handel::towar(w.kod(QStringLiteral("ZAJ-T")), QStringLiteral("Półka zajęta"), 2);
    const QString pz = handel::przyjecie(knt, {{towar, 3, 10}}, QStringLiteral("zajety_pz"));
    ASSERT_FALSE(pz.isEmpty());
    // Back to a draft, as its own "Przywróć do brudnopisu" leaves it: a draft is what an edit opens.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_2TO1(?)"), {pz}));
    ASSERT_EQ(dzien::zBazy(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {pz}),
              QStringLiteral("1"));
    const auto stan = [&pz] {
        return dzien::zBazy(QStringLiteral("SELECT STATUS || ':' || EDYCJA || ':' || (SELECT LIST(ILOSC) FROM "
                                           "DOKUMENTY_POZYCJE WHERE FK_DEW = D.ID) FROM DOKUMENTY_EWIDENCJA D WHERE "
                                           "D.ID = ?"),
                            {pz});
    };
    const QString przed = stan();
    TxfmListaBazowa *lista = dzien::otworz({QStringLiteral("Magazyn"), QStringLiteral("Dostawy")});
    ASSERT_NE(lista, nullptr);
    dzien::nacisnij(lista, QStringLiteral("sbPrzedzialyCzasowe"));   // every date
    lista->Refresh(pz.toInt());
    ASSERT_EQ(lista->BiezaceId(), pz.toInt());
    dzien::komunikaty().clear();
    dzien::Okna okna;
    {
        const dzien::StanowiskoTrzymajace drugie(
            QStringLiteral("SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE ID = ? WITH LOCK"), {pz});
        okna.przebieg(QStringLiteral("zajety_edycja"),
                      [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("sbEdytuj"))); });
    }
    EXPECT_TRUE(okna.okna().empty()) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList{kDokumentZajety});
    EXPECT_EQ(stan(), przed);
}

INSTANTIATE_TEST_SUITE_P(Jako, DokumentZajety, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
