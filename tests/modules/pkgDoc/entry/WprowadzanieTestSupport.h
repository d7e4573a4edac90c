// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering and editing documents on the test program's database: the calls of the document
// procedures read from the program's trace (the real procedures answering), and the windows of
// other modules (line lists, kinds list, packing list, dialogs, the header form) replaced by
// stand-ins that record what they were given and answer as the test says.

#include "LogBezPraw.h"
#include "ZatwierdzonySql.h"
#include "DewTestSupport.h"

#include "AppIFZastepca.h"
#include "uAppDM.h"
#include "uAppDebug.h"
#include "ufrAppDbg.h"
#include "uAppInterface.h"
#include "uTarvoIF.h"
#include "uvynStoredProc.h"

#include <QTemporaryFile>
#include <deque>
#include <functional>
#include <stdexcept>

namespace wpr_test {

using namespace dew_test;

// The document procedures' calls the program makes, read from its own trace: the debug service's
// SQL lines of each stored-procedure call (name and inputs), sent to the debug output and caught
// here, for the life of the object. A call whose work is rolled back stays on record; the real
// procedures answer. With the trace on, a frame window's caption also names its class.
class Procedury
{
public:
    Procedury()
    {
        zapis().clear();
        ini_.open();
        ini_.write("[DEBUG]\nAllowDebug=Yes\nAllowSqlDebug=Yes\nAllowOutputDebugString=Yes\n");
        ini_.flush();
        const TAppDebug::TMapa sciezki{{QStringLiteral("DEBUG_CONFIG_PATH"), ini_.fileName()}};
        slad_ = std::make_unique<TAppDebug>(&sciezki);
        if (slad_->Okno())
            slad_->Okno()->hide();
        poprzedniSlad_ = AppDebug;
        AppDebug = slad_.get();
        biezace() = this;
        poprzedni_ = qInstallMessageHandler(&Procedury::wiadomosc);
    }
    ~Procedury()
    {
        qInstallMessageHandler(poprzedni_);
        biezace() = nullptr;
        AppDebug = poprzedniSlad_;
    }
    Procedury(const Procedury &) = delete;
    Procedury &operator=(const Procedury &) = delete;

    // The calls of the document procedures in order: the identifier, for the edit's end with " 1" or
    // " 0"; or of the procedures named.
    static QStringList wywolania(const QStringList &nazwy = {})
    {
        QStringList lista;
        for (const Wywolanie &w : zapis())
            if (nazwy.isEmpty() ? sledzona(w.nazwa) : nazwy.contains(w.nazwa))
                lista << (w.nazwa == QLatin1String("SPI_P_DEW_EDYCJA_ZAKONCZ")
                              ? w.nazwa + u' ' + wartosc(w.wejscia, QStringLiteral("PI_ZATWIERDZENIE"))
                              : w.nazwa);
        return lista;
    }
    static void wyczysc() { zapis().clear(); }
    // The inputs of each call of the procedure, in order ("NAME=value;..." in the procedure's order).
    static QStringList wejscia(const QString &nazwa)
    {
        QStringList lista;
        for (const Wywolanie &w : zapis()) {
            if (w.nazwa != nazwa)
                continue;
            QString tekst;
            for (const QString &klucz : kolejnosc(nazwa, w.wejscia))
                tekst += klucz + u'=' + wartosc(w.wejscia, klucz) + u';';
            lista << tekst;
        }
        return lista;
    }

private:
    struct Wywolanie
    {
        QString nazwa;   // the program's identifier: "SPI_" and the procedure's name
        std::map<QString, QString> wejscia;
        bool czekaNaWejscia = false;
    };

