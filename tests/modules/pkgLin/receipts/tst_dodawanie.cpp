// SPDX-License-Identifier: GPL-3.0-or-later
// Adding receipt lines: the search of a typed code or barcode over the stock for receipt, the stock
// list of mode 0 with the parameters it is opened with, the variant list of a product with
// features, the line with product defaults, and the import of lines. The stock of MI_SMGPR is the
// database's view V_SMG_PRZYJECIE; the lists, the import dialog and the imported lines' logic are
// stand-ins at their numbers.

#include "LinTestSupport.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynView.h"

#include <algorithm>
#include <memory>

using namespace lin_test;
using AppLog::vynValue;

namespace {

// The tests' unit: its code differs from its symbol, so a figure shows which of them it took.
QString jednostka()
{
    static const QString id = [] {
        const QString jm = nastepny("G_JM_ID");
        wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'SZT_L', 'szt')").arg(jm));
        return jm;
    }();
    return id;
}

// A product in the tests' unit, supplied by contractor 1.
QString towar(const QString &kod, const QString &kreskowy, const QString &dalej = QString(),
              const QString &wartosci = QString())
{
    const QString id = nastepny("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KOD_KRESKOWY, ZAMAWIAC_PO, BAZOWA_CENA_ZAKUPU, "
                           "FK_JM, RD_JM_SYMBOL, FK_KNT_DOSTAWCA%4) VALUES (%1, '%2', 'Towar %1', '%3', 12, 7.5, %6, "
                           "'szt', 1%5)")
                .arg(id, kod, kreskowy, dalej, wartosci, jednostka()));
    return id;
}

// A base product of a new feature group with one value and its variant.
QString zCechami(const QString &kod)
{
    const QString cgr = nastepny("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Grupa')").arg(cgr));
    const QString cwr = nastepny("G_CWR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC) VALUES (%1, %2, 'A')").arg(cwr, cgr));
    const QString bazowy = towar(kod, QString(), QStringLiteral(", FK_CGR"), QStringLiteral(", ") + cgr);
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P_PRD_DODAJ_WARTOSC_CECHY (%1, %2, 0)").arg(bazowy, cwr));
    return bazowy;
}

class Dodawanie : public Linie
{
protected:
    void SetUp() override { stan = std::make_unique<WidokStanu>(); }

    int szukaj(const QString &kod, int tryb, const QString &dew, const QString &mgz = QStringLiteral("1"))
    {
        TAppMapa params{{"KOD_WYSZUKIWANY", kod}, {"TRYB_WYSZUKIWANIA", QString::number(tryb)}};
        if (!mgz.isEmpty())
            params["FK_MGZ"] = mgz;
        TAppMapa wyniki{{"FK_DEW", dew}};
        return pbf().DodajAsortymentDoSpecyfikacji(&params, nullptr, 0, &wyniki);
    }

    std::unique_ptr<WidokStanu> stan;
};

