// SPDX-License-Identifier: GPL-3.0-or-later
// The product-group form: new and saved groups, the rules between its boxes, the tabs the company
// settings and the group's flags offer, the refusals of a save, and the group added through the
// logic with a family entered in its tab, committed or rolled back with it.

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "GrpTestSupport.h"
#include "ModalDriver.h"
#include "uLogGpr.h"
#include "ufrGprEdc.h"
#include "ufrRdzEdc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uxfmListaZalezna.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

using namespace grp_test;
using vyn::views::Zaznacz;
using vyn::views::Zaznaczony;
namespace w = vyn::widgets;

namespace {

QString tytul(const TfrGprEdc &f)
{
    return f.stxTytul->text().trimmed();
}

// The boxes as "1"/"0" (ticked) and "+"/"-" (enabled), in the form's order.
QString pola(const TfrGprEdc &f)
{
    // Seven pairs come out, one per box. "0+0+1+1+0+0-0+" reads: full production and sets ticked,
    // the others clear, and price groups the one box that is disabled.
    QString s;
    for (const w::CheckBoxEdit *b : {f.ckNieaktywny, f.ckGpr_Domyslny, f.ckPelna_Produkcja, f.ckKomplety,
                                     f.ckProdukt_Definiowalny, f.ckGrupy_Cenowe, f.ckRodziny})
        s += QLatin1String(Zaznaczony(b) ? "1" : "0") + QLatin1String(b->isEnabled() ? "+" : "-");
    return s;
}

// The form of group id opened by its opener in the mode, the steps run on it before it is cancelled.
int otworz(const QString &id, bool edycja, const std::function<void(TfrGprEdc &)> &praca)
{
    // Each opening ends with btAnuluj, so a stored group stays as it was and one group can serve
    // several cases.
    ModalDriver kierowca;
    kierowca.then([&](QWidget *okno) {
        auto *f = qobject_cast<TfrGprEdc *>(okno);
        ASSERT_NE(f, nullptr);
        praca(*f);
    });
    kierowca.press(QStringLiteral("btAnuluj"));
    TAppMapa params, wartosci;
    const int wynik = AppIF->Edits.Val(kGpr)(kGpr, edycja, id, &params, &wartosci, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

struct Forma : Grp
{
    void SetUp() override
    {
        // The base class sets the rights; it has to be called here because this SetUp replaces its
        // own.
        Grp::SetUp();
        // The settings belong to the whole program and UstawieniaDecydujaOZakladkachIPolach
        // changes some of them, so they are all put back to "1" before each test.
        for (const char *u : {"PRD_RODZINY", "PRD_KOMPLETY", "PRD_PRODUKTY_DEFINIOWALNE", "PDK_PRODUKCJA_WIELOETAPOWA",
                              "PDK_TWORZENIE_TECHNOLOGII"})
            AppData->Ustawienia()[QLatin1String(u)] = QStringLiteral("1");
    }
};

TEST_F(Forma, NowaIZapisanaGrupa)
{
    // Opened with the key "0": the form's own defaults.
    otworz(QStringLiteral("0"), false, [](TfrGprEdc &f) {
        EXPECT_EQ(tytul(f), QStringLiteral("· NOWA GRUPA PRODUKTÓW ·"));
        // Price groups start disabled because definable products are not ticked.
        EXPECT_EQ(pola(f), QStringLiteral("0+0+1+1+0+0-0+"));
        EXPECT_EQ(f.size(), QSize(569, 604));
    });
    // A saved group with definable products: the properties fixed at the first save are locked,
    // but the price groups follow the definable products.
    const QString gpr = grupa(QStringLiteral("GPR-FRM-ZAPIS"));
    // Written straight to the table before the form is opened, so the form meets the two flags as
    // stored values and not as changes made in it.
    wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET PRODUKT_DEFINIOWALNY = 1, GRUPY_CENOWE = 1 WHERE ID = ") + gpr);
    otworz(gpr, true, [](TfrGprEdc &f) {
        EXPECT_EQ(tytul(f), QStringLiteral("· EDYCJA GRUPY PRODUKTÓW ·"));
        // Locked are full production, definable products and families. Inactive, default and sets
        // can still be changed, and so can price groups, since definable products is ticked.
        EXPECT_EQ(pola(f), QStringLiteral("0+0+0-0+1-1+0-"));
        EXPECT_TRUE(f.ZakladkaWidoczna("GrupyCenowe"));
        zrzutOkna(&f, "grp_grupa_zapisana");
    });
}

TEST_F(Forma, ZaleznosciPol)
{
    otworz(QStringLiteral("0"), false, [](TfrGprEdc &f) {
        struct Krok
        {
            const char *nazwa;
            w::CheckBoxEdit *pole;
            bool zaznacz;
            const char *oczekiwane;
        };
        // The default box is ticked first, so that the first step has something to clear: marking
        // the group inactive turns it from "1+" into "0-".
        Zaznacz(f.ckGpr_Domyslny, true);
        const Krok kroki[] = {
            {"inactive ticked", f.ckNieaktywny, true, "1+0-1+1+0+0-0+"},
            {"inactive cleared", f.ckNieaktywny, false, "0+0+1+1+0+0-0+"},
            {"definable ticked", f.ckProdukt_Definiowalny, true, "0+0+1+1+1+0+0+"},
        };
        // The steps build on each other in one form. Clearing the inactive box makes the default
        // box available again but does not bring back its tick: "0+0+", not "0+1+".
        for (const Krok &k : kroki) {
            SCOPED_TRACE(k.nazwa);
            k.pole->changeValue(k.zaznacz ? QVariant(1) : QVariant(0));
            EXPECT_EQ(pola(f), QLatin1String(k.oczekiwane));
        }
        // Price groups' tab exactly while its box is ticked; clearing definable products clears it.
        f.ckGrupy_Cenowe->changeValue(1);
        EXPECT_TRUE(f.ZakladkaWidoczna("GrupyCenowe"));
        f.ckProdukt_Definiowalny->changeValue(0);
        // Clearing definable products turns price groups from "1+" into "0-", and its tab goes
        // with it.
        EXPECT_EQ(pola(f), QStringLiteral("0+0+1+1+0+0-0+"));
        EXPECT_FALSE(f.ZakladkaWidoczna("GrupyCenowe"));
        // Ticking definable products again only enables price groups; the earlier tick is not
        // restored.
        f.ckProdukt_Definiowalny->changeValue(1);
        EXPECT_EQ(pola(f), QStringLiteral("0+0+1+1+1+0+0+"));
        // Families' tabs by their box.
        f.ckRodziny->changeValue(1);
        EXPECT_TRUE(f.ZakladkaWidoczna("Rodziny"));
        EXPECT_TRUE(f.ZakladkaWidoczna("Elementy"));
        f.ckRodziny->changeValue(0);
        EXPECT_FALSE(f.ZakladkaWidoczna("Rodziny"));
        MessageRecorder r{MessageRecorder::Expecting};
        // A section number the form does not know gives a message with that number and leaves all
        // the boxes as they were.
        f.ControlsDep(3);
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 3!")});
        EXPECT_EQ(pola(f), QStringLiteral("0+0+1+1+1+0+0+"));
    });
}

TEST_F(Forma, UstawieniaDecydujaOZakladkachIPolach)
{
    const QString zRodzinami = grupa(QStringLiteral("GPR-FRM-RODZINY"));
    wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET RODZINY = 1 WHERE ID = ") + zRodzinami);
    const QString bezRodzin = grupa(QStringLiteral("GPR-FRM-BEZ"));
    struct Przypadek
    {
        const char *nazwa;
        QString gpr;
        const char *rodziny, *technologie, *komplety;
        bool zakladkiRodzin, zakladkaTechnologii, poleRodzin, poleKompletow;
    };
    // The second case keeps the family tabs although the setting is off, because the group has
    // RODZINY = 1 stored; just the box disappears. The technology setting counts as on for "-1" as
    // well as for "1", and "0" hides the tab.
    const Przypadek przypadki[] = {
        {"families off, none stored", bezRodzin, "0", "1", "0", false, true, false, false},
        {"families off, stored", zRodzinami, "0", "0", "1", true, false, false, true},
        {"families on", bezRodzin, "1", "-1", "1", false, true, true, true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The settings are changed before the form is opened, and each case opens a new one.
        AppData->Ustawienia()[QStringLiteral("PRD_RODZINY")] = QLatin1String(p.rodziny);
        AppData->Ustawienia()[QStringLiteral("PDK_TWORZENIE_TECHNOLOGII")] = QLatin1String(p.technologie);
        AppData->Ustawienia()[QStringLiteral("PRD_KOMPLETY")] = QLatin1String(p.komplety);
        otworz(p.gpr, true, [&](TfrGprEdc &f) {
            EXPECT_EQ(f.ZakladkaWidoczna("Rodziny"), p.zakladkiRodzin);
            EXPECT_EQ(f.ZakladkaWidoczna("Elementy"), p.zakladkiRodzin);
            EXPECT_EQ(f.ZakladkaWidoczna("Technologie"), p.zakladkaTechnologii);
            EXPECT_EQ(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lciRodziny")), p.poleRodzin);
            EXPECT_EQ(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lciKomplety")), p.poleKompletow);
            // Visible in each case, as no case changes PRD_PRODUKTY_DEFINIOWALNE, which SetUp has
            // put on "1".
            EXPECT_TRUE(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lciProdukt_Definiowalny")));
        });
    }
}

TEST_F(Forma, OdmowyZapisuKodu)
{
    grupa(QStringLiteral("GPR-FRM-ZAJETY"));
    const QString gpr = grupa(QStringLiteral("GPR-FRM-ODMOWA"));
    struct Przypadek
    {
        const char *kod;
        int blad;
        const char *komunikat;
    };
    // The opener's result is only required not to be positive. The number in blad picks out the
    // empty code, the case in which the focus is checked too.
    for (const Przypadek p : {Przypadek{"GPR-FRM-ZAJETY", -103, "Pole 'kod' powinno mieć unikalną wartość!"},
                              Przypadek{"", -102, "Pole 'kod' nie może być puste!"}}) {
        SCOPED_TRACE(p.kod);
        MessageRecorder r{MessageRecorder::Expecting};
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrGprEdc *>(okno);
            ASSERT_NE(f, nullptr);
            f->TxfrEdycja::Kontrolki->SetValueToControl(QStringLiteral("KOD"), QLatin1String(p.kod));
        });
        kierowca.press(QStringLiteral("btZatwierdz"));
        bool wKodzie = false;
        // This step runs after the refused save, on the form that is still open, and reads the
        // focus before btAnuluj closes it.
        kierowca.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrGprEdc *>(okno);
            ASSERT_NE(f, nullptr);
            // The focus may sit on the editor inside edKod and not on edKod itself, so both count.
            // With no focus at all the result is false.
            wKodzie = f->edKod->isAncestorOf(QApplication::focusWidget()) || f->edKod == QApplication::focusWidget();
        });
        kierowca.press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosci;
        EXPECT_LE(AppIF->Edits.Val(kGpr)(kGpr, true, gpr, &params, &wartosci, nullptr), 0);
        EXPECT_EQ(kierowca.pending(), 0);
        ASSERT_EQ(r.count(), 1);
        EXPECT_EQ(r.lastText(), QString::fromUtf8(p.komunikat));
        if (p.blad == -102) {
            EXPECT_TRUE(wKodzie);
        }
        // The stored code is unchanged, so the refused value did not reach the table before the
        // cancel.
        EXPECT_EQ(tekst(QStringLiteral("SELECT KOD FROM GRUPA_PRODUKTOWA WHERE ID = ") + gpr),
                  QStringLiteral("GPR-FRM-ODMOWA"));
    }
}

TEST_F(Forma, DodanieGrupyZRodzinaWZakladce)
{
    struct Przypadek
    {
        const char *nazwa;
        bool potwierdz;
    };
    for (const Przypadek p : {Przypadek{"anulowana", false}, Przypadek{"potwierdzona", true}}) {
        SCOPED_TRACE(p.nazwa);
        // Each pass has its own code, from which the family's is made: GPR-DOD-potwierdzona gives
        // GPR-DOD-potwierdzona-R.
        const QString kod = QStringLiteral("GPR-DOD-") + QLatin1String(p.nazwa);
        MessageRecorder r{MessageRecorder::Expecting};
        ModalDriver kierowca;
        int widoczne = -1;
        QString tytulGrupy;
        QString pola;
        kierowca.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrGprEdc *>(okno);
            ASSERT_NE(f, nullptr);
            tytulGrupy = tytul(*f);
            // The local string hides the function of the same name, hence the leading "::".
            pola = ::pola(*f);
            f->TxfrEdycja::Kontrolki->SetValueToControl(QStringLiteral("KOD"), kod);
            // Ticked before the list is asked for, since the families' tab appears with this box.
            f->ckRodziny->changeValue(1);
            TxfmListaZalezna *rodziny = f->Lista("Rodziny");
            ASSERT_NE(rodziny, nullptr);
            // The family's form, opened from the tab's own add.
            ModalDriver rodzina;
            // A second driver for the form inside the form. Its steps are queued before AddRecord,
            // which returns only when the family's form has closed, all while the outer step is
            // still running.
            rodzina.then([&](QWidget *o) {
                auto *fr = qobject_cast<TfrRdzEdc *>(o);
                ASSERT_NE(fr, nullptr);
                // The code has been typed into the group's form but not saved, so the picker finds
                // the stored group still without one.
                EXPECT_EQ(fr->edFk_Gpr->text(), QString());   // the new group has no code yet
                fr->TxfrEdycja::Kontrolki->SetValueToControl(QStringLiteral("KOD"), kod + QStringLiteral("-R"));
                if (QLatin1String(p.nazwa) == QLatin1String("potwierdzona"))
                    zrzutOkna(okno, "grp_nowa_grupa_rodziny");
            });
            rodzina.press(QStringLiteral("btZatwierdz"));
            rodziny->AddRecord();
            EXPECT_EQ(rodzina.pending(), 0);
            rodziny->Refresh(0);
            widoczne = rodziny->tvMain->rowCount();   // the uncommitted row, read in the transaction
        });
        kierowca.press(QLatin1String(p.potwierdz ? "btZatwierdz" : "btAnuluj"));
        TAppMapa params, wartosci;
        // Added through the logic and not the bare opener, because the logic stores the empty
        // group first and runs the transaction that both the group and its family belong to.
        const int wynik = logika<LogGpr>(kGpr).Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(tytulGrupy, QStringLiteral("· NOWA GRUPA PRODUKTÓW ·"));
        // The empty row's flags, nothing locked (the price groups wait for definable products).
        EXPECT_EQ(pola, QStringLiteral("0+0+1+1+0+0-0+"));
        EXPECT_EQ(widoczne, 1);
        EXPECT_EQ(wynik > 0, p.potwierdz) << r.texts().join(u'\n').toStdString();
        const int zostaje = p.potwierdz ? 1 : 0;
        // NOWY = 0 and RODZINY = 1 show that the form's values reached the row stored empty at the
        // start.
        EXPECT_EQ(
            ile(QStringLiteral("GRUPA_PRODUKTOWA"), QStringLiteral("KOD = '%1' AND NOWY = 0 AND RODZINY = 1").arg(kod)),
            zostaje);
        // The family was confirmed in its own form in both passes, yet it stays only when the
        // group is confirmed: its save is part of the group's transaction.
        EXPECT_EQ(ile(QStringLiteral("RODZINA"), QStringLiteral("KOD = '%1-R'").arg(kod)), zostaje);
    }
}

}   // namespace
