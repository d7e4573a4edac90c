// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the stage list's window of one technology, as the technology list shows it: its own
// "Dodaj" (the operation chosen, the stage form filled and confirmed), "Edytuj" and "Usuń", each row
// read back through the test's own connection; by a user holding the production right and by one
// without it, who gets the rights message, no form and no change.

#include "RteTestSupport.h"

#include "ModalDriver.h"
#include "ufmTopLst.h"
#include "uxfrLista.h"

#include <gtest/gtest.h>

namespace {

using namespace rte_test;

int etapySpaceru(const QString &tpr, const char *kod)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1 AND KOD = '%2'")
                      .arg(tpr, QLatin1String(kod)));
}

int otworzEtapy(const QString &tpr)
{
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_TPR")}, {QStringLiteral("_@FK_VALUE"), tpr}};
    const int n = IDX("MI_TOP");
    return AppIF->fmLista(n, true, n, n, &parametry, nullptr);
}

TEST_F(Rte, SpacerDodajEdytujUsunZOknaEtapow)
{
    const QString tpr = technologia(QStringLiteral("SPACER-TPR"));
    ListaZastepcza operacje("MI_OTC");
    operacje.wynik = operacja(QStringLiteral("SPACER-OTC")).toInt();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) {
        okna << QString::fromLatin1(w->metaObject()->className());
        zrzutOkna(w, qPrintable(QStringLiteral("rte_spacer_%1").arg(okna.size())));
    };
    int poDodaniu = -1, poEdycji = -1;
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))   // the operation list stands in, then the stage form
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("-ETAP"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poDodaniu = etapySpaceru(tpr, "SPACER-OTC-ETAP"); })
        .press(QStringLiteral("sbEdytuj"))   // the new stage is the current row
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("-2"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poEdycji = etapySpaceru(tpr, "SPACER-OTC-ETAP-2"); })
        .press(QStringLiteral("sbUsun"))
        .press(QStringLiteral("btAnuluj"));
    otworzEtapy(tpr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrTopEdc", "TfrTopEdc"}));
    EXPECT_EQ(operacje.wywolania.size(), 1u);
    EXPECT_EQ(poDodaniu, 1);
    EXPECT_EQ(poEdycji, 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + tpr), 0);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();   // the question
}

TEST_F(Rte, SpacerBezPrawaNicSieNieZmienia)
{
    const QString tpr = technologia(QStringLiteral("SPACER-BEZ"));
    etap(tpr, QStringLiteral("STALY"));
    ListaZastepcza operacje("MI_OTC");
    EXPECT_EQ(OknaSpaceruBezPrawa([&] { otworzEtapy(tpr); }), QStringList{"TxfrLista"}) << "no form opened";
    EXPECT_TRUE(operacje.wywolania.empty());
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(KOD) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + tpr),
              QStringLiteral("STALY"));
    EXPECT_EQ(komunikaty.count(), 3) << komunikaty.texts().join(u'\n').toStdString();
    for (const QString &t : komunikaty.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
}

// One who sees the production area but may not change the technologies reads the current stage in
// its form and closes it; the add and the delete are refused, nothing is written.
TEST_F(Rte, SpacerCzytelnikCzytaEtapINicNieZmienia)
{
    const QString tpr = technologia(QStringLiteral("SPACER-CZYT"));
    etap(tpr, QStringLiteral("STALY"));
    ListaZastepcza operacje("MI_OTC");
    const QString stan = QStringLiteral("SELECT (SELECT LIST(ID || ':' || KOD) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR "
                                        "= %1) || '|' || (SELECT COUNT(*) FROM HISTORIA) FROM RDB$DATABASE")
                             .arg(tpr);
    const QString przed = tekst(stan);
    QStringList uwagi{QStringLiteral("no form")};
    EXPECT_EQ(OknaSpaceruBezPrawa([&] { otworzEtapy(tpr); }, vyn::test::PrawaLogikiBez({QStringLiteral("UPR_PRD_RCP")}),
                                  &uwagi),
              QStringList({"TxfrLista", "TfrTopEdc"}));
    EXPECT_EQ(uwagi, QStringList());
    EXPECT_TRUE(operacje.wywolania.empty());
    EXPECT_EQ(tekst(stan), przed);
    EXPECT_EQ(komunikaty.count(), 2) << komunikaty.texts().join(u'\n').toStdString();
    for (const QString &t : komunikaty.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
}

}   // namespace
