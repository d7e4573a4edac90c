// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering and editing documents on the test program's database: the document procedures the
// operations call replaced by the recording stand-ins of sql_logika/080_entry_calls.sql (which run the
// real ones unless a test scripts an answer), and the windows of other modules (line lists, kinds
// list, packing list, dialogs, the header form) replaced by stand-ins that record what they were
// given and answer as the test says.

#include "LogBezPraw.h"
#include "ZatwierdzonySql.h"
#include "DewTestSupport.h"

#include "AppIFZastepca.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uTarvoIF.h"
#include "uvynStoredProc.h"

#include <deque>
#include <functional>
#include <stdexcept>

namespace wpr_test {

using namespace dew_test;

// The procedures under their stand-ins for the life of the object; the record and the scripted
// answers start empty.
class Procedury
{
public:
    Procedury()
    {
        wykonaj(QStringLiteral("DELETE FROM T_TST_WYWOLANIA"));
        wykonaj(QStringLiteral("DELETE FROM T_TST_ODPOWIEDZI"));
        wykonaj(QStringLiteral("DELETE FROM T_TST_WEJSCIA"));
        const std::pair<int, const char *> zastepcy[] = {
            {IDX("SPI_P_DEW_0TO1"), "P_TST_DEW_0TO1"},
            {IDX("SPI_P_DEW_USUN"), "P_TST_DEW_USUN"},
            {IDX("SPI_P_DEW_EDYTUJ"), "P_TST_DEW_EDYTUJ"},
            {IDX("SPI_P_DEW_EDYCJA_ZAKONCZ"), "P_TST_DEW_EDYCJA_ZAKONCZ"},
            {IDX("SPI_P_DEW_1TO2"), "P_TST_DEW_1TO2"},
            {IDX("SPI_P_DEW_OPAKOWANIA_INFO"), "P_TST_DEW_OPAKOWANIA_INFO"},
            {IDX("SPI_P_DEW_WKA_Z_WZ"), "P_TST_DEW_WKA_Z_WZ"},
            {IDX("SPI_P_DEW_PKA_Z_PZ"), "P_TST_DEW_PKA_Z_PZ"},
            // corrections, purchase and internal invoices (sql_logika/100_correction_purchase_calls.sql)
            {IDX("SPI_P_DEW_KOREKTA"), "P_TST_DEW_KOREKTA"},
            {IDX("SPI_P_DEW_KOREKTA_Z_KONTROLI_JAKOSC"), "P_TST_DEW_KOREKTA_Z_KONTROLI"},
            {IDX("SPI_P_DEW_KOREKTA_FAKTURA_WEW"), "P_TST_DEW_KOREKTA_FAKTURA_WEW"},
            {IDX("SPI_P_DEW_FAKTURA_ZAKUPU"), "P_TST_DEW_FAKTURA_ZAKUPU"},
            {IDX("SPI_P_DPZ_USTAW_LP2"), "P_TST_DPZ_USTAW_LP2"},
            {IDX("SPI_P_DEW_DOKUMENT_WEWNETRZNY"), "P_TST_DEW_DOKUMENT_WEWNETRZNY"},
            {IDX("SPI_P_DEW_WYSTAW_KOREKTY_DO_FWZ"), "P_TST_DEW_WYSTAW_KOREKTY_DO_FWZ"},
            // invoices of receipts, pro-forma invoices, the lines of an issue's sale (sql_logika/110_sale_calls.sql)
            {IDX("SPI_P_DPW_DOKUMENT_SPRZEDAZY"), "P_TST_DPW_DOKUMENT_SPRZEDAZY"},
            {IDX("SPI_P_DEW_PARAGON_DO_FAKTURY"), "P_TST_DEW_PARAGON_DO_FAKTURY"},
            {IDX("SPI_P_DEW_FAK_PROFORMA"), "P_TST_DEW_FAK_PROFORMA"},
        };
        for (const auto &[numer, nazwa] : zastepcy) {
            TvynStoredProc *prawdziwa = AppIF->Procs.Val(numer);
            m_poprzednie.emplace_back(numer, prawdziwa);
            m_wlasne.push_back(std::make_unique<TvynStoredProc>(QLatin1String(nazwa), prawdziwa->getParams(),
                                                                AppDM->DbE, prawdziwa->getDbT()));
            AppIF->Procs.InsOvr(numer, m_wlasne.back().get());
        }
    }
    ~Procedury()
    {
        for (const auto &[numer, prawdziwa] : m_poprzednie)
            AppIF->Procs.InsOvr(numer, prawdziwa);
    }
    Procedury(const Procedury &) = delete;
    Procedury &operator=(const Procedury &) = delete;

