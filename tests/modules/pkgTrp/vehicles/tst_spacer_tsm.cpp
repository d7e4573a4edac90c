// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the vehicle list's window as the main window's "Tabor samochodowy" opens it: its
// own "Dodaj", "Edytuj" and "Usuń", each saved row read back through the test's own connection; by
// a user holding the right "Transport" and by one without it, who gets the rights message, no form
// and no change.

#include "FormaDoOdczytu.h"
#include "ModalDriver.h"
#include "TrpTestSupport.h"
#include "ufmTsmLst.h"
#include "uxfrLista.h"

using namespace trp_test;

namespace {

int pojazdySpaceru(const char *kod)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

int otworzPojazdy()
{
    TAppMapa parametry;
    return AppIF->fmLista(kTsm, false, kTsm, kTsm, &parametry, nullptr);
}

TEST_F(Trp, SpacerDodajEdytujUsunZOknaPojazdow)
{
    prawa(QStringLiteral("UPR_LGS"));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) {
        okna << QString::fromLatin1(w->metaObject()->className());
        zrzutOkna(w, qPrintable(QStringLiteral("trp_spacer_tsm_%1").arg(okna.size())));
    };
    int poDodaniu = -1, poEdycji = -1;
    QString ladownosc;
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("SPACER-TSM"))
        .type(QStringLiteral("meLadownosc"), QStringLiteral("1500"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) {
            poDodaniu = pojazdySpaceru("SPACER-TSM");
            ladownosc = tekst(QStringLiteral("SELECT CAST(LADOWNOSC AS INTEGER) || '|' || STATUS || '|' || FK_TTS FROM "
                                             "TABOR_SAMOCHODOWY WHERE KOD = 'SPACER-TSM'"));
            // Meanwhile the vehicle leaves on a route: the form neither shows nor saves the status.
            wykonaj(QStringLiteral("UPDATE TABOR_SAMOCHODOWY SET STATUS = 1 WHERE KOD = 'SPACER-TSM'"));
        })
        .press(QStringLiteral("sbEdytuj"))   // the new vehicle is the current row
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("-2"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) {
            poEdycji = liczba(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY WHERE KOD = 'SPACER-TSM-2' AND "
                                             "STATUS = 1"));
        })
        .press(QStringLiteral("sbUsun"))
        .press(QStringLiteral("btAnuluj"));
    otworzPojazdy();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrTsmEdc", "TfrTsmEdc"}));
    EXPECT_EQ(poDodaniu, 1);
    EXPECT_EQ(ladownosc, QStringLiteral("1500|0|0"));
    EXPECT_EQ(poEdycji, 1);
    EXPECT_EQ(pojazdySpaceru("SPACER-TSM-2"), 0);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();   // the question
}

TEST_F(Trp, SpacerPojazdowBezPrawaNicSieNieZmienia)
{
    const QString tsm = pojazd(QStringLiteral("SPACER-TSM-STALY"));
    // Transport has no right under it to read by: holding every other area's rights is no help.
    for (const QString &uprawnienia : {QString(), vyn::test::PrawaLogikiBez({QStringLiteral("UPR_LGS")})}) {
        SCOPED_TRACE(uprawnienia.isEmpty() ? "no right" : "every right but Transport");
        prawa(uprawnienia);
        komunikaty.clear();
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY"));
        const QStringList okna = vyn::test::spacerBezZapisu([] { otworzPojazdy(); },
                                                            [&](QWidget *w) {
                                                                auto *lista = qobject_cast<TfmTsmLst *>(
                                                                    qobject_cast<TxfrLista *>(w)->RamkaAktywna);
                                                                ASSERT_NE(lista, nullptr);
                                                                lista->Refresh(tsm.toInt());
                                                            });
        EXPECT_EQ(okna, QStringList{"TxfrLista"}) << "no form opened";
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TABOR_SAMOCHODOWY")), przed);
        EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM TABOR_SAMOCHODOWY WHERE ID = ") + tsm),
                  QStringLiteral("SPACER-TSM-STALY"));
        EXPECT_EQ(komunikaty.count(), 3) << komunikaty.texts().join(u'\n').toStdString();
        for (const QString &t : komunikaty.texts())
            EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
    }
}

}   // namespace
