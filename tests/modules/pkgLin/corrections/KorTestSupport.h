// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Receipt-side corrections as the program makes them: an approved receipt (PZ) of a stock-kept
// product with its batches, its correction made by the correction procedure and opened for editing,
// so that its buffer rows are the ones the user edits. Procedures run through their records on the
// program's main connection; rows are read back through the test's own connection.

#include "LinTestSupport.h"
#include "uAppLog.h"
#include "uLogPbfKor.h"

#include <string>
#include <vector>

namespace lin_test {

// The procedure run through its record as the program runs it; its PO_WYNIK.
inline int procedura(const char *nazwa, TAppMapa in, TAppMapa *out = nullptr)
{
    const std::string rekord = std::string("SPI_") + nazwa;
    const vyn::ident::Identifier *id = vyn::ident::find(rekord);
    EXPECT_NE(id, nullptr) << rekord;
    return id ? AppLog::SPExecute(id->number, &in, out) : -1;
}

inline int zatwierdz(const QString &dew)
{
    return procedura("P_DEW_1TO2", {{"PI_DEW_ID", dew}, {"PI_DATA_ZATWIERDZENIA", "_@NULL"}});
}

// A numbered draft of the kind (by code) in warehouse 1 for contractor 1; its key.
inline QString szkic(const char *kod)
{
    const QString r =
        tekst(QStringLiteral("EXECUTE BLOCK RETURNS (R VARCHAR(30)) AS DECLARE W INTEGER; DECLARE D INTEGER; BEGIN "
                             "EXECUTE PROCEDURE P_DEW_UTWORZ((SELECT ID FROM DOKUMENTY WHERE KOD = '%1'), 1, 1, "
                             "CURRENT_DATE, 0, NULL) RETURNING_VALUES :W, :D; R = W || '|' || D; SUSPEND; END")
                  .arg(QLatin1String(kod)));
    EXPECT_TRUE(r.startsWith(QLatin1String("1|"))) << kod << " " << r.toStdString();
    return r.section(QLatin1Char('|'), 1);
}

// An approved receipt: a stock-kept product with batches, one line of `ilosc` at 5.00 net and VAT
// rate 1 (23 %), received in batches of the given quantities (B1, B2, ... in key order).
struct Przyjecie
{
    explicit Przyjecie(const char *ilosc = "10", std::vector<const char *> partie = {"6", "4"})
    {
        prd = nastepny("G_PRD_ID");
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, PARTIE_MAGAZYNOWE, KONTROLUJ_STAN) "
                               "VALUES (%1, 'K%1', 'Zwracany %1', 1, 1)")
                    .arg(prd));
        pz = szkic("PZ");
        dpz = nastepny("G_DPZ_ID");
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) VALUES (%1, %2, %3, 1, 'K', %4, %4, 5, 5)")
                    .arg(dpz, pz, prd, QLatin1String(ilosc)));
        int n = 0;
        for (const char *p : partie) {
            const QString id = nastepny("G_PRT_ID");
            wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_DPZ, RD_FK_PRT_PRD, PRT_ILOSC) "
                                   "VALUES (%1, 'B%2-%1', %3, %4, %5)")
                        .arg(id)
                        .arg(++n)
                        .arg(dpz, prd, QLatin1String(p)));
            this->partie.push_back(id);
        }
        EXPECT_EQ(zatwierdz(pz), 1);
    }
    QString prd, pz, dpz;
    std::vector<QString> partie;
};

// A correction of the kind (1 return, 2 price or discount, 3 VAT rate) of the document, opened for
// editing: its key; `wiersz` the buffer row of the corrected line.
inline QString korekta(const QString &dew, const char *rodzaj, const QString &dpz, QString &wiersz)
{
    const int k = procedura("P_DEW_KOREKTA", {{"PI_DEW_ID", dew}, {"PI_RODZAJ_KOREKTY", rodzaj}, {"PI_UZT_ID", "1"}});
    EXPECT_GT(k, 0) << rodzaj;
    const QString dew_k = QString::number(k);
    EXPECT_EQ(procedura("P_DEW_EDYTUJ", {{"PI_DEW_ID", dew_k}}), 1);
    wiersz = tekst(QStringLiteral("SELECT ID FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1 AND FK_DPZ_ = %2").arg(dew_k, dpz));
    EXPECT_FALSE(wiersz.isEmpty());
    return dew_k;
}

// The edit closed with its rows written back (the lines window's confirmation).
inline int zapiszEdycje(const QString &dew)
{
    return procedura("P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", dew}, {"PI_ZATWIERDZENIE", "1"}});
}

inline LogPbfKor &zwroty()
{
    auto *log = dynamic_cast<LogPbfKor *>(AppIF->Logs.Val(IDX("MI_PBFKOR")));
    if (!log)
        throw std::runtime_error("no LogPbfKor");
    return *log;
}

// "ILOSC/ILOSC_JM" of the buffer row, as the second connection reads it.
inline QString iloscWiersza(const QString &pbf)
{
    return tekst(QStringLiteral("SELECT CAST(ILOSC AS NUMERIC(18,2)) || '/' || CAST(ILOSC_JM AS NUMERIC(18,2)) "
                                "FROM PRZYCHODY_BUFOR WHERE ID = %1")
                     .arg(pbf));
}

}   // namespace lin_test