    static bool sledzona(const QString &nazwa)
    {
        static const QStringList sledzone{"SPI_P_DEW_0TO1",
                                          "SPI_P_DEW_USUN",
                                          "SPI_P_DEW_EDYTUJ",
                                          "SPI_P_DEW_EDYCJA_ZAKONCZ",
                                          "SPI_P_DEW_1TO2",
                                          "SPI_P_DEW_OPAKOWANIA_INFO",
                                          "SPI_P_DEW_WKA_Z_WZ",
                                          "SPI_P_DEW_PKA_Z_PZ",
                                          "SPI_P_DEW_KOREKTA",
                                          "SPI_P_DEW_KOREKTA_Z_KONTROLI_JAKOSC",
                                          "SPI_P_DEW_KOREKTA_FAKTURA_WEW",
                                          "SPI_P_DEW_FAKTURA_ZAKUPU",
                                          "SPI_P_DPZ_USTAW_LP2",
                                          "SPI_P_DEW_DOKUMENT_WEWNETRZNY",
                                          "SPI_P_DEW_WYSTAW_KOREKTY_DO_FWZ",
                                          "SPI_P_DPW_DOKUMENT_SPRZEDAZY",
                                          "SPI_P_DEW_PARAGON_DO_FAKTURY",
                                          "SPI_P_DEW_FAK_PROFORMA"};
        return sledzone.contains(nazwa);
    }
    // The inputs as the procedure declares them; another's in the order of their names.
    static QStringList kolejnosc(const QString &nazwa, const std::map<QString, QString> &wejscia)
    {
        static const std::map<QString, QStringList> znane{
            {"SPI_P_DEW_KOREKTA", {"PI_DEW_ID", "PI_RODZAJ_KOREKTY", "PI_UZT_ID"}},
            {"SPI_P_DEW_KOREKTA_Z_KONTROLI_JAKOSC", {"PI_DEW_ID", "PI_PRT_ID", "PI_GENERUJ_CALY_ZWROT"}},
            {"SPI_P_DEW_KOREKTA_FAKTURA_WEW",
             {"PI_FWZ_ID", "PI_FWK_ID", "PI_FWN_ID", "PI_RODZAJ_KOREKTY", "PI_UZT_ID"}},
            {"SPI_P_DEW_FAKTURA_ZAKUPU", {"PI_DEW_ZRODLO", "PI_DEW_CEL", "PI_PRZYJECIE_DO_FAKTURY"}},
            {"SPI_P_DPZ_USTAW_LP2", {"PI_DEW_ID", "PI_OD_LP"}},
            {"SPI_P_DEW_DOKUMENT_WEWNETRZNY", {"PI_DEW_ID_ZRODLO"}},
            {"SPI_P_DEW_WYSTAW_KOREKTY_DO_FWZ", {"PI_FWZ_ID", "PI_FWN_ID", "PI_UZT_ID"}},
            {"SPI_P_DEW_PARAGON_DO_FAKTURY", {"PI_DEW_ID_PARAGON", "PI_KNT_ID", "PI_UZT_ID"}},
            {"SPI_P_DEW_FAK_PROFORMA", {"PI_DEW_ID_ZAM", "PI_UZT_ID"}},
            {"SPI_P_DPW_DOKUMENT_SPRZEDAZY", {"PI_DEW_ZRODLO", "PI_DEW_CEL"}},
            {"SPI_P_DEW_WKA_Z_WZ", {"PI_DEW_ID", "PI_UZT_ID"}},
            {"SPI_P_DEW_PKA_Z_PZ", {"PI_DEW_ID", "PI_UZT_ID"}},
        };
        if (const auto it = znane.find(nazwa); it != znane.end())
            return it->second;
        QStringList klucze;
        for (const auto &[klucz, w] : wejscia)
            klucze << klucz;
        return klucze;
    }
    // A value as the procedure received it: none, or the back-end's NULL, empty.
    static QString wartosc(const std::map<QString, QString> &wejscia, const QString &klucz)
    {
        const auto it = wejscia.find(klucz);
        return it == wejscia.end() || it->second == QLatin1String("_@NULL") ? QString() : it->second;
    }
    static std::vector<Wywolanie> &zapis()
    {
        static std::vector<Wywolanie> wywolania;
        return wywolania;
    }
    static Procedury *&biezace()
    {
        static Procedury *procedury = nullptr;
        return procedury;
    }
    // One line of the trace: "Name: <procedure>" opens a call, the map after "Params:" its inputs
    // ("KEY = value \r\n" each).
    static void wiadomosc(QtMsgType typ, const QMessageLogContext &kontekst, const QString &tekst)
    {
        Procedury *const p = biezace();
        if (typ != QtDebugMsg || !p) {
            if (p && p->poprzedni_)
                p->poprzedni_(typ, kontekst, tekst);
            return;
        }
        std::vector<Wywolanie> &w = zapis();
        if (tekst.startsWith(QLatin1String("Name: "))) {
            w.push_back({QStringLiteral("SPI_") + tekst.mid(6).trimmed(), {}});
        } else if (tekst == QLatin1String("Params:") && !w.empty()) {
            w.back().czekaNaWejscia = true;
        } else if (!w.empty() && w.back().czekaNaWejscia && !tekst.startsWith(u'-')) {
            w.back().czekaNaWejscia = false;
            for (const QString &linia : tekst.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
                const qsizetype rowna = linia.indexOf(QLatin1String(" = "));
                if (rowna > 0)
                    w.back().wejscia[linia.left(rowna)] = linia.mid(rowna + 3).chopped(linia.endsWith(u' ') ? 1 : 0);
            }
        }
    }

    QTemporaryFile ini_;
    std::unique_ptr<TAppDebug> slad_;
    TAppDebug *poprzedniSlad_ = nullptr;
    QtMessageHandler poprzedni_ = nullptr;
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
