// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Issue lines on the test program's database: products for sale with stock and a price, lines of a
// document, reservations, and stand-ins for the reservation logic and the issue-line edit form.

#include "LinTestSupport.h"
#include "uLogRbf.h"

namespace lin_test {

inline LogRbf &rbf()
{
    auto *log = dynamic_cast<LogRbf *>(AppIF->Logs.Val(IDX("MI_RBF")));
    if (!log)
        throw std::runtime_error("no LogRbf");
    return *log;
}

struct TTowar
{
    QString kod;
    QString kreskowy;
    int kontrolujStan = 1;
    QString stan = "10";
    QString sprzedawacPo = "1";
    QString cena = "100";   // in the default price list 1
};

// A product for sale with its stock in warehouse 1 and its price.
inline QString towarNaSprzedaz(const TTowar &t)
{
    const QString id = nastepny("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KOD_KRESKOWY, DO_SPRZEDAZY, KONTROLUJ_STAN, "
                           "SPRZEDAWAC_PO, RD_JM_SYMBOL, BAZOWA_CENA_ZAKUPU) VALUES (%1, '%2', 'Towar %1', %3, 1, %4, "
                           "%5, 'szt', 4)")
                .arg(id, t.kod, t.kreskowy.isEmpty() ? QStringLiteral("NULL") : u'\'' + t.kreskowy + u'\'')
                .arg(t.kontrolujStan)
                .arg(t.sprzedawacPo));
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, %2)")
                .arg(id, t.stan));
    wykonaj(QStringLiteral(
                "UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE FOR G_CEN_ID, "
                "1, %1, %2, %2) MATCHING (FK_CNN, FK_PRD)")
                .arg(id, t.cena));
    return id;
}

// An issue line of the document.
inline QString liniaWydania(const QString &dew, const QString &prd, const QString &ilosc, const QString &cena = "10")
{
    const QString id = nastepny("G_RBF_ID");
    wykonaj(QStringLiteral("INSERT INTO ROZCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, 'R', %4, %4, %5, 'szt', 'szt')")
                .arg(id, dew, prd, ilosc, cena));
    return id;
}

// The document's kind reserves stock; the header takes it over.
inline void rezerwujacy(const QString &dew)
{
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET DOKUMENT_REZERWUJACY = 1 WHERE ID = (SELECT FK_DKM FROM "
                           "DOKUMENTY_EWIDENCJA WHERE ID = %1)")
                .arg(dew));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_DKM_REZERWUJACY = 1 WHERE ID = %1").arg(dew));
}

inline void rezerwacja(const QString &rbf, const QString &ilosc)
{
    wykonaj(
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_RBF, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, %2)")
            .arg(rbf, ilosc));
}

// The reservation logic at MI_RZW: slots 1 (release) and 2 (the reservation list) noted; slot 2
// answers `lista`.
struct LogRezerwacji : TLog
{
    LogRezerwacji() : TLog(IDX("MI_RZW")), zastepca(AppIF->Logs, IDX("MI_RZW"), this)
    {
        for (const int slot : {1, 2})
            UstawOperacje(slot, [this, slot](TAppMapa *p, QWidget *, int, TAppMapa *) {
                wywolania.push_back({slot, p ? *p : TAppMapa()});
                return slot == 2 ? lista : 1;
            });
    }
    int lista = 1;
    std::vector<std::pair<int, TAppMapa>> wywolania;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

// The product logic at MI_PRD: operation 1 answers the sale price `cena` (noted calls), operation 4
// the stock `stan`.
struct LogProduktuWydan : TLog
{
    LogProduktuWydan() : TLog(IDX("MI_PRD")), zastepca(AppIF->Logs, IDX("MI_PRD"), this)
    {
        UstawOperacje(1, [this](TAppMapa *p, QWidget *, int, TAppMapa *wynik) {
            ceny.push_back(p ? *p : TAppMapa());
            (*wynik)[QStringLiteral("CENA")] = cena;
            return 1;
        });
        UstawOperacje(4, [this](TAppMapa *, QWidget *, int, TAppMapa *wynik) {
            (*wynik)[QStringLiteral("ILOSC")] = stan;
            return 1;
        });
    }
    QString cena = "100";
    QString stan = "0";
    std::vector<TAppMapa> ceny;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

// The issue-line edit form at MI_RBF: saves the values it is given through the logic (a new line or
// the edited one, with `zmiany` over them) and confirms, or cancels.
struct FormaWydania
{
    explicit FormaWydania(bool zatwierdz, TAppMapa zmiany = {})
        : zastepca(AppIF->Edits, IDX("MI_RBF"),
                   [this, zatwierdz, zmiany](int, bool edycja, const QString &id, TAppMapa *p, TAppMapa *w, QWidget *) {
                       ++otwarcia;
                       wartosci = w ? *w : TAppMapa();
                       parametry = p ? *p : TAppMapa();
                       if (!zatwierdz)
                           return 0;
                       TAppMapa zapis = wartosci;
                       if (!edycja) {
                           zapis.emplace("PRD_KOD", "R");
                           zapis.emplace("FK_SVT", "1");
                           zapis.emplace("ILOSC", "1");
                           zapis.emplace("CENA_WALUTA", "10");
                       }
                       for (const auto &[k, v] : zmiany)
                           zapis[k] = v;
                       QString pole;
                       return rbf().Zapisz(edycja, edycja ? id : QStringLiteral("0"), pole, &zapis, false, false);
                   })
    {}
    int otwarcia = 0;
    TAppMapa wartosci;
    TAppMapa parametry;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
};

}   // namespace lin_test
