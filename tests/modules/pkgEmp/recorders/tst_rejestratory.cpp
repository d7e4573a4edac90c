// SPDX-License-Identifier: GPL-3.0-or-later
// Registering devices: the list shows one kind, the one its caller names (none: nothing), on every
// refresh, under its title; a device saved from the form keeps its stored kind, a new one takes its
// list's kind (a time recorder when none); the recorders' right guards the commands; a walk from the
// collectors list through its buttons.

#include "AppDmTestSupport.h"
#include "EditorTypes.h"
#include "EmpTestSupport.h"
#include "GridTableView.h"
#include "FormaTestSupport.h"
#include "ModalDriver.h"
#include "uLogRjs.h"
#include "ufmRjsLst.h"
#include "ufrRjsEdc.h"
#include "uxfrLista.h"

#include <QApplication>

using namespace emp_test;

namespace {

const int kRjs = IDX("MI_RJS");
const QString kRodzaj = QStringLiteral("TYP_URZADZENIA");

// Every test here shares the one REJESTRATORY table, so the fixture empties it both before and
// after each test. Checks that compare the whole table as text depend on that clean start.
class Rjs : public Emp
{
protected:
    void SetUp() override
    {
        Emp::SetUp();
        // UPR_PRC_RJS is added to the logic rights for every test; the test about missing rights
        // later replaces this set with one that lacks it.
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_RJS"));
        wykonaj(QStringLiteral("DELETE FROM REJESTRATORY"));
    }
    void TearDown() override { wykonaj(QStringLiteral("DELETE FROM REJESTRATORY")); }
    // Writes a device straight by SQL, so no form or list has a say in its kind. The symbol also
    // serves as KOD, and a null rodzaj becomes an unquoted SQL NULL. The arguments are pasted into
    // the statement text, so they must not contain apostrophes.
    static QString dodaj(const char *symbol, const char *rodzaj)
    {
        // The id is drawn from the generator before the insert, so it can be handed back to the
        // caller for later edits or deletes.
        const QString id = QString::number(liczba(QStringLiteral("SELECT GEN_ID(G_RJS_ID, 1) FROM RDB$DATABASE")));
        wykonaj(QStringLiteral("INSERT INTO REJESTRATORY (ID, KOD, SYMBOL, TYP_URZADZENIA) VALUES (%1, '%2', '%2', %3)")
                    .arg(id, QLatin1String(symbol),
                         rodzaj ? QStringLiteral("'%1'").arg(QLatin1String(rodzaj)) : QStringLiteral("NULL")));
        return id;
    }
    // The whole table as one line in id order, such as "K1/KOLEKTOR,R1/REJESTRATOR". A missing
    // kind reads as NULL, and an empty table gives an empty string.
    static QString urzadzenia()
    {
        return tekst(QStringLiteral("SELECT COALESCE(LIST(T, ','), '') FROM (SELECT SYMBOL || '/' || "
                                    "COALESCE(TYP_URZADZENIA, 'NULL') AS T FROM REJESTRATORY ORDER BY ID)"));
    }
    // Refreshes the list first, then reads the grid, so rows written by SQL since the last call
    // are taken into account. The symbols are sorted, which keeps the expectations independent of
    // the grid's own order.
    static QString widoczne(TxfmListaBazowa &lista)
    {
        lista.Refresh(0);
        QStringList s;
        for (int r = 0; r < lista.tvMain->rowCount(); ++r)
            s << lista.tvMain->value(r, QStringLiteral("SYMBOL")).toString();
        s.sort();
        return s.join(u',');
    }
};

TEST_F(Rjs, ListaPokazujeTylkoRodzajZParametruPrzyKazdymOdswiezeniu)
{
    dodaj("R1", "REJESTRATOR");
    dodaj("K1", "KOLEKTOR");
    dodaj("K2", "KOLEKTOR");
    dodaj("N1", nullptr);
    // N1 has no kind and must appear in no case, not even where the caller names no kind either.
    // The last column is what shows once K3 is added: it joins the collectors, while the other
    // lists stay as they were.
    const struct
    {
        const char *rodzaj, *tytul, *widoczne, *poDodaniu;
    } przypadki[] = {
        {"KOLEKTOR", nullptr, "K1,K2", "K1,K2,K3"},
        {"REJESTRATOR", nullptr, "R1", "R1"},
        {nullptr, nullptr, "", ""},
        {"KOLEKTOR", " · KOLEKTORY · ", "K1,K2", "K1,K2,K3"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.rodzaj ? p.rodzaj : "-");
        // Declared before the parent widget, so it is destroyed after it: the list is given a
        // pointer to this map.
        TAppMapa params;
        if (p.rodzaj)
            params[kRodzaj] = QLatin1String(p.rodzaj);
        if (p.tytul)
            params[QStringLiteral("_@TITLE")] = QString::fromUtf8(p.tytul);
        QWidget rodzic;
        rodzic.resize(700, 400);
        auto *lista = qobject_cast<TfmRjsLst *>(AppIF->fmLista(kRjs, kRjs, kRjs, &params, &rodzic));
        ASSERT_NE(lista, nullptr);
        rodzic.show();
        // Without a title parameter the heading is the general one, even when the list is narrowed
        // to collectors.
        EXPECT_EQ(lista->getTitle(), p.tytul ? QString::fromUtf8(p.tytul) : QStringLiteral(" · REJESTRATORY · "));
        EXPECT_EQ(widoczne(*lista), QLatin1String(p.widoczne));
        // A collector written meanwhile: the next refresh still keeps to the kind.
        const QString k3 = dodaj("K3", "KOLEKTOR");
        EXPECT_EQ(widoczne(*lista), QLatin1String(p.poDodaniu));
        // Removing K3 gives the next case the same four rows to start from.
        wykonaj(QStringLiteral("DELETE FROM REJESTRATORY WHERE ID = %1").arg(k3));
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

TEST_F(Rjs, FormularzZachowujeRodzajIstniejacegoANowyBierzeRodzajListy)
{
    const QString kolektor = dodaj("K1", "KOLEKTOR");
    const QString rejestrator = dodaj("R1", "REJESTRATOR");
    // Existing devices edited, whatever list they came from: their kinds stay.
    for (const QString &id : {kolektor, rejestrator}) {
        // No kind is passed here, so the one found afterwards can only come from the stored row.
        const int wynik = OtworzFormularz<TfrRjsEdc>(kRjs, id, [](TfrRjsEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA REJESTRATORA · "));
            f.meUwagi->setValue(QStringLiteral("zmienione"));
            f.btZatwierdz->click();
        });
        EXPECT_GT(wynik, 0);
    }
    // New devices: the list's kind, a time recorder when the list names none.
    const struct
    {
        const char *symbol, *rodzaj;
    } nowe[] = {{"K2", "KOLEKTOR"}, {"R2", nullptr}, {"R3", ""}};
    for (const auto &n : nowe) {
        TAppMapa params;
        if (n.rodzaj)
            params[kRodzaj] = QLatin1String(n.rodzaj);
        ModalDriver kierowca;
        // The step is queued before the form is opened, because the opening call returns only when
        // the form is done. The pending count of zero afterwards proves that the step really ran.
        kierowca.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrRjsEdc *>(okno);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY REJESTRATOR · "));
            f->edKod->setValue(QLatin1String(n.symbol));
            f->edSymbol->setValue(QLatin1String(n.symbol));
            f->btZatwierdz->click();
        });
        const int id = AppIF->Edits.Val(kRjs)(kRjs, false, QStringLiteral("0"), &params, nullptr, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_GT(id, 0);
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(urzadzenia(), QStringLiteral("K1/KOLEKTOR,R1/REJESTRATOR,K2/KOLEKTOR,R2/REJESTRATOR,R3/REJESTRATOR"));
    // Both edits reached the database, so the unchanged kinds above are not merely the result of a
    // save that never happened.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(UWAGI, ',') FROM REJESTRATORY WHERE COALESCE(UWAGI, '') <> ''")),
              QStringLiteral("zmienione,zmienione"));
}

// A copy made in the collectors list is a collector too.
TEST_F(Rjs, KopiaZListyKolektorowJestKolektorem)
{
    dodaj("K1", "KOLEKTOR");
    TAppMapa params{{kRodzaj, QStringLiteral("KOLEKTOR")}};
    QWidget rodzic;
    rodzic.resize(700, 400);
    auto *lista = qobject_cast<TfmRjsLst *>(AppIF->fmLista(kRjs, kRjs, kRjs, &params, &rodzic));
    ASSERT_NE(lista, nullptr);
    rodzic.show();
    EXPECT_EQ(widoczne(*lista), QStringLiteral("K1"));
    ModalDriver kierowca;
    kierowca.then([](QWidget *okno) {
        auto *f = qobject_cast<TfrRjsEdc *>(okno);
        ASSERT_NE(f, nullptr);
        // The copy form opens filled from the source row; only the symbol is changed before
        // saving.
        EXPECT_EQ(f->edSymbol->value().toString(), QStringLiteral("K1"));
        f->edSymbol->setValue(QStringLiteral("K1-KOPIA"));
        f->btZatwierdz->click();
    });
    lista->sbKlonuj->click();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(urzadzenia(), QStringLiteral("K1/KOLEKTOR,K1-KOPIA/KOLEKTOR"));
    // The helper refreshes the list itself, so this shows that the copy passes the filter, not
    // that the list reloaded on its own.
    EXPECT_EQ(widoczne(*lista), QStringLiteral("K1,K1-KOPIA"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

TEST_F(Rjs, WymaganyKodISymbolIBezPrawaNicSieNieDzieje)
{
    for (const char *pusty : {"edKod", "edSymbol"}) {
        SCOPED_TRACE(pusty);
        komunikaty.clear();
        const int id = OtworzFormularz<TfrRjsEdc>(kRjs, QStringLiteral("0"), [&](TfrRjsEdc &f) {
            // qstrcmp gives zero on a match, so the field named by pusty is left empty and the
            // other is filled: for "edKod" the form gets an empty code and the symbol "S".
            f.edKod->setValue(qstrcmp(pusty, "edKod") ? QStringLiteral("K") : QString());
            f.edSymbol->setValue(qstrcmp(pusty, "edSymbol") ? QStringLiteral("S") : QString());
            f.btZatwierdz->click();
        });
        EXPECT_LE(id, 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Pole 'opis...' nie może być puste!")});
    }
    EXPECT_EQ(urzadzenia(), QString());
    const QString id = dodaj("K1", "KOLEKTOR");
    // Replaces the fixture's rights: the UPR_PRC_EPR_ ones are granted but UPR_PRC_RJS is not, so
    // they must not stand in for it.
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_EPR_DDJ,UPR_PRC_EPR_EDC,UPR_PRC_EPR_USN"));
    komunikaty.clear();
    LogRjs log;
    BezPrawNicNieOtwiera(log, id, komunikaty);
    EXPECT_EQ(urzadzenia(), QStringLiteral("K1/KOLEKTOR"));
}

TEST_F(Rjs, SpacerDodajEdytujUsunZListyKolektorow)
{
    // Set before the walk starts, so that the delete question is met with a yes.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    const Spacer s = SpacerListy(
        kRjs,
        [](QWidget *w) {
            auto *lista = qobject_cast<TfmRjsLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(lista->getTitle(), QStringLiteral(" · REJESTRATORY · "));
        },
        [](QWidget *w) {
            auto *f = qobject_cast<TfrRjsEdc *>(w);
            f->edKod->setValue(QStringLiteral("KOL-1"));
            f->edSymbol->setValue(QStringLiteral("S1"));
        },
        [](QWidget *w) { qobject_cast<TfrRjsEdc *>(w)->edSymbol->setValue(QStringLiteral("S2")); }, urzadzenia,
        "emp_kolektory_lista", TAppMapa{{kRodzaj, QStringLiteral("KOLEKTOR")}});
    // Adding and editing each open a form; deleting opens none and only asks its question.
    EXPECT_EQ(s.okna, QStringList({"TxfrLista", "TfrRjsEdc", "TfrRjsEdc"}));
    // The form step sets no kind, so KOLEKTOR comes from the list's parameter.
    EXPECT_EQ(s.poDodaniu, QStringLiteral("S1/KOLEKTOR"));
    EXPECT_EQ(s.poEdycji, QStringLiteral("S2/KOLEKTOR"));
    EXPECT_EQ(s.poUsunieciu, QString());
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.lastText().toStdString();   // the delete question
}

}   // namespace
