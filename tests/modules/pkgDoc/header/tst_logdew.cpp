// SPDX-License-Identifier: GPL-3.0-or-later
// The document logic object: its slots, error texts, named functions, the back-end switch of
// multi-step work and the edit marker.

#include "DewTestSupport.h"

#include "uAppDM.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynStoredProc.h"

#include <set>

using namespace dew_test;

namespace {

// Slots whose operations are still to come. The list may only shrink: a slot leaves it in the change
// that builds its operation.
const std::set<int> kCzekajace = {};
// Empty for good.
const std::set<int> kPuste = {14, 28, 29};

TEST_F(Rejestr, SlotyWypelnioneCzekajaceIPuste)
{
    LogDew *log = logika();
    for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(log->MaOperacje(k), !kCzekajace.count(k) && !kPuste.count(k));
    }
    TAppMapa params;
    TAppMapa wynik;
    for (const int k : kPuste)
        EXPECT_EQ(log->Operacja(k, &params, nullptr, 0, &wynik), -1);
    EXPECT_TRUE(log->MaOperacje(sloty::dew::kWyborKontrahenta));
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Rejestr, ListaBledow)
{
    struct Przypadek
    {
        int kod;
        const char *tekst;
        const char *oczekiwany;
    };
    const Przypadek przypadki[] = {
        {-203, "X", "Pole 'Dokument obcy' powinno mieć unikalną wartość X."},
        {-203, "", "Pole 'Dokument obcy' powinno mieć unikalną wartość ."},
        {-143, "PRD1", "Nie można zatwierdzić dokumentu! Brak na stanie wystarczającej ilości artykułu o kodzie PRD1."},
        {-201, "X", "Pole 'Dokument obcy' nie może być puste."},
        {-234, "", "Nie przekazano wymaganych parametrów."},
        {-238, "", "Całe zapotrzebowanie ma już pokrycie w rezerwacjach."},
        {-110, "",
         "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."},
        {-209, "X", ""},
        {-144, "", ""},
        {0, "", ""},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(logika()->ListaBledow(p.kod, QString::fromUtf8(p.tekst)), QString::fromUtf8(p.oczekiwany)) << p.kod;
    // Every code of the table has its text, the lock conflict's too.
    int zTekstem = 0;
    for (int kod = -300; kod < 0; ++kod)
        zTekstem += logika()->ListaBledow(kod, QString()).isEmpty() ? 0 : 1;
    EXPECT_EQ(zTekstem, 31);
}

// A name registered before the object keeps its function; the object's registration of it is
// silently left out.
TEST_F(Rejestr, WczesniejszaFunkcjaZostaje)
{
    const QString nazwa = QStringLiteral("Prd_Kod_U_Dostawcy");
    IF->Funkcje.Del(nazwa);
    IF->Funkcje.Ins(nazwa, [](TvynParametry *) { return QVariant(QStringLiteral("wcześniejsza")); });
    {
        const LogDew drugi;
        TvynParametry p;
        EXPECT_EQ(IF->F(nazwa, &p).toString(), QStringLiteral("wcześniejsza"));
    }
    EXPECT_EQ(komunikaty.count(), 0);
    IF->Funkcje.Del(nazwa);
    LogDew *log = logika();
    IF->Funkcje.Ins(nazwa, [log](TvynParametry *p) { return log->Prd_Kod_U_Dostawcy(p); });
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Mgz_Dostawy_Historia")));
}

// The objects multi-step document work uses move onto the dedicated back-end with the transaction
// and back; the procedures outside the list stay on the default one. A header saved meanwhile is
// seen by no other connection until the commit.
TEST_F(Rejestr, TransakcjaPrzenosiObiektyDokumentu)
{
    TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);
    LogDew *log = logika();
    const QString rodzaj = nowyRodzaj();
    struct Obiekt
    {
        const char *nazwa;
        TvynDbObject *obiekt;
        bool przenoszony;
    };
    const std::vector<Obiekt> obiekty = {
        {"tabela MI_DEW", AppIF->Tables.Val(IDX("MI_DEW")), true},
        {"widok MI_DEW", AppIF->Views.Val(IDX("MI_DEW")), true},
        {"tabela MI_DPW", AppIF->Tables.Val(IDX("MI_DPW")), true},
        {"tabela MI_DPZ", AppIF->Tables.Val(IDX("MI_DPZ")), true},
        {"widok MI_DPZ", AppIF->Views.Val(IDX("MI_DPZ")), true},
        {"SPI_P_DEW_1TO2", AppIF->Procs.Val(IDX("SPI_P_DEW_1TO2")), true},
        {"SPI_P_DEW_KLONUJ", AppIF->Procs.Val(IDX("SPI_P_DEW_KLONUJ")), true},
        {"SPI_P_DEW_0TO1", AppIF->Procs.Val(IDX("SPI_P_DEW_0TO1")), false},
        {"SPI_P_DEW_USUN", AppIF->Procs.Val(IDX("SPI_P_DEW_USUN")), false},
        {"SPI_P_DEW_EDYTUJ", AppIF->Procs.Val(IDX("SPI_P_DEW_EDYTUJ")), false},
        {"SPI_P_DEW_EDYCJA_ZAKONCZ", AppIF->Procs.Val(IDX("SPI_P_DEW_EDYCJA_ZAKONCZ")), false},
    };
    for (const bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz);
        ASSERT_EQ(log->Transakcja(true, false, t), 1);
        for (const Obiekt &o : obiekty) {
            ASSERT_NE(o.obiekt, nullptr) << o.nazwa;
            EXPECT_EQ(o.obiekt->getDbT(), o.przenoszony ? static_cast<TvynDbTech *>(t) : AppDM->DbT) << o.nazwa;
        }
        const int id = zapisz(naglowek(rodzaj));
        ASSERT_GT(id, 0);
        const QString czyJest = QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id);
        EXPECT_EQ(liczba(czyJest), 0);
        log->Transakcja(false, zatwierdz, t);
        EXPECT_EQ(liczba(czyJest), zatwierdz ? 1 : 0);
        EXPECT_EQ(ileHistorii(id), zatwierdz ? 1 : 0);
        for (const Obiekt &o : obiekty)
            EXPECT_EQ(o.obiekt->getDbT(), AppDM->DbT) << o.nazwa;
    }
    AppDM->DeleteDbT(t);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

