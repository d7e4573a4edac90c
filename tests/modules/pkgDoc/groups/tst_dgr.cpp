// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of document groups and parties on their built-in rows: keys from their generators,
// saving without checks of their own.

#include "DocTestSupport.h"
#include "uLogDgr.h"
#include "uLogDpd.h"

using namespace doc_test;

namespace {

// Each logic object must be the registered subclass, use the table held under the same index, and
// take its keys from its own generator.
TEST_F(Dokumenty, GrupyIPodmiotyKluczeZGeneratorow)
{
    TLog *dgr = AppIF->Logs.Val(IDX("MI_DGR"));
    TLog *dpd = AppIF->Logs.Val(IDX("MI_DPD"));
    // The cast gives null both for a missing entry and for another type, so one check covers both
    // and stops the test before the pointers are used.
    ASSERT_NE(dynamic_cast<LogDgr *>(dgr), nullptr);
    ASSERT_NE(dynamic_cast<LogDpd *>(dpd), nullptr);
    EXPECT_EQ(dgr->Tabela(), AppIF->Tables.Val(IDX("MI_DGR")));
    EXPECT_EQ(dpd->Tabela(), AppIF->Tables.Val(IDX("MI_DPD")));
    const struct
    {
        TLog *log;
        const char *generator;
    } przypadki[] = {{dgr, "G_DGR_ID"}, {dpd, "G_DPD_ID"}};
    for (const auto &p : przypadki) {
        // GEN_ID with step 0 reads the generator without moving it, so this must run before
        // NewPKValue: a reading of 7 means the next key is 8.
        const int przed =
            wartosc(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(p.generator))).toInt();
        EXPECT_EQ(p.log->NewPKValue().toInt(), przed + 1) << p.generator;
    }
}

TEST_F(Dokumenty, GrupaZapisujeEtykietyBezWlasnychSprawdzen)
{
    TLog *dgr = AppIF->Logs.Val(IDX("MI_DGR"));
    ASSERT_NE(dgr, nullptr);
    TAppMapa w{{"PODMIOT_NAZWA2", "Płatnik"}, {"UWAGI", "dwie strony"}};
    QString pole;
    // The call edits row 4 with validation and the table checks both switched on, and returns the
    // key of the saved row.
    EXPECT_EQ(dgr->Zapisz(true, QStringLiteral("4"), pole, &w, true, true), 4) << komunikaty.lastText().toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT PODMIOT_NAZWA2 FROM DOKUMENTY_GRUPY WHERE ID = 4")).toString(),
              QStringLiteral("Płatnik"));
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "ufmDgrLst.h"
#include "ufrDgrEdc.h"
#include "ufrDpdEdc.h"
#include "GridTableView.h"
#include "DataSetModel.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kDgr = IDX("MI_DGR");
constexpr int kDpd = IDX("MI_DPD");

// Which parts of a group may change: the second contractor and the order only in group 4 with a
// second party; the first contractor only with a first party.
TEST_F(Dokumenty, FormularzGrupyWlaczaKontrahentowWedlugPodmiotow)
{
    const struct
    {
        const char *id;
        // The expected state of the first contractor's group, then the one shared by the second
        // contractor's group and the order check box.
        bool pierwszy, drugi;
    } przypadki[] = {
        {"4", true, true},
        {"3", true, false},
        {"2", true, false},
        {"6", false, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.id);
        // Declared before the form, which receives their addresses, so they are destroyed after
        // it.
        TAppMapa w, params;
        std::unique_ptr<TfrDgrEdc> f = forma<TfrDgrEdc>(kDgr, true, QLatin1String(p.id), &w, &params);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA GRUPY DOKUMENTÓW · "));
        EXPECT_EQ(f->lcgKontrahent1->isEnabled(), p.pierwszy);
        EXPECT_EQ(f->lcgKontrahent2->isEnabled(), p.drugi);
        EXPECT_EQ(f->ckOdwrotnie->isEnabled(), p.drugi);
        // The same for all four groups: remarks stay open, while the name and the first party's
        // picker stay locked.
        EXPECT_TRUE(f->meUwagi->isEnabled());
        EXPECT_FALSE(f->edNazwa->isEnabled());
        EXPECT_FALSE(f->edFk_Dgr_Dpd1->isEnabled());
        // The picker hands over the key, "3", while its text shows that party's name.
        if (QLatin1String(p.id) == u"4") {
            EXPECT_EQ(f->Kontrolki->GetValueFromControl(QStringLiteral("FK_DGR_DPD1")), u"3");
            EXPECT_EQ(f->edFk_Dgr_Dpd1->text(), QStringLiteral("Nabywca"));
            obraz(f.get(), "grupa_dokumentow");
        }
    }
}

