// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the route list's window as the main window's "Trasy" opens it: its own "Dodaj"
// (the empty route in its transaction, two stops added from the form's tab, each place chosen
// first, the route saved with its stops at once), "Edytuj" and "Usuń", each row read back through
// the test's own connection; a new route cancelled leaves nothing; a user without the right
// "Transport" gets the rights message, no form and no change.

#include "FormaDoOdczytu.h"
#include "ModalDriver.h"
#include "TrpTestSupport.h"
#include "ufmTpzLstZal.h"
#include "ufmTrsLst.h"
#include "ufrTpzEdc.h"
#include "ufrTrsEdc.h"
#include "uvynDbControls2.h"
#include "uxfrLista.h"

using namespace trp_test;

namespace {

int otworzTrasy()
{
    TAppMapa parametry;
    return AppIF->fmLista(kTrs, false, kTrs, kTrs, &parametry, nullptr);
}

int ile(const QString &sql)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM ") + sql);
}

// Steps on the route form: a stop added from its tab (the place list answers `mjs`), its distance
// typed into the stop form and confirmed.
void dodajPrzystanek(ModalDriver &kierowca, ListaZastepcza &miejscowosci, const QString &mjs, const QString &km,
                     QStringList &okna)
{
    kierowca.then([&miejscowosci, mjs](QWidget *) { miejscowosci.wynik = mjs.toInt(); })
        .press(QStringLiteral("sbDodaj"))
        .then([&okna, mjs](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *f = qobject_cast<TfrTpzEdc *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(tytulFormy(f), QStringLiteral("· NOWY PUNKT TRASY ·"));
            EXPECT_EQ(QString::number(f->Miejscowosc()->GetId()), mjs);   // the place chosen first
        })
        .type(QStringLiteral("meOdleglosc_Od_Poprzednika"), km)
        .press(QStringLiteral("btZatwierdz"));
}

