// SPDX-License-Identifier: GPL-3.0-or-later
// Payment methods in the order the database keeps: every add, copy, edit and delete from the list
// followed by its renumbering procedure (the positions read back: a gap left by hand closes), none
// after a cancelled form or a refused delete; a renumbering meeting a row another workstation holds
// reported in Polish, the saved method kept and no position half-moved; blank pickers stored as NULL
// and the register picker offering only the firm's own registers.

#include "DicTestSupport.h"
#include "EditorTypes.h"
#include "FbTransaction.h"
#include "FormaTestSupport.h"
#include "ModalDriver.h"
#include "RepositoryDelegate.h"
#include "TestDatabase.h"
#include "uAppLog.h"
#include "ufmSzpLst.h"
#include "ufrSzpEdc.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace {

using namespace dic_test;
using vyn::rtl::MessageAnswer;

constexpr int kSzp = IDX("MI_SZP");
// The built-in cash method.
constexpr int kGotowka = 1;
const QString kWierszZajety = QStringLiteral(
    "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie.");

class SposobyZaplaty : public OknaDic
{
protected:
    static void SetUpTestSuite() { OknaDic::SetUpTestSuite(); }
    void SetUp() override
    {
        metody.clear();
        OknaDic::SetUp();
        wykonaj(QStringLiteral("DELETE FROM SPOSOB_ZAPLATY WHERE ID <> %1").arg(kGotowka));
        wykonaj(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET KOLEJNOSC = 1 WHERE ID = %1").arg(kGotowka));
        // Methods B..E after the cash method A.
        for (int i = 0; i < 4; ++i)
            metody << sposob(QString(QLatin1Char(char('B' + i))), i + 2);
    }

    static int sposob(const QString &kod, int kolejnosc)
    {
        const int id = klucz("G_SZP_ID");
        wykonaj(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, KOLEJNOSC) VALUES (%1, '%2', '%2', %3)")
                    .arg(id)
                    .arg(kod)
                    .arg(kolejnosc));
        return id;
    }
    // Codes in display order.
    static QString kolejnosc()
    {
        return tekstZBazy(QStringLiteral("SELECT LIST(KOD || KOLEJNOSC, ' ') FROM (SELECT KOD, KOLEJNOSC FROM "
                                         "SPOSOB_ZAPLATY ORDER BY KOLEJNOSC, ID)"));
    }
    // The last method E moved to position 9 by hand: only a renumbering closes the gap.
    void luka() const
    {
        wykonaj(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET KOLEJNOSC = 9 WHERE ID = %1").arg(metody[3]));
    }

    // The list's button pressed, the form filled (code, position; an empty code leaves it) and saved
    // or cancelled.
    int zListy(TfmSzpLst &lista, QToolButton *przycisk, const QString &kod, const QVariant &pozycja, bool zapisz = true)
    {
        ModalDriver kierowca;
        kierowca.then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrSzpEdc *>(okno);
            ASSERT_NE(f, nullptr);
            if (!kod.isEmpty()) {
                f->edKod->changeValue(kod);
                f->edNazwa->changeValue(kod);
            }
            if (pozycja.isValid())
                f->meKolejnosc->changeValue(pozycja);
            QPushButton *przycisk = zapisz ? f->btZatwierdz : f->btAnuluj;
            przycisk->setFocus();   // the form cancels only from its focused button, as a click gives it
            przycisk->click();
        });
        przycisk->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(kierowca.pending(), 0);
        return lista.BiezaceId();
    }
    std::unique_ptr<TfmSzpLst> lista()
    {
        auto l = otwartaLista<TfmSzpLst>(kSzp, host.get());
        EXPECT_NE(l, nullptr);
        return l;
    }

    QList<int> metody;   // B, C, D, E
};