TEST_F(Dodawanie, WyszukanieKoduTabela)
{
    const QString dew = dokument(0);
    const QString sufiks = nastepny("G_PRD_ID");
    const QString kod = QStringLiteral("WK") + sufiks;
    const QString jeden = towar(kod, QStringLiteral("KK") + sufiks);
    towar(QStringLiteral("DW1") + sufiks, QStringLiteral("DW") + sufiks);
    towar(QStringLiteral("DW2") + sufiks, QStringLiteral("DW") + sufiks);
    zCechami(QStringLiteral("CE") + sufiks);
    const QString dostawcy = towar(QStringLiteral("DS") + sufiks, QString());
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, KOD_U_DOSTAWCY) VALUES (%1, %2, 1, 'U%3')")
                .arg(nastepny("G_KNT2PRD_ID"), dostawcy, sufiks));
    struct TPrzypadek
    {
        QString kod;
        int tryb;
        QString magazyn;
        int wynik;   // 1: a line of the product `znaleziony`
        QString znaleziony;
    };
    const TPrzypadek przypadki[] = {
        {"", 1, "1", LogPbf::iBRAK_KODU, {}},
        {kod, 1, "", LogPbf::iBRAK_MAGAZYNU, {}},
        {kod, 0, "1", 0, {}},
        {QStringLiteral("DW") + sufiks, 1, "1", LogPbf::iWIELE, {}},
        {QStringLiteral("dw_") + sufiks, 1, "1", LogPbf::iWIELE, {}},   // a wildcard of the typed code works
        {QStringLiteral("CE") + sufiks, 1, "1", LogPbf::iZ_CECHAMI, {}},
        {QStringLiteral("nic") + sufiks, 1, "1", LogPbf::iNIE_ZNALEZIONO, {}},
        {kod.toLower(), 1, "1", 1, jeden},
        {QStringLiteral("kk") + sufiks, 1, "1", 1, jeden},
        {QStringLiteral("u") + sufiks, 1, "1", LogPbf::iNIE_ZNALEZIONO, {}},
        {QStringLiteral("U") + sufiks, 2, "1", 1, dostawcy},
        {QStringLiteral("DS") + sufiks, 2, "1", LogPbf::iNIE_ZNALEZIONO, {}},   // mode 2: the supplier's code only
        {QStringLiteral("U%"), 2, "1", LogPbf::iNIE_ZNALEZIONO, {}},            // a typed "%" is literal there
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.kod.toStdString() + " tryb " + std::to_string(p.tryb));
        komunikaty.clear();
        FormaPodgladu forma(true);
        const int wynik = szukaj(p.kod, p.tryb, dew, p.magazyn);
        if (p.wynik == 1) {
            ASSERT_GT(wynik, 0);
            EXPECT_EQ(forma.otwarta, QString::number(wynik));
            EXPECT_TRUE(forma.wEdycji);
            EXPECT_EQ(forma.wartosci, (TAppMapa{{"FK_PRD", p.znaleziony}}));
            EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PRD FROM PRZYCHODY_BUFOR WHERE ID = %1").arg(wynik)),
                      p.znaleziony);
            EXPECT_EQ(komunikaty.count(), 0);
        } else {
            EXPECT_EQ(wynik, p.wynik);
            EXPECT_EQ(komunikaty.count(), p.wynik < 0 ? 1 : 0);
            if (p.wynik < 0) {
                EXPECT_EQ(komunikaty.lastText(), pbf().ListaBledow(p.wynik, QString()));
            }
        }
    }
}

// The new line takes the order quantity as both quantities and the base purchase price as both
// prices; the form cancelled takes the line away again and the removed key still comes back.
TEST_F(Dodawanie, NowaLiniaZWyszukaniaIAnulowanie)
{
    const QString dew = dokument(0);
    const QString sufiks = nastepny("G_PRD_ID");
    const QString prd = towar(QStringLiteral("NL") + sufiks, QString());
    FormaPodgladu zatwierdzona(true);
    const int klucz = szukaj(QStringLiteral("NL") + sufiks, 1, dew);
    ASSERT_GT(klucz, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(ILOSC AS VARCHAR(20)) || '/' || CAST(ILOSC_JM AS VARCHAR(20)) || '/' "
                                   "|| CAST(CENA_ZAKUPU AS VARCHAR(20)) || '/' || CAST(CENA_ZAKUPU_JM AS VARCHAR(20)) "
                                   "|| '/' || JM_KOD || '/' || JM_BAZOWA_KOD || '/' || PRD_KOD FROM PRZYCHODY_BUFOR "
                                   "WHERE ID = %1")
                        .arg(klucz)),
              QStringLiteral("12.0000/12.0000/7.5000/7.5000/szt/SZT_L/NL") + sufiks);
    FormaPodgladu anulowana(false);
    const int usunieta = szukaj(QStringLiteral("NL") + sufiks, 1, dew);
    EXPECT_GT(usunieta, klucz);
    EXPECT_EQ(anulowana.otwarta, QString::number(usunieta));
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE ID = %1").arg(usunieta)), "0");
}

// A base unit whose code and symbol are longer than the old seven characters: the line stores both whole.
TEST_F(Dodawanie, DlugaJednostkaBazowa)
{
    const QString dew = dokument(0);
    const QString sufiks = nastepny("G_PRD_ID");
    const QString jm = nastepny("G_JM_ID");
    const QString kodJm = QStringLiteral("KARTON%1").arg(sufiks.toInt() % 1000, 3, 10, QLatin1Char('0'));
    ASSERT_EQ(kodJm.size(), 9);
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, '%2', 'karton dwunastu')").arg(jm, kodJm));
    const QString prd = nastepny("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, ZAMAWIAC_PO, FK_JM, RD_JM_SYMBOL) VALUES "
                           "(%1, 'DJ%1', 'Towar', 1, %2, 'karton dwunastu')")
                .arg(prd, jm));
    FormaPodgladu forma(true);
    const int klucz = szukaj(QStringLiteral("DJ") + prd, 1, dew);
    ASSERT_GT(klucz, 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT JM_KOD || '/' || JM_BAZOWA_KOD FROM PRZYCHODY_BUFOR WHERE ID = %1").arg(klucz)),
        QStringLiteral("karton dwunastu/") + kodJm);
}