// Pickers holding "0" are saved as NULL; the labels and remarks as typed.
TEST_F(Dokumenty, FormularzGrupyZapisujePustePodmiotyJakoNull)
{
    TAppMapa w, params;
    std::unique_ptr<TfrDgrEdc> f = forma<TfrDgrEdc>(kDgr, true, QStringLiteral("2"), &w, &params);
    f->Kontrolki->SetValueToControl(QStringLiteral("PODMIOT_NAZWA1"), QStringLiteral("Odbiorca towaru"));
    f->Kontrolki->SetValueToControl(QStringLiteral("UWAGI"), QStringLiteral("wydania"));
    // Collected before the click, to see the null marker itself and not only its effect in the
    // table.
    TAppMapa v;
    f->WczytajWartosci(&v);
    EXPECT_EQ(v.at(QStringLiteral("FK_DGR_DPD2")), QStringLiteral("_@NULL"));
    EXPECT_EQ(v.at(QStringLiteral("FK_DGR_DPD1")), QStringLiteral("2"));
    f->btZatwierdz->click();
    EXPECT_EQ(f->JakiWynik(), 2) << komunikaty.lastText().toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT PODMIOT_NAZWA1 FROM DOKUMENTY_GRUPY WHERE ID = 2")).toString(),
              QStringLiteral("Odbiorca towaru"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_DGR_DPD1 FROM DOKUMENTY_GRUPY WHERE ID = 2")).toInt(), 2);
    // Tested with isNull because toInt would give 0 for NULL and for a stored 0 alike.
    EXPECT_TRUE(wartosc(QStringLiteral("SELECT FK_DGR_DPD2 FROM DOKUMENTY_GRUPY WHERE ID = 2")).isNull());
    // Puts the built-in row back for other tests; the EXPECT checks above do not end the test, so
    // this runs even when one fails.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_GRUPY SET PODMIOT_NAZWA1 = 'Odbiorca', UWAGI = NULL WHERE ID = 2"));
}

TEST_F(Dokumenty, FormularzPodmiotu)
{
    TAppMapa w, params;
    {
        // The inner scope destroys the edit form before the next one opens on the same maps.
        std::unique_ptr<TfrDpdEdc> f = forma<TfrDpdEdc>(kDpd, true, QStringLiteral("5"), &w, &params);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA PODMIOTU · "));
        EXPECT_EQ(f->edKod->text(), QStringLiteral("Płatnik"));
    }
    std::unique_ptr<TfrDpdEdc> f = forma<TfrDpdEdc>(kDpd, false, QStringLiteral("0"), &w, &params);
    EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY PODMIOT · "));
    f->Kontrolki->SetValueToControl(QStringLiteral("KOD"), QStringLiteral("Przewoźnik"));
    f->btZatwierdz->click();
    const int nowy = f->JakiWynik();
    // Key 5 is already taken by the row edited above, so a new key must be higher. On a refused
    // save the test ends here, before the key is used in the queries below.
    ASSERT_GT(nowy, 5) << komunikaty.lastText().toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_PODMIOTY WHERE ID = %1").arg(nowy)).toString(),
              QStringLiteral("Przewoźnik"));
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_PODMIOTY WHERE ID = %1").arg(nowy));
}

// The list never shows the groups with keys up to 1, always sets its own title and offers no adding,
// cloning or deleting; only administrators edit.
TEST_F(Dokumenty, ListaGrup)
{
    // Outlives each list made in the loop, so a list is deleted by its own pointer and never a
    // second time by its parent.
    QWidget host;
    host.resize(900, 500);
    for (const char *administrator : {"0", "1"}) {
        SCOPED_TRACE(administrator);
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QLatin1String(administrator);
        // A title of the caller's own, to show that the list replaces it.
        TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · MOJE · ")}};
        std::unique_ptr<TfmDgrLst> lista(qobject_cast<TfmDgrLst *>(AppIF->fmLista(kDgr, kDgr, kDgr, &params, &host)));
        ASSERT_NE(lista, nullptr);
        lista->Refresh(0);
        QStringList klucze;
        // View rows are mapped to model rows first, because the two orders may differ.
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            klucze << lista->mdMain->value(lista->tvMain->sourceRow(r), lista->mdMain->fieldIndex(QStringLiteral("ID")))
                          .toString();
        // Row order is not under test; with one-digit keys, text order equals number order.
        klucze.sort();
        EXPECT_EQ(klucze, QStringList({"2", "3", "4", "5", "6", "7"}));
        EXPECT_EQ(lista->Params->at(QStringLiteral("_@TITLE")), QStringLiteral(" · GRUPY DOKUMENTÓW · "));
        // isHidden tells whether the button itself was hidden; isVisible would also be false
        // merely because the host is not shown yet.
        EXPECT_TRUE(lista->sbDodaj->isHidden());
        EXPECT_TRUE(lista->sbKlonuj->isHidden());
        EXPECT_TRUE(lista->sbUsun->isHidden());
        EXPECT_EQ(lista->sbEdytuj->isHidden(), QLatin1String(administrator) == u"0");
        if (QLatin1String(administrator) == u"1") {
            host.show();
            lista->resize(host.size());
            obraz(lista.get(), "lista_grup");
        }
    }
    // The user map is shared by the whole program, so the entry must not stay behind for other
    // tests.
    AppData->Uzytkownik().erase(QStringLiteral("ADMINISTRATOR"));
}

}   // namespace