TEST_F(SposobyZaplaty, DodawanieNaPozycjeIKopia)
{
    const struct
    {
        const char *opis;
        QVariant pozycja;   // invalid: as the form offers it
        const char *kolejnosc;
    } przypadki[] = {
        {"at 2", 2, "GOTÓWKA1 N2 B3 C4 D5 E6"},
        {"at 0", 0, "GOTÓWKA1 B2 C3 D4 E5 N6"},
        {"beyond the end", 9, "GOTÓWKA1 B2 C3 D4 E5 N6"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        luka();
        auto l = lista();
        const int id = zListy(*l, l->sbDodaj, QStringLiteral("N"), p.pozycja);
        EXPECT_EQ(liczba(QStringLiteral("SELECT ID FROM SPOSOB_ZAPLATY WHERE KOD = 'N'")), id);
        EXPECT_EQ(kolejnosc(), QString::fromUtf8(p.kolejnosc));
        l.reset();
        TearDown();
    }
    // A copy of C goes last; a copy given position 2 goes there.
    for (const auto &[pozycja, oczekiwana] : {std::pair<QVariant, const char *>{QVariant(), "GOTÓWKA1 B2 C3 D4 E5 K6"},
                                              {QVariant(2), "GOTÓWKA1 K2 B3 C4 D5 E6"}}) {
        SetUp();
        luka();
        auto l = lista();
        l->Refresh(metody[1]);
        ASSERT_EQ(l->BiezaceId(), metody[1]);
        const int id = zListy(*l, l->sbKlonuj, QStringLiteral("K"), pozycja);
        EXPECT_NE(id, metody[1]);
        EXPECT_EQ(kolejnosc(), QString::fromUtf8(oczekiwana));
        l.reset();
        TearDown();
    }
    SetUp();
}

TEST_F(SposobyZaplaty, EdycjaPrzesuwaPozostale)
{
    const int d = metody[2];
    auto l = lista();
    l->Refresh(d);
    ASSERT_EQ(l->BiezaceId(), d);
    zListy(*l, l->sbEdytuj, QString(), 2);
    EXPECT_EQ(kolejnosc(), QStringLiteral("GOTÓWKA1 D2 B3 C4 E5"));
    // Saved without a change of position: the procedure still runs and closes the gap.
    luka();
    l->Refresh(d);
    zListy(*l, l->sbEdytuj, QStringLiteral("D2"), QVariant());
    EXPECT_EQ(kolejnosc(), QStringLiteral("GOTÓWKA1 D22 B3 C4 E5"));
    // A cancelled form runs nothing: the gap stays.
    luka();
    l->Refresh(d);
    zListy(*l, l->sbEdytuj, QStringLiteral("X"), 5, false);
    zListy(*l, l->sbDodaj, QStringLiteral("X"), 5, false);
    EXPECT_EQ(kolejnosc(), QStringLiteral("GOTÓWKA1 D22 B3 C4 E9"));
}

TEST_F(SposobyZaplaty, UsuwanieIMetodaSystemowa)
{
    TLog *log = AppIF->Logs.Val(kSzp);
    luka();
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_GT(log->UsunRekord(QString::number(metody[1]), nullptr), 0);   // C at 3
    EXPECT_EQ(kolejnosc(), QStringLiteral("GOTÓWKA1 B2 D3 E4"));
    // The system method's delete is refused before anything runs: the gap stays.
    luka();
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(log->UsunRekord(QString::number(kGotowka), nullptr), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SPOSOB_ZAPLATY WHERE ID = %1").arg(kGotowka)), 1);
    EXPECT_EQ(kolejnosc(), QStringLiteral("GOTÓWKA1 B2 D3 E9"));
}

// Another workstation holding a method's row while the program renumbers: the program's own
// transactions started meanwhile do not wait for it, the row is let go at the end.
struct WierszZajety
{
    explicit WierszZajety(int id)
    {
        t.start();
        EXPECT_TRUE(baza.execute(t, QStringLiteral("UPDATE SPOSOB_ZAPLATY SET NAZWA = NAZWA WHERE ID = %1").arg(id)))
            << baza.lastError().text.toStdString();
        vyn::fb::setDefaultLockTimeout(0);
    }
    ~WierszZajety()
    {
        vyn::fb::setDefaultLockTimeout(czekanie);
        t.rollback();
    }
    const int czekanie = vyn::fb::defaultLockTimeout();
    vyn::fb::FbAttachment baza = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction t{baza};
};

TEST_F(SposobyZaplaty, NumeracjaWstrzymanaPrzezInneStanowisko)
{
    // The last method E held: each renumbering below moves rows before it, then meets it.
    const auto formularz = [](const char *kod, int pozycja) {
        return [=](QWidget *okno) {
            auto *f = qobject_cast<TfrSzpEdc *>(okno);
            ASSERT_NE(f, nullptr);
            f->edKod->changeValue(QLatin1String(kod));
            f->edNazwa->changeValue(QLatin1String(kod));
            f->meKolejnosc->changeValue(pozycja);
            f->btZatwierdz->click();
        };
    };
    TLog *log = AppIF->Logs.Val(kSzp);
    const struct
    {
        const char *opis;
        std::function<void(QWidget *)> wypelnij;   // the form filled and saved; none: a delete
        std::function<int()> dzialanie;
        const char *kolejnosc;   // the saved change kept, no other row moved
    } przypadki[] = {
        {"add at 2", formularz("N", 2), [&] { return log->Dodaj(nullptr, nullptr, nullptr); },
         "GOTÓWKA1 B2 N2 C3 D4 E5"},
        {"edit B to 5", formularz("BB", 5), [&] { return log->Edytuj(metody[0], nullptr, nullptr, nullptr); },
         "GOTÓWKA1 C3 D4 BB5 E5"},
        {"delete C", nullptr,
         [&] {
             komunikaty.answer(MessageAnswer::Yes);
             return log->UsunRekord(QString::number(metody[1]), nullptr);
         },
         "GOTÓWKA1 B2 D4 E5"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        komunikaty.clear();
        {
            WierszZajety zajety(metody[3]);
            ModalDriver kierowca;
            if (p.wypelnij)
                kierowca.then(p.wypelnij);
            EXPECT_LT(p.dzialanie(), 0);
            EXPECT_EQ(kierowca.pending(), 0);
        }
        EXPECT_EQ(kolejnosc(), QString::fromUtf8(p.kolejnosc));
        EXPECT_EQ(tekstyOd(komunikaty, p.wypelnij ? 0 : 1), QStringList{kWierszZajety});
        TearDown();
    }
    SetUp();
}

TEST_F(SposobyZaplaty, WyboryRejestruIWysylki)
{
    const int firma = AppLog::System(QStringLiteral("KNT_FIRMA"));
    const auto rejestr = [](const char *kod, int knt, int rejestr) {
        const int id = klucz("G_RBN_ID");
        wykonaj(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, FK_KNT, REJESTR) VALUES (%1, '%2', %3, %4)")
                    .arg(id)
                    .arg(QLatin1String(kod))
                    .arg(knt)
                    .arg(rejestr));
        return id;
    };
    wykonaj(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE KOD STARTING WITH 'R-'"));
    rejestr("R-FIRMA", firma, 1);
    rejestr("R-OBCY", firma + 1000, 1);
    rejestr("R-ZERO", firma, 0);
    wykonaj(QStringLiteral("DELETE FROM SPOSOBY_WYSYLKI WHERE NAZWA STARTING WITH 'W-'"));
    wykonaj(QStringLiteral("INSERT INTO SPOSOBY_WYSYLKI (ID, NAZWA) VALUES (GEN_ID(G_SWS_ID, 1), 'W-Kurier')"));
    QStringList rejestry, wysylki;
    QString tytul;
    const int id = OtworzFormularz<TfrSzpEdc>(
        kSzp, QStringLiteral("0"),
        [&](TfrSzpEdc &f) {
            tytul = f.stxTytul->text();
            f.edKod->changeValue(QStringLiteral("P"));
            f.edNazwa->changeValue(QStringLiteral("Przelew"));
            for (auto [pole, lista] : {std::pair{f.cbFk_Rbn, &rejestry}, std::pair{f.cbFk_Sws, &wysylki}}) {
                auto *combo = pole->findChild<QComboBox *>();
                ASSERT_NE(combo, nullptr);
                for (int i = 0; i < combo->count(); ++i)
                    *lista << combo->itemText(i);
                EXPECT_EQ(combo->currentIndex(), 0);
                combo->showPopup();
                QCoreApplication::processEvents();
                zrzutOkna(combo->view()->window(),
                          pole == f.cbFk_Rbn ? "dic_sposob_rejestry.png" : "dic_sposob_wysylki.png");
                combo->hidePopup();
            }
            zrzutOkna(&f, "dic_sposob_zaplaty.png");
        },
        true);
    EXPECT_EQ(tytul, QStringLiteral(" · NOWY SPOSÓB ZAPŁATY · "));
    ASSERT_FALSE(rejestry.isEmpty());
    EXPECT_EQ(rejestry.first(), QStringLiteral(" "));
    EXPECT_TRUE(rejestry.contains(QStringLiteral("R-FIRMA"))) << rejestry.join(u',').toStdString();
    EXPECT_FALSE(rejestry.contains(QStringLiteral("R-OBCY")));
    EXPECT_FALSE(rejestry.contains(QStringLiteral("R-ZERO")));
    ASSERT_FALSE(wysylki.isEmpty());
    EXPECT_EQ(wysylki.first(), QStringLiteral(" "));
    EXPECT_TRUE(wysylki.contains(QStringLiteral("W-Kurier")));
    ASSERT_GT(id, 0);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT COALESCE(FK_RBN, 'NULL') || '|' || COALESCE(FK_SWS, 'NULL') FROM "
                                        "SPOSOB_ZAPLATY WHERE ID = %1")
                             .arg(id)),
              QStringLiteral("NULL|NULL"));
}

TEST_F(SposobyZaplaty, Lista)
{
    wykonaj(QStringLiteral("UPDATE SPOSOB_ZAPLATY SET ZMIANA_RBN = 0 WHERE ID = %1").arg(metody[0]));
    auto l = lista();
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · SPOSOBY ZAPŁATY · "));
    EXPECT_EQ(kolumna(*l, "KOD"), (QStringList{"GOTÓWKA", "B", "C", "D", "E"}));
    // The flag as the grid's editor shows it.
    const int k = l->ZnajdzKolumne(QStringLiteral("ZMIANA_RBN"));
    auto *tabela = l->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    auto *delegat = qobject_cast<vyn::widgets::RepositoryDelegate *>(tabela->itemDelegateForColumn(k));
    ASSERT_NE(delegat, nullptr);
    EXPECT_EQ(delegat->displayText(l->tvMain->value(0, k), QLocale()), QStringLiteral("Dozwolona"));
    EXPECT_EQ(delegat->displayText(l->tvMain->value(1, k), QLocale()), QStringLiteral("Niedozwolona"));
    zrzutOkna(host.get(), "dic_sposoby_zaplaty.png");
}

}   // namespace
