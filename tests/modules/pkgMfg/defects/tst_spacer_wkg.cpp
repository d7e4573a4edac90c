// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the defect groups' list window as the product form opens it to choose a group:
// its own "Dodaj", "Edytuj" and "Usuń", each saved row read back through the test's own connection;
// by a user holding the quality-control right, by one without any right, who gets the rights message,
// no form and no change, and by one who may only read the groups, whose "Edytuj" shows the group read-only.

#include "MfgTestSupport.h"

#include "FormaDoOdczytu.h"
#include "ModalDriver.h"
#include "MessageRecorder.h"
#include "ufmWkgLst.h"
#include "ufrWkgEdc.h"
#include "uxfrLista.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

int grupySpaceru(const char *kod)
{
    return liczba(
        QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI_GRUPY WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

int otworzGrupy()
{
    TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral("GRUPY KONTROLI JAKOŚCI")}};
    return AppIF->fmLista(kWkg, true, kWkg, kWkg, &parametry, nullptr);
}

TEST(SpacerWkg, DodajEdytujUsunZOknaListyGrup)
{
    aplikacja();
    prawa(QStringLiteral("UPR_MGZ_KJK"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) {
        okna << QString::fromLatin1(w->metaObject()->className());
        zrzut(w, qPrintable(QStringLiteral("mfg_spacer_%1.png").arg(okna.size())));
    };
    int poDodaniu = -1, poEdycji = -1;
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))   // the group form
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("SPACER"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poDodaniu = grupySpaceru("SPACER"); })
        .press(QStringLiteral("sbEdytuj"))   // the new group is the current row
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("-2"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poEdycji = grupySpaceru("SPACER-2"); })
        .press(QStringLiteral("sbUsun"))
        .press(QStringLiteral("btAnuluj"));
    otworzGrupy();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrWkgEdc", "TfrWkgEdc"}));
    EXPECT_EQ(poDodaniu, 1);
    EXPECT_EQ(poEdycji, 1);
    EXPECT_EQ(grupySpaceru("SPACER-2"), 0);
    EXPECT_EQ(grupySpaceru("SPACER"), 0);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();   // the question
    prawa(vyn::test::PrawaLogiki());
}

// A user with no right at all is refused all three; one who sees the warehouse area but may not
// change the groups reads the current group in its form (no save, only "Zamknij") and is refused the
// add and the delete. Neither changes a row.
TEST(SpacerWkg, BezPrawaNicSieNieZmienia)
{
    aplikacja();
    const int g = grupa(QStringLiteral("SPACER-STALA"));
    for (const vyn::test::UzytkownikBezZapisu &u : vyn::test::uzytkownicyBezZapisu(QStringLiteral("UPR_MGZ_KJK"))) {
        SCOPED_TRACE(u.opis);
        prawa(u.prawa);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        QStringList uwagi;
        QString kod;
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI_GRUPY"));
        const QStringList okna = vyn::test::spacerBezZapisu([] { otworzGrupy(); },
                                                            [g](QWidget *w) {
                                                                auto *lista = qobject_cast<TfmWkgLst *>(
                                                                    qobject_cast<TxfrLista *>(w)->RamkaAktywna);
                                                                ASSERT_NE(lista, nullptr);
                                                                lista->Refresh(g);
                                                            },
                                                            u.czyta ? &uwagi : nullptr,
                                                            [&kod](QWidget *w) {
                                                                if (auto *forma = qobject_cast<TfrWkgEdc *>(w))
                                                                    kod = forma->edKod->value().toString();
                                                            });
        EXPECT_EQ(okna, u.czyta ? QStringList({"TxfrLista", "TfrWkgEdc"}) : QStringList{"TxfrLista"});
        EXPECT_EQ(uwagi, QStringList());
        EXPECT_EQ(kod, u.czyta ? QStringLiteral("SPACER-STALA") : QString());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI_GRUPY")), przed);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD FROM WYNIKI_KONTROLI_GRUPY WHERE ID = %1").arg(g)).toString(),
                  QStringLiteral("SPACER-STALA"));
        EXPECT_EQ(komunikaty.count(), u.czyta ? 2 : 3) << komunikaty.texts().join(u'\n').toStdString();
        for (const QString &tekst : komunikaty.texts())
            EXPECT_TRUE(tekst.contains(QStringLiteral("uprawnień"))) << tekst.toStdString();
    }
    prawa(vyn::test::PrawaLogiki());
}

}   // namespace