// Mode 0: the stock list of the document's warehouse with the parameters of a receipt, the supplier
// filter unless the contractor is the unspecified one, "OPAKOWANIE" on a packaging document; each
// chosen product goes through the edit form until the list is closed.
TEST_F(Dodawanie, ListaStanuTrybuZero)
{
    const QString prd = produkt();
    std::vector<TWywolanie> wywolania;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_SMGPR"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            wywolania.push_back({wybierz, p ? *p : TAppMapa()});
            return wywolania.size() == 1 ? prd.toInt() : 0;
        });
    FormaPodgladu forma(true);
    const QString dew = dokument(0);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = 1 WHERE ID = %1").arg(dew));
    TAppMapa params{{"TRYB_WYSZUKIWANIA", "0"}};
    TAppMapa wartosci{{"FK_DEW", dew}, {"RABAT", "0"}};
    pbf().Dodaj(&params, &wartosci, nullptr);
    ASSERT_EQ(wywolania.size(), 2u);
    EXPECT_TRUE(wywolania[0].wybierz);
    EXPECT_EQ(forma.wartosci["FK_PRD"], prd);
    EXPECT_FALSE(forma.wEdycji);
    const TAppMapa &p = wywolania[0].params;
    const TAppMapa oczekiwane{{"_@NO_DETAILS", "1"},        {"_@CANCEL_BUTTON_CAPTION", "Zakończ"},
                              {"_@CANCEL_BUTTON_IMG", "1"}, {"ZAKUP", "1"},
                              {"BFLST_REFRESH", "1"},       {"WYDAJ", "0"},
                              {"PRZYJECIE", "1"},           {"FK_MGZ", "1"}};
    for (const auto &[k, v] : oczekiwane)
        EXPECT_EQ(vynValue(&p, k), v) << k.toStdString();
    const bool nieokreslony = AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")) == 1;
    EXPECT_EQ(p.count("KNT_ID_DOSTAWCY_FILTER") == 0, nieokreslony);
    EXPECT_EQ(p.count("OPAKOWANIE"), 0u);
    // A packaging document ("PKA") gets "OPAKOWANIE".
    const int pka = LogCommon::DokumentSystemowy(QStringLiteral("PKA"));
    if (pka > 0) {
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DKM = %1 WHERE ID = %2").arg(pka).arg(dew));
        wywolania.clear();
        TAppMapa params2{{"TRYB_WYSZUKIWANIA", "0"}};
        pbf().Dodaj(&params2, &wartosci, nullptr);
        ASSERT_FALSE(wywolania.empty());
        EXPECT_EQ(vynValue(&wywolania[0].params, "OPAKOWANIE"), QStringLiteral("1"));
    }
}

// Operation 3 for a product with features: the variant list first, offset by 50, for the base
// product in the document's warehouse; its choice is the product of the line.
TEST_F(Dodawanie, ProduktZCechamiWybieraWariant)
{
    const QString sufiks = nastepny("G_PRD_ID");
    const QString bazowy = zCechami(QStringLiteral("BZ") + sufiks);
    const QString wariant = produkt();
    TWywolanie wywolanie;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_PCCPR"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            wywolanie = {wybierz, p ? *p : TAppMapa()};
            return wariant.toInt();
        });
    FormaPodgladu forma(true);
    const QString dew = dokument(1);
    TAppMapa params;
    TAppMapa wyniki{{"FK_DEW", dew}, {"RABAT", "0"}, {"RD_DKM_GRUPA", "1"}};
    EXPECT_GT(pbf().Operacja(LogPbf::sDodajDoSpecyfikacji, &params, nullptr, bazowy.toInt(), &wyniki), 0);
    EXPECT_TRUE(wywolanie.wybierz);
    for (const auto &[k, v] :
         TAppMapa{{"_@TOP_OFFSET", "50"}, {"_@LEFT_OFFSET", "50"}, {"ID_PRD_BAZOWY", bazowy}, {"FK_MGZ", "1"}})
        EXPECT_EQ(vynValue(&wywolanie.params, k), v) << k.toStdString();
    EXPECT_EQ(forma.wartosci["FK_PRD"], wariant);
}