TEST_F(Rejestr, ZnacznikEdycjiZHistoria)
{
    const int id = zapisz(naglowek(nowyRodzaj()));
    ASSERT_GT(id, 0);
    const int przed = ileHistorii(id);
    EXPECT_EQ(logika()->UstawZnacznikEdycji(id, 1), id);
    EXPECT_EQ(liczba(QStringLiteral("SELECT EDYCJA FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id)), 1);
    EXPECT_EQ(logika()->UstawZnacznikEdycji(id, 0), id);
    EXPECT_EQ(liczba(QStringLiteral("SELECT EDYCJA FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id)), 0);
    EXPECT_EQ(ileHistorii(id), przed + 2);
    const QString opis = AppIF->Tables.Val(IDX("MI_DEW"))->getDescription(QStringLiteral("EDYCJA"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 "
                                    "AND STATUS_ZMIANY = 1 AND ZMIANY STARTING WITH '%3='")
                         .arg(IDX("MI_DEW"))
                         .arg(id)
                         .arg(opis)),
              2);
    // A header that is not there: nothing written.
    const int wszystkie = liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA"));
    komunikaty.clear();
    // Without its header the document's group is unknown, so its edit right is refused.
    komunikaty.expect(QStringLiteral("Nie masz wystarczających uprawnień do wykonania tej operacji."));
    EXPECT_LE(logika()->UstawZnacznikEdycji(987654, 1), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM HISTORIA")), wszystkie);
}

// A seller who may add sales documents but not edit them clears the edit marker of the one he has
// just made; any other change of it still asks the edit right.
TEST_F(Rejestr, ZnacznikEdycjiPoDodaniuBezPrawaEdycji)
{
    const int id = zapisz(naglowek(nowyRodzaj({QStringLiteral("GRUPA = 1"), QStringLiteral("KIERUNEK = -1")})));
    ASSERT_GT(id, 0);
    const QString prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_WDK");
    komunikaty.clear();
    EXPECT_EQ(logika()->UstawZnacznikEdycji(id, 0), id);
    EXPECT_EQ(liczba(QStringLiteral("SELECT EDYCJA FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id)), 0);
    TAppMapa zmiana{{QStringLiteral("EDYCJA"), QStringLiteral("1")}, {QStringLiteral("UWAGI"), QStringLiteral("x")}};
    QString pole;
    EXPECT_LE(logika()->Zapisz(true, QString::number(id), pole, &zmiana, false, false), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie masz wystarczających uprawnień do wykonania tej operacji.")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1 AND UWAGI = 'x'").arg(id)),
              0);
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
}

}   // namespace
