// SPDX-License-Identifier: GPL-3.0-or-later
// The repair log: the edit form's defaults, pickers and save, the database keys that refuse a repair
// with no object, employee or firm, and the list, on the test program's database; choosers scripted.

#include "LogikaTestSupport.h"
#include "Convert.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "ufrNprEdc.h"
#include "uxfmListaZalezna.h"

#include <QDir>
#include <QLabel>
#include <QToolButton>
#include "Screenshots.h"

namespace {

using namespace logika_test;

const QString kNieaktywny = QStringLiteral("Nie można przydzielić nieaktywnego pracownika.");

TfrNprEdc *forma(QWidget *okno)
{
    auto *f = qobject_cast<TfrNprEdc *>(okno);
    EXPECT_NE(f, nullptr);
    return f;
}

QString pole(QWidget *okno, const char *kolumna)
{
    TfrNprEdc *f = forma(okno);
    return f ? f->Kontrolki->GetValueFromControl(QLatin1String(kolumna)) : QString();
}

// With TARVO_SCREENSHOTS naming a folder, the window's picture is written there.
void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

QString systemowy(const char *rekord)
{
    return QString::number(AppLog::System(QLatin1String(rekord)));
}

class Naprawy : public Logika
{
protected:
    // The unspecified employee and contractor as the login reads them.
    static void SetUpTestSuite()
    {
        Logika::SetUpTestSuite();
        for (const char *rekord : {"PRC_NIEOKRESLONY", "KNT_NIEOKRESLONY"})
            AppData->Systemowe()[QLatin1String(rekord)] =
                wartosc(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE ROWS 1").arg(QLatin1String(rekord))).toString();
    }

    // Whether the messages shown name the refusing key of the database.
    // The database's refusal of a key that names no row, told in Polish by the table the key points to.
    static bool odmowaKlucza(const QStringList &komunikaty, const char *tabela)
    {
        return komunikaty.contains(
            QStringLiteral("Nie można zapisać rekordu, ponieważ wartość pola „%1” nie wskazuje istniejącego rekordu.")
                .arg(QLatin1String(tabela)));
    }

    void SetUp() override
    {
        Logika::SetUp();
        zarejestrujOkno(IDX("MI_KNT"));
    }

    static int naprawy() { return ile(QStringLiteral("SELECT COUNT(*) FROM NAPRAWY")); }
};

// A new repair opens at today's date and the current time in every moment, with the unspecified
// employee twice, the unspecified contractor and cost 0; confirmed without an object it is refused
// by the database (its message shown) and nothing is written; with an object it is saved, the
// cost in currency and the status (never sent) 0.
TEST_F(Naprawy, NowaNaprawaDomyslneOdmowaIZapis)
{
    const int msz = obiekt(QStringLiteral("NPR-1"));
    const int przed = naprawy();
    const QString dzis = vyn::rtl::DateToStr(QDate::currentDate());
    driver.then([&](QWidget *w) {
        EXPECT_EQ(forma(w)->stxTytul->text(), u" · NOWA NAPRAWA · ");
        for (const char *data : {"DATA_NAPRAWY", "DATA_USZKODZENIA", "DATA_ZGLOSZENIA", "DATA_PRZYJECIA", "DATA_GWAR"})
            EXPECT_EQ(pole(w, data), dzis) << data;
        for (const char *godzina :
             {"GODZINA_NAPRAWY", "GODZINA_USZKODZENIA", "GODZINA_ZGLOSZENIA", "GODZINA_PRZYJECIA"}) {
            QTime czas;
            ASSERT_TRUE(vyn::rtl::TryStrToTime(pole(w, godzina), czas)) << pole(w, godzina).toStdString();
            EXPECT_LE(std::abs(czas.secsTo(QTime::currentTime())), 120) << godzina;
        }
        EXPECT_EQ(pole(w, "FK_PRC_ZGLASZAJACY"), systemowy("PRC_NIEOKRESLONY"));
        EXPECT_EQ(pole(w, "FK_PRC_PRZYJMUJACY"), systemowy("PRC_NIEOKRESLONY"));
        EXPECT_EQ(pole(w, "FK_KNT"), systemowy("KNT_NIEOKRESLONY"));
        EXPECT_EQ(pole(w, "FK_MSZ"), u"0");
        EXPECT_EQ(vyn::rtl::StrToFloatDef(pole(w, "KOSZT_NAPR"), -1), 0.0);
        TxfrEdycja::TMapa wartosci;
        forma(w)->WczytajWartosci(&wartosci);
        EXPECT_EQ(wartosci.count(QStringLiteral("KOSZT_WALUTA")) + wartosci.count(QStringLiteral("STATUS")), 0u);
        EXPECT_EQ(wartosci.size(), 18u);
        zrzut(w, "naprawa_nowa.png");
    });
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([&](QWidget *w) {
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(odmowaKlucza(komunikaty.texts(), "maszyny")) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_EQ(naprawy(), przed);
        wybierz(IDX("MI_MSZ"), {msz, {}});
        forma(w)->Wybierz(QStringLiteral("FK_MSZ"), 0);
    });
    driver.then(wpisz(QStringLiteral("edNr_Fakt_Napr"), QStringLiteral("FV/7/2026")));
    driver.then(wpisz(QStringLiteral("mePrzycz_Napr"), QStringLiteral("Pęknięty wałek")));
    driver.press(QStringLiteral("btZatwierdz"));
    driver.then([](QWidget *) { ADD_FAILURE() << "the repair was not saved"; }).press(QStringLiteral("btAnuluj"));
    const int id = logika(IDX("MI_NPR")).Dodaj(nullptr, nullptr, nullptr);
    EXPECT_EQ(driver.pending(), 2);
    driver.clear();
    ASSERT_GT(id, 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT GEN_ID(G_NPR_ID, 0) FROM RDB$DATABASE")),
              id);   // the refused insert left a gap
    const QString wiersz = QStringLiteral("SELECT %1 FROM NAPRAWY WHERE ID = %2");
    const std::pair<const char *, QString> zapisane[] = {
        {"FK_MSZ", QString::number(msz)},
        {"FK_KNT", systemowy("KNT_NIEOKRESLONY")},
        {"FK_PRC_ZGLASZAJACY", systemowy("PRC_NIEOKRESLONY")},
        {"FK_PRC_PRZYJMUJACY", systemowy("PRC_NIEOKRESLONY")},
        {"CAST(KOSZT_NAPR AS INTEGER)", QStringLiteral("0")},
        {"CAST(KOSZT_WALUTA AS INTEGER)", QStringLiteral("0")},
        {"STATUS", QStringLiteral("0")},
        {"NR_FAKT_NAPR", QStringLiteral("FV/7/2026")},
        {"PRZYCZ_NAPR", QStringLiteral("Pęknięty wałek")},
        {"IIF(DATA_NAPRAWY = CURRENT_DATE AND DATA_PRZYJECIA = CURRENT_DATE, 1, 0)", QStringLiteral("1")},
        {"IIF(GODZINA_USZKODZENIA IS NULL, 0, 1)", QStringLiteral("1")},
    };
    for (const auto &[kolumna, oczekiwana] : zapisane)
        EXPECT_EQ(wartosc(wiersz.arg(QLatin1String(kolumna)).arg(id)).toString(), oczekiwana) << kolumna;

    driver.then([&](QWidget *w) {
        EXPECT_EQ(forma(w)->stxTytul->text(), u" · EDYCJA NAPRAWY · ");
        EXPECT_EQ(pole(w, "FK_MSZ"), QString::number(msz));
        EXPECT_EQ(pole(w, "NR_FAKT_NAPR"), u"FV/7/2026");
        zrzut(w, "naprawa_edycja.png");
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(logika(IDX("MI_NPR")).Edytuj(id, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
}

// The pickers: each opens its list without details (employees: active ones only); a cancelled
// choice or an inactive employee leaves the picker as it was.
TEST_F(Naprawy, Wybory)
{
    const int msz = obiekt(QStringLiteral("NPR-WYB"));
    const int aktywny = pracownik(QStringLiteral("NPR-AKT"));
    const int nieaktywny = pracownik(QStringLiteral("NPR-NAKT"), true);
    const QString prc = systemowy("PRC_NIEOKRESLONY");
    const struct
    {
        const char *pole;
        int identyfikator;
        int wybor;   // 0: cancelled
        QString po;
        QStringList komunikaty;
    } przypadki[] = {
        {"FK_PRC_PRZYJMUJACY", IDX("MI_PRC"), nieaktywny, prc, {kNieaktywny}},
        {"FK_PRC_PRZYJMUJACY", IDX("MI_PRC"), aktywny, QString::number(aktywny), {}},
        {"FK_PRC_ZGLASZAJACY", IDX("MI_PRC"), nieaktywny, prc, {kNieaktywny}},
        {"FK_PRC_ZGLASZAJACY", IDX("MI_PRC"), 0, prc, {}},
        {"FK_KNT", IDX("MI_KNT"), 0, systemowy("KNT_NIEOKRESLONY"), {}},
        {"FK_MSZ", IDX("MI_MSZ"), msz, QString::number(msz), {}},
    };
    driver.then([&](QWidget *w) {
        for (const auto &p : przypadki) {
            SCOPED_TRACE(p.pole);
            komunikaty.clear();
            if (p.wybor)
                wybierz(p.identyfikator, {p.wybor, {}});
            forma(w)->Wybierz(QLatin1String(p.pole), 0);
            EXPECT_EQ(pole(w, p.pole), p.po);
            EXPECT_EQ(komunikaty.texts(), p.komunikaty);
            const TAppMapa params = ostatnieParametry(p.identyfikator);
            EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("_@NO_DETAILS")), u"1");
            EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("TYLKO_AKTYWNI")),
                      p.identyfikator == IDX("MI_PRC") ? u"1" : u"");
        }
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(logika(IDX("MI_NPR")).Dodaj(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
}

// A repair naming no object, employee or firm (the pickers' "0") is refused by the database, whose
// message names the key, and nothing is written.
TEST_F(Naprawy, BazaOdrzucaNaprawyBezPowiazan)
{
    const int msz = obiekt(QStringLiteral("NPR-FK"));
    const QString prc = systemowy("PRC_NIEOKRESLONY");
    const QString knt = systemowy("KNT_NIEOKRESLONY");
    const int przed = naprawy();
    // The column given 0 (none for the last case): the database refuses the key.
    const struct
    {
        const char *kolumna;
        const char *tabela;
    } przypadki[] = {{"FK_MSZ", "maszyny"},
                     {"FK_PRC_ZGLASZAJACY", "pracownicy"},
                     {"FK_PRC_PRZYJMUJACY", "pracownicy"},
                     {"FK_KNT", "kontrahenci"},
                     {"", ""}};
    for (const auto &[zero, tabela] : przypadki) {
        SCOPED_TRACE(zero);
        komunikaty.clear();
        TAppMapa wiersz{{"FK_MSZ", QString::number(msz)},
                        {"FK_PRC_ZGLASZAJACY", prc},
                        {"FK_PRC_PRZYJMUJACY", prc},
                        {"FK_KNT", knt},
                        {"KOSZT_NAPR", "0"}};
        if (*zero)
            wiersz[QLatin1String(zero)] = QStringLiteral("0");
        QString kolumna;
        const int wynik = logika(IDX("MI_NPR")).Zapisz(false, QStringLiteral("0"), kolumna, &wiersz, true, true);
        if (*zero) {
            EXPECT_LE(wynik, 0);
            EXPECT_TRUE(odmowaKlucza(komunikaty.texts(), tabela)) << komunikaty.texts().join(u'\n').toStdString();
            EXPECT_EQ(naprawy(), przed);
        } else {
            EXPECT_GT(wynik, 0);
            EXPECT_EQ(naprawy(), przed + 1);
        }
    }
}

// The list shows the table's rows under the base's title and buttons.
TEST_F(Naprawy, Lista)
{
    const int msz = obiekt(QStringLiteral("NPR-LST"));
    wykonaj(
        QStringLiteral("INSERT INTO NAPRAWY (ID, FK_MSZ, FK_KNT, FK_PRC_ZGLASZAJACY, FK_PRC_PRZYJMUJACY, NR_FAKT_NAPR) "
                       "VALUES (NEXT VALUE FOR G_NPR_ID, %1, 1, 1, 1, 'FV-LISTA')")
            .arg(msz));
    QWidget okno;
    TAppMapa params{{"_@FK_FIELD", "FK_MSZ"}, {"_@FK_VALUE", QString::number(msz)}};
    auto *lista =
        qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(IDX("MI_NPR"), IDX("MI_NPR"), IDX("MI_NPR"), &params, &okno));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->objectName(), u"fmNprLst");
    ASSERT_EQ(lista->tvMain->rowCount(), 1);
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("tvMainNR_FAKT_NAPR")).toString(), u"FV-LISTA");
    for (const QToolButton *b : {lista->sbDodaj, lista->sbEdytuj, lista->sbKlonuj, lista->sbUsun})
        EXPECT_FALSE(b->isHidden());
    delete lista;
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

}   // namespace
