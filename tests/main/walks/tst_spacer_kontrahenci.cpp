// SPDX-License-Identifier: GPL-3.0-or-later
// A salesman's contractors as the program shows them: CRM › Kontrahenci opens the contractors list
// in the main window; its own "Dodaj" opens the contractor's edit form, where a group membership is
// added on the "Grupy" tab inside the edit transaction: confirmed, the contractor and the membership
// are saved, cancelled, neither. "Edytuj" renames it in the form, "Usuń" deletes it after the
// question; each row read back from a second connection. A user without the contractors' rights is
// refused at "Dodaj".
#include "ProgramTestSupport.h"

#include "AppIFZastepca.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uxfmListaBazowa.h"

#include <QTabWidget>
#include <functional>

namespace {

using namespace program;

class SpacerKontrahenci : public Program
{
protected:
    TxfmListaBazowa *listaKontrahentow() { return listaZNawigacji("nbgrCrm", "nbiKnt"); }

    // The contractor's form opened by the button: the step runs on it, then it is confirmed (or
    // cancelled when asked or still open).
    void formularz(QToolButton *przycisk, const std::function<void(QWidget *)> &krok, bool zatwierdz)
    {
        DialogAnswers odpowiedzi;
        odpowiedzi.then([&](QWidget *o) {
            EXPECT_EQ(o->objectName(), QStringLiteral("frKntEdc"));
            krok(o);
            if (zatwierdz) {
                EXPECT_TRUE(nacisnij(o, "btZatwierdz"));
            }
            // The first press of "Anuluj" away from it only takes the focus there.
            if (o->isVisible()) {
                if (auto *anuluj = o->findChild<QWidget *>(QStringLiteral("btAnuluj")))
                    anuluj->setFocus();
                EXPECT_TRUE(nacisnij(o, "btAnuluj"));
            }
            EXPECT_FALSE(o->isVisible());
        });
        przycisk->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
    }
    static void wpisz(QWidget *o, const char *nazwa, const QString &wartosc)
    {
        auto *pole = o->findChild<vyn::widgets::EditorWidget *>(QLatin1String(nazwa));
        ASSERT_NE(pole, nullptr) << nazwa;
        pole->changeValue(wartosc);
    }
    // The "Grupy" tab shown and its list's own "Dodaj" pressed.
    static void dodajGrupe(QWidget *o)
    {
        auto *zakladki = o->findChild<vyn::widgets::LayoutGroup *>(QStringLiteral("lcgPc"));
        ASSERT_NE(zakladki, nullptr);
        QTabWidget *t = zakladki->tabs();
        for (int i = 0; t && i < t->count(); ++i)
            if (t->tabText(i) == u"Grupy")
                t->setCurrentIndex(i);
        QCoreApplication::processEvents();
        auto *grupy = o->findChild<TxfmListaBazowa *>(QStringLiteral("fmK2KLst"));
        ASSERT_NE(grupy, nullptr);
        grupy->sbDodaj->click();
        QCoreApplication::processEvents();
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
    const auto czlonkostwa = [&](const QString &id) {
        return zDrugiego(
            QStringLiteral("SELECT COUNT(*) FROM KNT_2_KGR WHERE FK_K2K_KNT = %1 AND FK_K2K_KGR = %2").arg(id, grupa));
    };
    const QString najwiekszy = zDrugiego(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM KONTRAHENCI"));
    const auto nowe = [&] {
        return zDrugiego(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID > %1").arg(najwiekszy));
    };

    // Cancelled after the membership was added in the form: neither row stays.
    formularz(
        lista->sbDodaj,
        [&](QWidget *o) {
            wpisz(o, "edKod", QStringLiteral("SPACER-ANULOWANY"));
            dodajGrupe(o);
        },
        false);
    EXPECT_EQ(nowe(), QStringLiteral("0"));
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT COUNT(*) FROM KNT_2_KGR WHERE FK_K2K_KGR = %1").arg(grupa)),
              QStringLiteral("0"));

    // Confirmed: the contractor and its membership.
    formularz(
        lista->sbDodaj,
        [&](QWidget *o) {
            wpisz(o, "edKod", QStringLiteral("SPACER-KNT"));
            wpisz(o, "edNazwa", QStringLiteral("Spacer sp. z o.o."));
            dodajGrupe(o);
        },
        true);
    const QString id = zDrugiego(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = 'SPACER-KNT'"));
    ASSERT_GT(id.toInt(), 0);
    EXPECT_EQ(
        zDrugiego(QStringLiteral("SELECT KOD || '|' || NAZWA || '|' || NOWY FROM KONTRAHENCI WHERE ID = %1").arg(id)),
        QStringLiteral("SPACER-KNT|Spacer sp. z o.o.|0"));
    EXPECT_EQ(czlonkostwa(id), QStringLiteral("1"));

    // The list shows the new contractor; "Edytuj" renames it in the form.
    lista->Refresh(id.toInt());
    ASSERT_EQ(QString::number(lista->BiezaceId()), id);
    zdjecie(okno.get(), QStringLiteral("kontrahenci_lista"));
    formularz(
        lista->sbEdytuj,
        [&](QWidget *o) {
            zdjecie(o, QStringLiteral("kontrahenci_formularz"));
            wpisz(o, "edKod", QStringLiteral("SPACER-KNT-2"));
        },
        true);
    EXPECT_EQ(zDrugiego(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = %1").arg(id)),
              QStringLiteral("SPACER-KNT-2"));

    // "Usuń" after the question (the membership goes first: the contractor is referenced).
    wykonaj(QStringLiteral("DELETE FROM KNT_2_KGR WHERE FK_K2K_KNT = %1").arg(id));
    lista->Refresh(id.toInt());
    komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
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
