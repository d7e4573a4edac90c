// SPDX-License-Identifier: GPL-3.0-or-later
// The employee groups as the plug-in registers them: the list with its employees' tab, the drop of
// employees onto a group, "Rozlicz" by the right with the period dialog and the print standing in,
// the group form's titles and a refused delete; rows read back from the test's own connection.

#include "KartaTestSupport.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "ufmGprcLst.h"
#include "ufrGprcEdc.h"
#include "uxfmListaZalezna.h"
#include "uvynZakladki.h"

#include <QTabWidget>
#include <QToolButton>

using namespace krt_test;

namespace {

// Opens the real group list inside a plain parent widget and works it through its drop methods and
// buttons, then checks the result in the database and in the grid. Rights are set before a list is
// opened, and dialogs and prints are replaced before the click that needs them. Groups and
// employees are inserted directly with SQL or by the fixture's helpers, and the fixture's own
// group, grupa, is where new employees start.
const int kGprc = IDX("MI_GPRC");

class Grupy : public Karta
{
protected:
    // The group list as a window opens it, with the parameters given.
    TfmGprcLst *lista(TAppMapa params = {})
    {
        // The list is given the address of this map, so it is kept as a member and outlives the
        // call. A later call of lista() overwrites the same map.
        m_params = std::move(params);
        rodzic.resize(900, 500);
        // The parent owns the list and deletes it with itself, so the tests needn't do so.
        auto *l = qobject_cast<TfmGprcLst *>(AppIF->fmLista(kGprc, kGprc, kGprc, &m_params, &rodzic));
        EXPECT_NE(l, nullptr);
        // A Qt widget counts as visible only when its parents are shown, which the check of the
        // "Rozlicz" button relies on.
        rodzic.show();
        return l;
    }
    QString grupaPracownika(const QString &id) const { return kolumna(id, "FK_GPR"); }

