// SPDX-License-Identifier: GPL-3.0-or-later
// A salesman's contractors as the program shows them: CRM › Kontrahenci opens the contractors list
// in the main window; its own "Dodaj" saves a new contractor with a group membership made inside
// the edit transaction (cancelled: neither row), "Edytuj" renames it, "Usuń" deletes it after the
// question; each row read back from a second connection. A user without the contractors' rights is
// refused at "Dodaj". The contractor's edit form is not part of the program yet: a stand-in at its
// opener saves through the contractor logic as the form's confirm does.
#include "ProgramTestSupport.h"

#include "AppIFZastepca.h"
#include "Identifiers.h"
#include "uLog.h"

#include <functional>

namespace {

using namespace program;

class SpacerKontrahenci : public Program
{
protected:
    TxfmListaBazowa *listaKontrahentow() { return listaZNawigacji("nbgrCrm", "nbiKnt"); }

    // The edit opener at MI_KNT: runs the work on the record inside the logic's transaction; the
    // work's result is the form's (0 cancels).
    using Praca = std::function<int(const QString &id)>;
    struct Forma
    {
        explicit Forma(Praca praca)
            : zastepca(AppIF->Edits, IDX("MI_KNT"),
                       [this, praca](int, bool, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
                           ++otwarcia;
                           return praca(id);
                       })
        {}
        int otwarcia = 0;
        Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
    };

    static int zapisz(const QString &id, TAppMapa wartosci)
    {
        QString pole;
        return AppIF->Logs.Val(IDX("MI_KNT"))->Zapisz(true, id, pole, &wartosci, true, true);
    }
};

TEST_F(SpacerKontrahenci, DodajEdytujUsunZNawigacji)
{
    pokazane();
    TxfmListaBazowa *lista = listaKontrahentow();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA KONTRAHENTÓW · "));
    const QString grupa = wiersz("G_KGR_ID", QStringLiteral("KONTRAHENCI_GRUPY"), QStringLiteral("KOD"),
                                 QStringLiteral("'SPACER-GRUPA'"));
    // The group tree's choice window (opened by the memberships' "Dodaj") answers the group.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> wybor(
        AppIF->ListWindows, IDX("MI_KGR"), [&](bool, int, int, TAppMapa *, QWidget *) { return grupa.toInt(); });
    const auto dodajDoGrupy = [](const QString &kontrahent) {
        TAppMapa params, wartosci{{QStringLiteral("FK_K2K_KNT"), kontrahent}};
        return AppIF->Logs.Val(IDX("MI_K2K"))->Dodaj(&params, &wartosci, nullptr);
    };
    const auto czlonkostwa = [&](const QString &id) {
        return zDrugiego(
            QStringLiteral("SELECT COUNT(*) FROM KNT_2_KGR WHERE FK_K2K_KNT = %1 AND FK_K2K_KGR = %2").arg(id, grupa));
    };

    // Cancelled after the membership was added inside the form: neither row stays.
    QString anulowany;
    {
        Forma forma([&](const QString &id) {
            anulowany = id;
            EXPECT_GT(dodajDoGrupy(id), 0);
            return 0;
        });
        lista->sbDodaj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(forma.otwarcia, 1);
    }
    ASSERT_FALSE(anulowany.isEmpty());
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1").arg(anulowany)),
              QStringLiteral("0"));
    EXPECT_EQ(czlonkostwa(anulowany), QStringLiteral("0"));

    // Confirmed: the contractor and its membership.
    QString id;
    {
        Forma forma([&](const QString &nowy) {
            id = nowy;
            EXPECT_GT(dodajDoGrupy(nowy), 0);
            return zapisz(nowy,
                          {{QStringLiteral("KOD"), QStringLiteral("SPACER-KNT")},
                           {QStringLiteral("NAZWA"), QStringLiteral("Spacer sp. z o.o.")},
                           {QStringLiteral("NOWY"), QStringLiteral("0")}});
        });
        lista->sbDodaj->click();
        QCoreApplication::processEvents();
    }
    ASSERT_GT(id.toInt(), 0);
    EXPECT_EQ(
        zDrugiego(QStringLiteral("SELECT KOD || '|' || NAZWA || '|' || NOWY FROM KONTRAHENCI WHERE ID = %1").arg(id)),
        QStringLiteral("SPACER-KNT|Spacer sp. z o.o.|0"));
    EXPECT_EQ(czlonkostwa(id), QStringLiteral("1"));

    // The list shows the new contractor; "Edytuj" renames it.
    lista->Refresh(id.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), id);
    zdjecie(okno.get(), QStringLiteral("kontrahenci_lista"));
    {
        Forma forma([&](const QString &edytowany) {
            EXPECT_EQ(edytowany, id);
            return zapisz(edytowany, {{QStringLiteral("KOD"), QStringLiteral("SPACER-KNT-2")}});
        });
        lista->sbEdytuj->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(forma.otwarcia, 1);
    }
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = %1").arg(id)),
              QStringLiteral("SPACER-KNT-2"));

    // "Usuń" after the question (the membership goes first: the contractor is referenced).
    wykonaj(QStringLiteral("DELETE FROM KNT_2_KGR WHERE FK_K2K_KNT = %1").arg(id));
    lista->Refresh(id.toInt());
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1").arg(id)), QStringLiteral("0"));
    EXPECT_EQ(bledyLogu(), QStringList());

    // Without the contractors' rights, in a new session: "Dodaj" answers with the rights message.
    nowaSesjaBezPrawa("UPR_CRM_KNT");
    TxfmListaBazowa *bezPrawa = listaKontrahentow();
    ASSERT_NE(bezPrawa, nullptr);
    dodawanieOdmowione(bezPrawa, QStringLiteral("KONTRAHENCI"));
}

}   // namespace
