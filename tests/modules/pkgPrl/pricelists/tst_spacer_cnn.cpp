// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the price lists' window as the navigation opens it: its own "Dodaj", "Edytuj" and
// "Usuń", each saved row read back through the test's own connection; by a user holding the right
// "Cenniki", by one without any right, who gets the rights message, no form and no change, and by one
// who may only read the price lists, whose "Edytuj" shows the list read-only.

#include "FormaDoOdczytu.h"
#include "ModalDriver.h"
#include "MessageRecorder.h"
#include "PrlTestSupport.h"
#include "ufmCnnLst.h"
#include "ufrCnnEdc.h"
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
    MessageRecorder komunikaty{MessageRecorder::Expecting};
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

// A user with no right at all is refused all three; one who sees the sales area but may not change
// the price lists reads the current list in its form (no save, only "Zamknij") and is refused the add
// and the delete. Neither changes a row.
TEST(SpacerCnn, BezPrawaNicSieNieZmienia)
{
    aplikacja();
    const int c = cennik(QStringLiteral("SPACER-STALY"));
    for (const vyn::test::UzytkownikBezZapisu &u : vyn::test::uzytkownicyBezZapisu(QStringLiteral("UPR_SPR_CNN"))) {
        SCOPED_TRACE(u.opis);
        prawa(u.prawa);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        QStringList uwagi;
        QString kod;
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI"));
        const QStringList okna = vyn::test::spacerBezZapisu([] { otworzCenniki(); },
                                                            [c](QWidget *w) {
                                                                auto *lista = qobject_cast<TfmCnnLst *>(
                                                                    qobject_cast<TxfrLista *>(w)->RamkaAktywna);
                                                                ASSERT_NE(lista, nullptr);
                                                                lista->Refresh(c);
                                                            },
                                                            u.czyta ? &uwagi : nullptr,
                                                            [&kod](QWidget *w) {
                                                                if (auto *forma = qobject_cast<TfrCnnEdc *>(w))
                                                                    kod = forma->edKod->value().toString();
                                                            });
        EXPECT_EQ(okna, u.czyta ? QStringList({"TxfrLista", "TfrCnnEdc"}) : QStringList{"TxfrLista"});
        EXPECT_EQ(uwagi, QStringList());
        EXPECT_EQ(kod, u.czyta ? QStringLiteral("SPACER-STALY") : QString());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM CENNIKI")), przed);
        EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM CENNIKI WHERE ID = %1").arg(c)),
                  QStringLiteral("SPACER-STALY"));
        EXPECT_EQ(komunikaty.count(), u.czyta ? 2 : 3) << komunikaty.texts().join(u'\n').toStdString();
        for (const QString &t : komunikaty.texts())
            EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
    }
    prawa(vyn::test::PrawaLogiki());
}

}   // namespace