    // The calls in order: the identifier, for the edit's end with " 1" or " 0".
    static QStringList wywolania()
    {
        const QString lista = wartosc(QStringLiteral("SELECT LIST(T, '|') FROM (SELECT NAZWA || COALESCE(' ' || "
                                                     "IIF(NAZWA = 'SPI_P_DEW_EDYCJA_ZAKONCZ', ARG, NULL), '') AS T "
                                                     "FROM T_TST_WYWOLANIA ORDER BY ID)"))
                                  .toString();
        return lista.isEmpty() ? QStringList() : lista.split(u'|');
    }
    static void wyczysc() { wykonaj(QStringLiteral("DELETE FROM T_TST_WYWOLANIA")); }
    // The inputs of each call of the procedure recorded with them, in order ("NAME=value;...").
    static QStringList wejscia(const QString &nazwa)
    {
        const QString lista =
            wartosc(QStringLiteral("SELECT LIST(TEKST, '|') FROM (SELECT TEKST FROM T_TST_WEJSCIA WHERE NAZWA = '%1' "
                                   "ORDER BY ID)")
                        .arg(nazwa))
                .toString();
        return lista.isEmpty() ? QStringList() : lista.split(u'|');
    }
    // The procedure (for the edit's end: with " 1" or " 0") answers so without running.
    static void odpowiedz(const QString &nazwa, int wynik, int wartosc1 = 0, int wartosc2 = 0)
    {
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO T_TST_ODPOWIEDZI (NAZWA, WYNIK, WARTOSC1, WARTOSC2) VALUES "
                               "('%1', %2, %3, %4) MATCHING (NAZWA)")
                    .arg(nazwa)
                    .arg(wynik)
                    .arg(wartosc1)
                    .arg(wartosc2));
    }

private:
    std::vector<std::pair<int, TvynStoredProc *>> m_poprzednie;
    std::vector<std::unique_ptr<TvynStoredProc>> m_wlasne;
};

// A list window's stand-in: every opening recorded with its parameters; `odpowiedz` gives the
// result (0 when not set) and may do what the user would meanwhile.
struct Okno
{
    std::vector<TAppMapa> pokazane;
    std::function<int(TAppMapa &params)> odpowiedz;
};

// One opening of the header form.
struct Formularz
{
    bool edycja = false;
    QString id;
    TAppMapa params;
    TAppMapa wartosci;
    QWidget *owner = nullptr;
};

// Slot 15 of the register's logic recorded in a stand-in at MI_DEW (slot 16 runs the real one).
class Po15 : public TLog
{
public:
    Po15(LogDew *dew, std::vector<int> &wywolania) : TLog(IDX("MI_DEW"))
    {
        UstawOperacje(15, [&wywolania](TAppMapa *, QWidget *, int id, TAppMapa *) {
            wywolania.push_back(id);
            return 1;
        });
        UstawOperacje(16,
                      [dew](TAppMapa *p, QWidget *o, int id, TAppMapa *w) { return dew->Operacja(16, p, o, id, w); });
    }
};

class Wprowadzanie : public Rejestr
{
protected:
    static constexpr int kListy[] = {IDX("MI_PBF"),       IDX("MI_RBF"),    IDX("MI_PBFKOR"),
                                     IDX("MI_PBFZAKKOR"), IDX("MI_RBFKOR"), IDX("MI_RBFSPRKOR"),
                                     IDX("MI_DKM"),       IDX("MI_DPZOP"),  IDX("MI_KNT")};

