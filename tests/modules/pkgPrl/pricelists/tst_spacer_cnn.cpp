// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the price lists' window as the navigation opens it: its own "Dodaj", "Edytuj" and
// "Usuń", each saved row read back through the test's own connection; by a user holding the right
// "Cenniki" and by one without it, who gets the rights message, no form and no change.

#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "PrlTestSupport.h"
#include "ufmCnnLst.h"
#include "uxfrLista.h"

#include <gtest/gtest.h>

namespace {

using namespace prl_test;

int cennikiSpaceru(const char *kod)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

int otworzCenniki()
{
    TAppMapa parametry;
    return AppIF->fmLista(kCnn, false, kCnn, kCnn, &parametry, nullptr);
}

TEST(SpacerCnn, DodajEdytujUsunZOknaListyCennikow)
{
    aplikacja();
    prawa(QStringLiteral("UPR_SPR_CNN"));
    MessageRecorder komunikaty;
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) {
        okna << QString::fromLatin1(w->metaObject()->className());
        zrzut(w, qPrintable(QStringLiteral("prl_spacer_%1.png").arg(okna.size())));
    };
    int poDodaniu = -1, poEdycji = -1;
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("SPACER"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poDodaniu = cennikiSpaceru("SPACER"); })
        .press(QStringLiteral("sbEdytuj"))   // the new list is the current row
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("-2"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poEdycji = cennikiSpaceru("SPACER-2"); })
        .press(QStringLiteral("sbUsun"))
        .press(QStringLiteral("btAnuluj"));
    otworzCenniki();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrCnnEdc", "TfrCnnEdc"}));
    EXPECT_EQ(poDodaniu, 1);
    EXPECT_EQ(poEdycji, 1);
    EXPECT_EQ(cennikiSpaceru("SPACER-2"), 0);
    EXPECT_EQ(cennikiSpaceru("SPACER"), 0);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();   // the question
    prawa(vyn::test::PrawaLogiki());
}

TEST(SpacerCnn, BezPrawaNicSieNieZmienia)
{
    aplikacja();
    const int c = cennik(QStringLiteral("SPACER-STALY"));
    prawa(QString());
    MessageRecorder komunikaty;
    ModalDriver kierowca;
    QStringList okna;
    kierowca.then([&](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); })
        .then([c](QWidget *w) {
            auto *lista = qobject_cast<TfmCnnLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            lista->Refresh(c);
        })
        .press(QStringLiteral("sbDodaj"))
        .press(QStringLiteral("sbEdytuj"))
        .press(QStringLiteral("sbUsun"))
        .press(QStringLiteral("btAnuluj"));
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI"));
    otworzCenniki();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList{"TxfrLista"}) << "no form opened";
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI")), przed);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM CENNIKI WHERE ID = %1").arg(c)), QStringLiteral("SPACER-STALY"));
    EXPECT_EQ(komunikaty.count(), 3) << komunikaty.texts().join(u'\n').toStdString();
    for (const QString &t : komunikaty.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
    prawa(vyn::test::PrawaLogiki());
}

}   // namespace
