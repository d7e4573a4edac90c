// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the window of the technology list with its chart, as the menu opens it: its own
// "Dodaj" (the group chosen in the group list, the technology form filled and confirmed), "Edytuj"
// and "Usuń", each row read back through the test's own connection; by a user holding the
// technology rights and by one without them, who gets the rights messages, no form and no change.

#include "RteTestSupport.h"

#include "ModalDriver.h"
#include "uxfrLista.h"

#include <gtest/gtest.h>

namespace {

using namespace rte_test;

int technologie(const char *kod)
{
    return liczba(
        QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

int otworzTechnologie()
{
    TAppMapa parametry;
    return AppIF->fmLista(IDX("MI_TPR2"), true, IDX("MI_TPR"), IDX("MI_TPR"), &parametry, nullptr);
}

TEST_F(Rte, SpacerDodajEdytujUsunZOknaTechnologii)
{
    // A technology with a stage at a type with a work centre, so that it can be confirmed; it is
    // the list's first row by code.
    const QString otc = operacja(QStringLiteral("OTC-SPACER-TPR"), typGniazda(QStringLiteral("TGN-SPACER-TPR")));
    const QString tpr = technologia(QStringLiteral("A-SPACER-TPR"));
    etap(tpr, QStringLiteral("E1"), otc);
    ListaZastepcza grupy("MI_GPR");
    grupy.wynik = grupa(QStringLiteral("GR-SPACER-TPR")).toInt();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Usuń": the question
    ModalDriver kierowca;
    QStringList okna;
    const auto okno = [&okna](QWidget *w) { okna << QString::fromLatin1(w->metaObject()->className()); };
    int poDodaniu = -1, poEdycji = -1;
    kierowca.then(okno)
        .press(QStringLiteral("sbDodaj"))   // the group list stands in, then the technology form, left
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("SPACER-NOWA"))
        .press(QStringLiteral("btAnuluj"))
        .then([&](QWidget *) { poDodaniu = technologie("SPACER-NOWA"); })
        .press(QStringLiteral("sbEdytuj"))   // the first row
        .then(okno)
        .type(QStringLiteral("edKod"), QStringLiteral("-2"))
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { poEdycji = technologie("A-SPACER-TPR-2"); })
        .press(QStringLiteral("sbUsun"))
        .press(QStringLiteral("btAnuluj"));
    otworzTechnologie();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList({"TxfrLista", "TfrTprEdc", "TfrTprEdc"}));
    ASSERT_EQ(grupy.wywolania.size(), 1u) << "the group is asked for";
    EXPECT_EQ(poDodaniu, 0) << "a technology left in its form is not kept";
    EXPECT_EQ(poEdycji, 1);
    EXPECT_EQ(technologie("A-SPACER-TPR-2"), 0) << "deleted";
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + tpr), 0);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();   // the question
}

TEST_F(Rte, SpacerTechnologiiBezPrawaNicSieNieZmienia)
{
    technologia(QStringLiteral("SPACER-TPR-BEZ"));
    ListaZastepcza grupy("MI_GPR");
    EXPECT_EQ(OknaSpaceruBezPrawa([] { otworzTechnologie(); }), QStringList{"TxfrLista"}) << "no form opened";
    EXPECT_TRUE(grupy.wywolania.empty());
    EXPECT_EQ(technologie("SPACER-TPR-BEZ"), 1);
    EXPECT_FALSE(komunikaty.texts().isEmpty());
    for (const QString &t : komunikaty.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
}

// One who sees the production area but may not change the technologies reads the current one in its
// form and closes it; the add and the delete are refused, nothing is written.
TEST_F(Rte, SpacerTechnologiiCzytelnikCzytaINicNieZmienia)
{
    technologia(QStringLiteral("SPACER-TPR-CZYT"));
    ListaZastepcza grupy("MI_GPR");
    const QString stan = QStringLiteral(
        "SELECT (SELECT LIST(ID || ':' || KOD || ':' || COALESCE(NAZWA, '') || ':' || "
        "COALESCE(OPIS, '')) FROM TECHNOLOGIA_PRODUKCJI) || '|' || (SELECT COUNT(*) FROM HISTORIA) FROM RDB$DATABASE");
    const QString przed = tekst(stan);
    QStringList uwagi{QStringLiteral("no form")};
    EXPECT_EQ(OknaSpaceruBezPrawa([] { otworzTechnologie(); },
                                  vyn::test::PrawaLogikiBez({QStringLiteral("UPR_PRD_RCP")}), &uwagi),
              QStringList({"TxfrLista", "TfrTprEdc"}));
    EXPECT_EQ(uwagi, QStringList());
    EXPECT_TRUE(grupy.wywolania.empty());
    EXPECT_EQ(tekst(stan), przed);
    EXPECT_EQ(komunikaty.count(), 2) << komunikaty.texts().join(u'\n').toStdString();
    for (const QString &t : komunikaty.texts())
        EXPECT_TRUE(t.contains(QStringLiteral("uprawnień"))) << t.toStdString();
}

}   // namespace