    void SetUp() override
    {
        Rejestr::SetUp();
        m_dew = logika();
        m_procedury = std::make_unique<Procedury>();
        for (const int n : kListy)
            m_listy.push_back(std::make_unique<Zastepca<decltype(AppIF->ListWindows), TListWindowOpener>>(
                AppIF->ListWindows, n, [this, n](bool wybierz, int logika, int, TAppMapa *params, QWidget *) {
                    EXPECT_TRUE(wybierz);
                    EXPECT_EQ(logika, n);
                    Okno &o = okna[n];
                    TAppMapa bez = *params;
                    bez.erase(QStringLiteral("_@MAIN_INDEX"));
                    o.pokazane.push_back(bez);
                    return o.odpowiedz ? o.odpowiedz(*params) : 0;
                }));
        m_formularz = std::make_unique<Zastepca<decltype(AppIF->Edits), TEditFormOpener>>(
            AppIF->Edits, IDX("MI_DEW"),
            [this](int, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) {
                formularze.push_back({edycja, id, *params, *wartosci, owner});
                if (naFormularz)
                    return naFormularz(edycja, id, *wartosci);
                return edycja ? id.toInt() : m_dew->Zapisz(false, QStringLiteral("0"), m_pole, wartosci, true, true);
            });
        const auto dialog = [this](int n) {
            m_dialogi.push_back(std::make_unique<Zastepca<decltype(AppIF->Dialogs), TDialogOpener>>(
                AppIF->Dialogs, n, [this, n](TAppMapa *wartosci, TAppMapa *params, QWidget *) {
                    dialogi[n].push_back(*wartosci);
                    parametryDialogow[n].push_back(*params);
                    const auto odp = odpowiedziDialogow.find(n);
                    if (odp == odpowiedziDialogow.end() || !odp->second)
                        return 0;
                    for (const auto &[k, v] : *odp->second)
                        (*wartosci)[k] = v;
                    return 1;
                }));
        };
        for (const int n : {IDX("DI_DEW_ZATWIERDZ"), IDX("DI_SZBSPR"), IDX("DI_KLJNUMER"), IDX("DI_KNT_FILTR")})
            dialog(n);
        // The approval dialog confirms unless a test says otherwise.
        odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")] =
            TAppMapa{{QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10")},
                     {QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-10")}};
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        // The procedures' refusals shown with the program's message table.
        IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                        &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    }
    void TearDown() override
    {
        m_dialogi.clear();
        m_formularz.reset();
        m_listy.clear();
        m_procedury.reset();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    }

    LogDew *dew() const { return m_dew; }
    // The registered header form instead of its stand-in.
    void prawdziwyFormularz() { m_formularz.reset(); }
    static QStringList wywolania() { return Procedury::wywolania(); }

    // A product for the test lines.
    static int produkt()
    {
        static int id = 0;
        if (!id) {
            id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
            wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'WPR%1')").arg(id));
        }
        return id;
    }
    // A line of the document, written as the line list writes it.
    static void pozycja(int dokument, const QString &ilosc = QStringLiteral("1"))
    {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'WPR', %3, %3, "
                               "10, 5)")
                    .arg(dokument)
                    .arg(produkt())
                    .arg(ilosc));
    }
    // The line window writes two lines for the document of _@FK_VALUE and closes with `przycisk`.
    static std::function<int(TAppMapa &)> dwiePozycje(int przycisk)
    {
        return [przycisk](TAppMapa &params) {
            const int dokument = params[QStringLiteral("_@FK_VALUE")].toInt();
            pozycja(dokument);
            pozycja(dokument, QStringLiteral("2"));
            return przycisk;
        };
    }
    static QString pole(int id, const char *kolumna)
    {
        return wartosc(QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2")
                           .arg(QLatin1String(kolumna))
                           .arg(id))
            .toString();
    }
    static int ilePozycji(int id)
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(id));
    }
    static int istnieje(int id)
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(id));
    }
    // A header of a new kind (KIERUNEK, GRUPA and further kind columns) with the status.
    int dokument(int grupa, int kierunek, int status, const QStringList &rodzaju = {}, const QStringList &naglowka = {})
    {
        QStringList kolumny = rodzaju;
        kolumny << QStringLiteral("KIERUNEK = %1").arg(kierunek) << QStringLiteral("GRUPA = %1").arg(grupa);
        return dokumentRodzaju(nowyRodzaj(kolumny), status, naglowka);
    }
    int dokumentRodzaju(const QString &rodzaj, int status, const QStringList &naglowka = {})
    {
        TAppMapa w = naglowek(rodzaj);
        w[QStringLiteral("STATUS")] = QString::number(status);
        // The fixture's own document, whatever the rights of the user the test is about.
        const vyn::test::PrawaNaCzas prawa(vyn::test::PrawaLogiki());
        const int id = m_dew->Zapisz(false, QStringLiteral("0"), m_pole, &w, false, true);
        EXPECT_GT(id, 0);
        if (!naglowka.isEmpty())
            wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET %1 WHERE ID = %2")
                        .arg(naglowka.join(QStringLiteral(", ")))
                        .arg(id));
        return id;
    }

    // A link of the kind from document `dew` to `powiazany`.
    static void powiaz(int dew, int powiazany, int rodzaj)
    {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
                    .arg(dew)
                    .arg(powiazany)
                    .arg(rodzaj));
    }
    // The rows of the table.
    static int wszystkie(const char *tabela)
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)));
    }

    int dodaj(TAppMapa &params, TAppMapa &wartosci, QWidget *owner = nullptr)
    {
        return m_dew->Dodaj(&params, &wartosci, owner);
    }
    int edytuj(int id, TAppMapa &params, QWidget *owner = nullptr)
    {
        TAppMapa wartosci;
        return m_dew->Edytuj(id, &params, &wartosci, owner);
    }

    std::map<int, Okno> okna;
    std::vector<Formularz> formularze;
    std::function<int(bool edycja, const QString &id, TAppMapa &wartosci)> naFormularz;
    std::map<int, std::vector<TAppMapa>> dialogi;
    std::map<int, std::vector<TAppMapa>> parametryDialogow;
    std::map<int, std::optional<TAppMapa>> odpowiedziDialogow;   // confirmed with these values, or cancelled

private:
    LogDew *m_dew = nullptr;
    QString m_pole;
    std::unique_ptr<Procedury> m_procedury;
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->ListWindows), TListWindowOpener>>> m_listy;
    std::unique_ptr<Zastepca<decltype(AppIF->Edits), TEditFormOpener>> m_formularz;
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->Dialogs), TDialogOpener>>> m_dialogi;
};

}   // namespace wpr_test