TEST_F(Dodawanie, PustaLiniaZDomyslnymiProduktu)
{
    const QString dew = dokument(0);
    const QString prd = towar(QStringLiteral("PL") + nastepny("G_PRD_ID"), QString(),
                              QStringLiteral(", TERMIN_WAZNOSCI"), QStringLiteral(", 1"));
    TAppMapa wartosci{{"FK_DEW", dew}, {"FK_PRD", prd}};
    const QDateTime dzis = AppData->Data;
    AppData->Data = QDateTime(QDate(2026, 3, 5), QTime(9, 0));
    const int klucz = pbf().WstawPustyRekord(nullptr, &wartosci);
    AppData->Data = dzis;
    ASSERT_GT(klucz, 0);
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT JM_KOD || '/' || JM_BAZOWA_KOD || '/' || NOWY || '/' || "
                             "COALESCE(CAST(TERMIN_WAZNOSCI AS VARCHAR(10)), '-') FROM PRZYCHODY_BUFOR WHERE ID = %1")
                  .arg(klucz)),
        QStringLiteral("szt/szt/1/2026-03-05"));
}

// The import: pending rows of the user and login skip the dialog; the matching's result decides the
// message, and a failure opens the imported lines for matching by hand.
TEST_F(Dodawanie, ImportZDialogiemIDopasowaniem)
{
    const QString dew = dokument(0);
    int dialogi = 0;
    std::vector<TWywolanie> listy;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(
        AppIF->Dialogs, IDX("DI_PBF_IMP"), [&](TAppMapa *, TAppMapa *p, QWidget *) {
            ++dialogi;
            EXPECT_EQ(vynValue(p, "_@TITLE"), " · IMPORT SPECYFIKACJI DOKUMENTU · ");
            return 1;
        });
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_PBFIMP"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            listy.push_back({wybierz, p ? *p : TAppMapa()});
            return 0;
        });
    // The imported lines' logic: operation 0 answers as the test says.
    struct LogImportu : TLog
    {
        LogImportu() : TLog(IDX("MI_PBFIMP"))
        {
            UstawOperacje(0, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
                wejscie = p ? *p : TAppMapa();
                return wynik;
            });
        }
        int wynik = 1;
        TAppMapa wejscie;
    };
    LogImportu import;
    Zastepca<decltype(AppIF->Logs), TLog *> logika(AppIF->Logs, IDX("MI_PBFIMP"), &import);
    TAppMapa params{{"_FK_DEW", dew}};
    EXPECT_EQ(pbf().Operacja(LogPbf::sImportujProdukty, &params, nullptr, 0, nullptr), 1);
    EXPECT_EQ(dialogi, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Dane zostały poprawnie zaimportowane."});
    EXPECT_EQ(vynValue(&import.wejscie, "PI_FK_DEW"), dew);
    EXPECT_EQ(vynValue(&import.wejscie, "PI_UZT_ID"), AppData->Val(1, "ID"));
    EXPECT_TRUE(listy.empty());
    // Rows pending: no dialog; the failed matching opens the list for the document.
    wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR_IMPORT (ID, UZT_ID, SESJA) VALUES (%1, %2, %3)")
                .arg(nastepny("G_PBFIMP_ID"), AppData->Val(1, "ID"), QString::number(AppData->Val(8, "ID").toInt())));
    komunikaty.clear();
    import.wynik = 0;
    EXPECT_EQ(pbf().Operacja(LogPbf::sImportujProdukty, &params, nullptr, 0, nullptr), 1);
    EXPECT_EQ(dialogi, 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie udało się poprawnie dopasować importowanych danych."});
    ASSERT_EQ(listy.size(), 1u);
    EXPECT_FALSE(listy[0].wybierz);
    for (const auto &[k, v] : TAppMapa{{"_@CANCEL_BUTTON_CAPTION", "Zamknij"},
                                       {"_@CANCEL_BUTTON_IMG", "1"},
                                       {"_@DISABLE_EDITING", "1"},
                                       {"_FK_DEW", dew}})
        EXPECT_EQ(vynValue(&listy[0].params, k), v) << k.toStdString();
    pbf().Operacja(LogPbf::sUsunZaimportowaneProdukty, nullptr, nullptr, 0, nullptr);
}

}   // namespace