TEST_F(Trp, SpacerDodajEdytujUsunZOknaTras)
{
    prawa(QStringLiteral("UPR_LGS"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    const QString a = miejscowosc(QStringLiteral("SPACER-MJS-A"));
    const QString b = miejscowosc(QStringLiteral("SPACER-MJS-B"));
    ListaZastepcza miejscowosci("MI_MJS");
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    QString trs, tytul, dni;
    int widoczneWTrakcie = -1, stopyWTrakcie = -1, wierszeListy = -1, poAnulowaniuMiejsca = -1;
    kierowca.then(okno).press(QStringLiteral("sbDodaj")).then(okno).then([&](QWidget *w) {
        auto *f = qobject_cast<TfrTrsEdc *>(w);
        ASSERT_NE(f, nullptr);
        trs = f->PkValue;
        tytul = tytulFormy(f);
        dni = f->Kontrolki->GetValueFromControl(QStringLiteral("CZAS_PODROZY_DNI"));
    });
    dodajPrzystanek(kierowca, miejscowosci, a, QStringLiteral("10"), okna);
    dodajPrzystanek(kierowca, miejscowosci, b, QStringLiteral("15"), okna);
    kierowca.then([&](QWidget *) { miejscowosci.wynik = 0; })
        .press(QStringLiteral("sbDodaj"))   // the place list closed: no stop form
        .then([&](QWidget *w) {
            poAnulowaniuMiejsca = qobject_cast<TfrTrsEdc *>(w)->Przystanki()->tvMain->rowCount();
            // The route and its stops are not committed while the form is open.
            widoczneWTrakcie = ile(QStringLiteral("TRASY WHERE ID = ") + trs);
            stopyWTrakcie = ile(QStringLiteral("TRASY_POZYCJE WHERE FK_TRS = ") + trs);
            wierszeListy = qobject_cast<TfrTrsEdc *>(w)->Przystanki()->tvMain->rowCount();
            w->resize(600, 500);
            zrzutOkna(w, "trp_spacer_trasa_nowa");
        })
        .type(QStringLiteral("edKod"), QStringLiteral("SPACER-TRS"))
        .press(QStringLiteral("btZatwierdz"));
    QString poDodaniu;
    kierowca
        .then([&](QWidget *) {
            poDodaniu =
                tekst(QStringLiteral("SELECT T.KOD || '|' || CAST(T.RD_DLUGOSC AS INTEGER) || '|' || "
                                     "(SELECT LIST(P.KOLEJNOSC || ':' || P.FK_MJS, ' ') FROM (SELECT KOLEJNOSC, "
                                     "FK_MJS FROM TRASY_POZYCJE WHERE FK_TRS = T.ID ORDER BY KOLEJNOSC) P) "
                                     "FROM TRASY T WHERE T.ID = ")
                      + trs);
        })
        .press(QStringLiteral("sbEdytuj"))   // the new route is the current row
        .then(okno)
        .then([&](QWidget *w) { EXPECT_EQ(tytulFormy(w), QStringLiteral("· EDYCJA TRASY ·")); })
        .type(QStringLiteral("edKod"), QStringLiteral("-2"))
        .press(QStringLiteral("btZatwierdz"));
    int poEdycji = -1;
    kierowca.then([&](QWidget *) { poEdycji = ile(QStringLiteral("TRASY WHERE KOD = 'SPACER-TRS-2'")); })
        .press(QStringLiteral("sbUsun"))
        .press(QStringLiteral("btAnuluj"));
    otworzTrasy();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrTrsEdc", "TfrTpzEdc", "TfrTpzEdc", "TfrTrsEdc"}));
    EXPECT_EQ(tytul, QStringLiteral("· NOWA TRASA ·"));
    EXPECT_EQ(dni, QStringLiteral("1"));
    EXPECT_EQ(miejscowosci.wywolania.size(), 3u);
    for (const auto &w : miejscowosci.wywolania)
        EXPECT_TRUE(w.wybierz);
    EXPECT_EQ(poAnulowaniuMiejsca, 2);
    EXPECT_EQ(wierszeListy, 2);   // the tab reads through the route's transaction
    EXPECT_EQ(widoczneWTrakcie, 0);
    EXPECT_EQ(stopyWTrakcie, 0);
    EXPECT_EQ(poDodaniu, QStringLiteral("SPACER-TRS|25|1:%1 2:%2").arg(a, b));
    EXPECT_EQ(poEdycji, 1);
    EXPECT_EQ(ile(QStringLiteral("TRASY WHERE ID = ") + trs), 0);
    EXPECT_EQ(ile(QStringLiteral("TRASY_POZYCJE WHERE FK_TRS = ") + trs), 0);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();   // the question
}

TEST_F(Trp, NowaTrasaAnulowanaNieZostawiaNic)
{
    const QString a = miejscowosc(QStringLiteral("ANULUJ-MJS"));
    ListaZastepcza miejscowosci("MI_MJS");
    const int trasPrzed = ile(QStringLiteral("TRASY"));
    const int stopPrzed = ile(QStringLiteral("TRASY_POZYCJE"));
    QStringList okna;
    ModalDriver kierowca;
    QString trs;
    kierowca.then([&](QWidget *w) { trs = qobject_cast<TfrTrsEdc *>(w)->PkValue; });
    dodajPrzystanek(kierowca, miejscowosci, a, QStringLiteral("5"), okna);
    // Saved without a code: refused naming the code, the form stays open with its stop.
    int wierszePoOdmowie = -1;
    kierowca.press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) { wierszePoOdmowie = qobject_cast<TfrTrsEdc *>(w)->Przystanki()->tvMain->rowCount(); })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    EXPECT_LE(logika<TLog>(kTrs).Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_FALSE(trs.isEmpty());
    EXPECT_EQ(wierszePoOdmowie, 1);
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(komunikaty.texts()[0].contains(QStringLiteral("Kod"))) << komunikaty.texts()[0].toStdString();
    EXPECT_EQ(ile(QStringLiteral("TRASY")), trasPrzed);
    EXPECT_EQ(ile(QStringLiteral("TRASY_POZYCJE")), stopPrzed);
    // The objects are back on the program's own back-end: a stop written now is committed at once.
    const QString inna = trasa(QStringLiteral("ANULUJ-PO"));
    TAppMapa stop{{QStringLiteral("FK_TRS"), inna}, {QStringLiteral("FK_MJS"), a}};
    QString pole;
    EXPECT_GT(logika<TLog>(kTpz).Zapisz(false, QStringLiteral("0"), pole, &stop, false, true), 0);
    EXPECT_EQ(ile(QStringLiteral("TRASY_POZYCJE WHERE FK_TRS = ") + inna), 1);
}

TEST_F(Trp, SpacerTrasBezPrawaNicSieNieZmienia)
{
    const QString trs = trasa(QStringLiteral("SPACER-TRS-STALA"));
    ListaZastepcza miejscowosci("MI_MJS");
    // Transport has no right under it to read by: holding every other area's rights is no help.
    for (const QString &uprawnienia : {QString(), vyn::test::PrawaLogikiBez({QStringLiteral("UPR_LGS")})}) {
        SCOPED_TRACE(uprawnienia.isEmpty() ? "no right" : "every right but Transport");
        prawa(uprawnienia);
        komunikaty.clear();
        const int przed = ile(QStringLiteral("TRASY"));
        const QStringList okna = vyn::test::spacerBezZapisu([] { otworzTrasy(); },
                                                            [&](QWidget *w) {
                                                                auto *lista = qobject_cast<TfmTrsLst *>(
                                                                    qobject_cast<TxfrLista *>(w)->RamkaAktywna);
                                                                ASSERT_NE(lista, nullptr);
                                                                lista->Refresh(trs.toInt());
                                                            });
        EXPECT_EQ(okna, QStringList{"TxfrLista"}) << "no form opened";
        EXPECT_EQ(ile(QStringLiteral("TRASY")), przed);
        EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM TRASY WHERE ID = ") + trs), QStringLiteral("SPACER-TRS-STALA"));
        EXPECT_EQ(komunikaty.count(), 3) << komunikaty.texts().join(u'\n').toStdString();
        for (const QString &t : komunikaty.texts())
            EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
    }
    // Adding a stop without the right opens no place list.
    TAppMapa params, wartosci{{QStringLiteral("FK_TRS"), trs}};
    komunikaty.expect(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
    EXPECT_LE(logika<TLog>(kTpz).Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_TRUE(miejscowosci.wywolania.empty());
}

}   // namespace
