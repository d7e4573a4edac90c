// SPDX-License-Identifier: GPL-3.0-or-later
// The control of a received batch from "Magazyn › Kontrola jakości partii" as the quality inspector:
// the batch of goods kept under control is listed after its receipt, "Rozpocznij" opens the control's
// form and saves it, "Zakończ" asks in the program's words and finishes the control, the batch released.
#include "DzienPola.h"
#include "KartotekiDnia.h"
#include "OknaOpis.h"
#include "RoleMagazynu.h"

#include "uxfmListaBazowa.h"

#include <gtest/gtest.h>

namespace {

// The inspector holding the control's right alone.
const dzien::Rola &kontrolerBezPrzyjec()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static const dzien::Rola rola{
        QStringLiteral("kontroler bez przyjęć"), QStringLiteral("D-KONTR-BP"), {QStringLiteral("UPR_MGZ_KJK_RLZ")}};
    return rola;
}

// One batch goes through both attempts: first a role that must be refused, then the inspector who
// starts and finishes the control. The order matters, because the refused attempt has to leave the
// batch untouched for the second one.
TEST(KontrolaJakosci, KontrolerRozpoczynaIKonczyKontrolePartii)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("kartoteki"));
    const QString dostawca = kartoteki::kontrahent(QStringLiteral("MK-DOSTAWCA"), QStringLiteral("Dostawca kontroli"));
    const QString towar = dzien::towar(QStringLiteral("MK-KONTROLA"), 1);
    // The group goes in first because the update below finds its ID by this KOD; without the row
    // the subquery would give NULL for FK_WKG.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO WYNIKI_KONTROLI_GRUPY (ID, KOD) VALUES (NEXT VALUE FOR "
                                              "G_WKG_ID, 'MK-GRUPA')")));
    // Set before the receipt, so the batch comes from a product already marked for control.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLA_JAKOSCI = 1, FK_WKG = (SELECT ID FROM "
                                              "WYNIKI_KONTROLI_GRUPY WHERE KOD = 'MK-GRUPA') WHERE ID = ?"),
                               {towar}));
    kto.krok(magazyn::magazynier(), QStringLiteral("przyjęcie"));
    ASSERT_FALSE(kartoteki::przyjecie(dostawca, {{towar, 10, 3}}, QStringLiteral("magazyn_kontrola_pz")).isEmpty());
    // The batch is looked up by its product, which this test receives only once, in the 10 pieces
    // above.
    const QString partia = dzien::zBazy(QStringLiteral("SELECT ID FROM PARTIE WHERE RD_FK_PRT_PRD = ?"), {towar});
    ASSERT_FALSE(partia.isEmpty());

    // Without the receipts' right the batch cannot be marked: refused before the form, nothing kept.
    kto.krok(kontrolerBezPrzyjec(), QStringLiteral("kontrola bez prawa przyjęć"));
    komunikaty.clear();
    TxfmListaBazowa *lista = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Kontrola jakości partii")});
    ASSERT_NE(lista, nullptr);
    // The button is pressed on the list without naming a batch, so the current row is checked
    // first.
    lista->Refresh(partia.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), partia) << "the received batch is not listed";
    {
        // No step is registered here, since no window should open; the check of okna() below fails
        // if one does.
        dzien::Okna bezFormularza;
        komunikaty.expect(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
        bezFormularza.przebieg(QStringLiteral("magazyn_kontrola_odmowa"),
                               [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("btKontrola"))); });
        EXPECT_EQ(kto.odmowy(),
                  QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
        EXPECT_TRUE(bezFormularza.okna().isEmpty()) << bezFormularza.okna().join(u'\n').toStdString();
        // Counted in the table itself, since a refusal could be shown and a control still be
        // saved.
        EXPECT_EQ(dzien::zBazy(QStringLiteral("SELECT COUNT(*) FROM KONTROLA_JAKOSCI WHERE FK_PRT = ?"), {partia}),
                  QStringLiteral("0"));
    }

    kto.krok(magazyn::kontroler(), QStringLiteral("kontrola jakości"));
    komunikaty.clear();
    lista = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Kontrola jakości partii")});
    ASSERT_NE(lista, nullptr);
    lista->Refresh(partia.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), partia) << "the received batch is not listed";
    dzien::Okna okna;
    // The empty field list means the test types nothing into the form.
    okna.krok(QStringLiteral("TfrKjkEdc"), [](QWidget *o) { EXPECT_TRUE(dzien::wypelnij(o, {})); });
    okna.przebieg(QStringLiteral("magazyn_kontrola"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("btKontrola"))); });
    EXPECT_EQ(okna.okna().size(), 1) << okna.okna().join(u'\n').toStdString();
    // The join goes through the batch's own FK_PRT_KJK, so a control saved but not linked to the
    // batch gives no row and fails here.
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT K.KJK_STATUS, P.FK_PRT_SPR FROM PARTIE P JOIN "
                                                 "KONTROLA_JAKOSCI K ON K.ID = P.FK_PRT_KJK WHERE P.ID = ?"),
                                  {partia}),
              QStringList{QStringLiteral("0 | 3")})
        << "the batch is under its control";

    lista->Refresh(partia.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), partia);
    // The answer is set before the press, because the question comes up while the button is being
    // handled.
    komunikaty.expect(QStringLiteral("Czy na pewno zakończyć kontrolę jakości wybranej partii?"),
                      vyn::rtl::MessageAnswer::Yes);
    EXPECT_TRUE(dzien::nacisnij(lista, QStringLiteral("btZakoncz")));
    // This time the control is found by its FK_PRT, whatever the batch's own link holds by now.
    // KJK_STATUS has gone from 0 to 1, and a second control of the batch would add a row and fail
    // the comparison.
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT K.KJK_STATUS, P.PRT_BLOKADA FROM KONTROLA_JAKOSCI K JOIN "
                                                 "PARTIE P ON P.ID = K.FK_PRT WHERE P.ID = ?"),
                                  {partia}),
              QStringList{QStringLiteral("1 | 0")});
}

}   // namespace