    QWidget rodzic;
    TAppMapa m_params;
};

TEST_F(Grupy, PrzeciagniecieTylkoPracownikowNaGrupe)
{
    // Both identifiers must match: the employees' source and the groups' target. The last row
    // shows that the comparison is case-sensitive.
    const struct
    {
        const char *zrodlo, *cel;
        bool przyjete;
    } przypadki[] = {{"DRAG_PRODUKCJA_PRC", "DRAG_PRODUKCJA_GPRC", true},
                     {"DRAG_PRZYDZIELENIE_PRC", "DRAG_PRODUKCJA_GPRC", false},
                     {"DRAG_PRODUKCJA_PRC", "", false},
                     {"drag_produkcja_prc", "DRAG_PRODUKCJA_GPRC", false}};
    TfmGprcLst *l = lista();
    EXPECT_EQ(l->stxTytul->text(), u" · LISTA GRUP PRACOWNIKÓW · ");
    for (const auto &p : przypadki)
        EXPECT_EQ(l->DropAccepted(QLatin1String(p.zrodlo), QLatin1String(p.cel)), p.przyjete) << p.zrodlo;
}

TEST_F(Grupy, TrzechUpuszczonychNaGrupeILista)
{
    const QString cel = nastepnyZGeneratora("G_GPRC_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'KRT-CEL')").arg(cel));
    QStringList klucze;
    for (const char *kod : {"KRT-D1", "KRT-D2", "KRT-D3"})
        klucze << zatrudniony(QLatin1String(kod));
    // The dragged rows travel as one text of keys joined by commas, for example "11,12,13".
    const QString ids = klucze.join(u',');
    // From the menu: no drag identifier of its own, no drop.
    TfmGprcLst *zMenu = lista();
    zMenu->OnDrop(QStringLiteral("DRAG_PRODUKCJA_PRC"), ids, cel);
    for (const QString &k : klucze)
        EXPECT_EQ(grupaPracownika(k), grupa);
    // Removed before the next list is opened, since both would share the parent and the parameter
    // map.
    delete zMenu;
    TfmGprcLst *l = lista({{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRODUKCJA_GPRC")}});
    // An empty area and a foreign list: nothing.
    for (const char *obszar : {"0", "", "x"})
        l->OnDrop(QStringLiteral("DRAG_PRODUKCJA_PRC"), ids, QLatin1String(obszar));
    // This call and the ones above must leave the employees in their first group, otherwise the
    // accepted drop below would prove nothing.
    l->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_PRC"), ids, cel);
    for (const QString &k : klucze)
        EXPECT_EQ(grupaPracownika(k), grupa);
    l->OnDrop(QStringLiteral("DRAG_PRODUKCJA_PRC"), ids, cel);
    for (const QString &k : klucze)
        EXPECT_EQ(grupaPracownika(k), cel);
    // After the drop the list stands on the target group.
    EXPECT_EQ(l->BiezaceId(), cel.toInt());
    // The group's employees' tab lists the three.
    auto *pracownicy = l->Zakladki ? l->Zakladki->Lista(l->pcDetails->indexOf(l->tsPracownicy)) : nullptr;
    ASSERT_NE(pracownicy, nullptr);
    pracownicy->Refresh(0);
    QStringList kody;
    for (int r = 0; r < pracownicy->tvMain->rowCount(); ++r)
        kody << pracownicy->tvMain->value(r, QStringLiteral("KOD")).toString();
    // Sorted because the order of the grid's rows isn't part of the check.
    kody.sort();
    EXPECT_EQ(kody, (QStringList{QStringLiteral("KRT-D1"), QStringLiteral("KRT-D2"), QStringLiteral("KRT-D3")}));
    vyn::test::saveScreenshot(&rodzic, QStringLiteral("grupy"));
    // Moves the three back, so the target group is left without employees.
    wykonaj(QStringLiteral("UPDATE PRACOWNICY SET FK_GPR = %1 WHERE FK_GPR = %2").arg(grupa, cel));
}

TEST_F(Grupy, RozliczPoPrawieIOkresie)
{
    // Neither of these two rights of the employees' records is enough to show the button;
    // UPR_PRC_EPR_RZL is.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_EPR_DDJ,UPR_PRC_EPR_EDC"));
    EXPECT_FALSE(lista()->sbRozlicz->isVisible());
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_EPR_RZL"));
    TfmGprcLst *l = lista();
    EXPECT_TRUE(l->sbRozlicz->isVisible());
    // The click works on the current row, so the list is first placed on the test's group.
    l->Refresh(grupa.toInt());
    ASSERT_EQ(l->BiezaceId(), grupa.toInt());
    DialogZastepczy okres("DI_OKRES");
    WydrukZastepczy wydruk("PI_PRC");
    // Returning 0 stands for a cancelled period: the dialog was opened once, but no print may
    // follow.
    okres.praca = [](TAppMapa &) { return 0; };
    l->sbRozlicz->click();
    EXPECT_EQ(okres.wartosci.size(), 1u);
    EXPECT_TRUE(wydruk.wywolania.empty());
    okres.praca = [](TAppMapa &) { return 1; };
    l->sbRozlicz->click();
    ASSERT_EQ(wydruk.wywolania.size(), 1u);
    EXPECT_EQ(wydruk.wywolania.front().id, grupa.toInt());
    EXPECT_EQ(wydruk.wywolania.front().params[QStringLiteral("_@FK_FIELD")], u"FK_GPR");
}

TEST_F(Grupy, TytulyFormularzaIUsuniecieZPracownikami)
{
    QString tytul;
    // Every dialog runs through this function instead of waiting for a user. The function it
    // replaces is returned and kept, to be put back further down.
    const auto exec = vyn::rtl::setDialogExecFunction([&](QDialog &okno) {
        okno.show();
        if (auto *f = dynamic_cast<TfrGprcEdc *>(&okno)) {
            tytul = f->stxTytul->text();
            // Only an empty code is filled in, so the edited group keeps KRT-NOWA.
            if (f->Kontrolki->GetValueFromControl(QStringLiteral("KOD")).isEmpty())
                f->Kontrolki->SetValueToControl(QStringLiteral("KOD"), QStringLiteral("KRT-NOWA"));
            f->Kontrolki->SetValueToControl(QStringLiteral("OPIS"), QStringLiteral("Opis grupy"));
            f->btZatwierdzClick();
        }
        // A dialog that is still open, because its confirmation was refused or it is another kind
        // of window, is rejected so that the click can return.
        if (okno.isVisible())
            okno.reject();
        return okno.result();
    });
    // The walk: the list's "Dodaj", the form, the row; then "Edytuj" on it and "Klonuj".
    TfmGprcLst *l = lista();
    l->sbDodaj->click();
    EXPECT_EQ(tytul, u" · NOWA GRUPA PRACOWNIKÓW · ");
    // The click gives back no key, so the new row is found by its code; 0 or less stops the test.
    const int nowa = liczba(QStringLiteral("SELECT ID FROM GRUPY_PRACOWNIKOW WHERE KOD = 'KRT-NOWA'"));
    ASSERT_GT(nowa, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || '|' || OPIS FROM GRUPY_PRACOWNIKOW WHERE ID = %1").arg(nowa)),
              u"KRT-NOWA|Opis grupy");
    l->Refresh(nowa);
    ASSERT_EQ(l->BiezaceId(), nowa);
    // Cleared so that a title left from the previous form can't pass for the next one.
    tytul.clear();
    l->sbEdytuj->click();
    EXPECT_EQ(tytul, u" · EDYCJA GRUPY PRACOWNIKÓW · ");
    tytul.clear();
    l->sbKlonuj->click();
    EXPECT_EQ(tytul, u" · NOWA GRUPA PRACOWNIKÓW · ");
    TLog *logika = AppIF->Logs.Val(kGprc);
    ASSERT_NE(logika, nullptr);
    vyn::rtl::setDialogExecFunction(exec);
    // The test's group still has its employee.
    zatrudniony("KRT-USN");
    TAppMapa params;
    // A result below 1 means that nothing was deleted; the message and the row count confirm it.
    EXPECT_LT(logika->Usun(grupa, &params), 1);
    EXPECT_EQ(komunikaty.lastText(), u"Nie można usunąć rekordu, ponieważ jest używany w ewidencji „pracownicy”.");
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GRUPY_PRACOWNIKOW WHERE ID = ") + grupa), 1);
}

}   // namespace
