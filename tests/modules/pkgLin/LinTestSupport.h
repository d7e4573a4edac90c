// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line-items plug-in on the test program's database: the application as the login leaves it and
// the plug-in loaded by the host's loader, as at start; rows written through the test's own
// connection; stand-ins, under their real numbers, for the windows of other plug-ins not built yet.

#include "AppDmTestSupport.h"
#include "PrawaGrupy.h"
#include "AppIFZastepca.h"
#include "DictionaryBuild.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uAppInterface.h"
#include "uLogPbf.h"
#include "uAppDM.h"
#include "uModuly.h"
#include "uvynView.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>
#include "Screenshots.h"

namespace lin_test {

inline bool aplikacja()
{
    static const bool zaladowany = [] {
        aplikacjaPoZalogowaniu();
        return tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgLin.so"));
    }();
    return zaladowany;
}

inline QString tekst(const QString &sql)
{
    return wartoscZBazy(sql).toString();
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << " " << sql.toStdString();
}

inline QString nastepny(const char *generator)
{
    return tekst(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A document kind of the group and a header of it (warehouse 1, contractor 1, base currency).
inline QString dokument(int grupa, int cenyZerowe = 0)
{
    const QString dkm = nastepny("G_DKM_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, KIERUNEK, FK_DKM_DGR) "
                           "VALUES (%1, 'L%1', 'L%1', 'Przyjęcie %1', %2, 1, 1)")
                .arg(dkm)
                .arg(grupa));
    const QString dew = nastepny("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, KWL_KURS, "
                           "DATA_WYSTAWIENIA, CENY_ZEROWE) VALUES (%1, 'P/%1', %2, 1, 1, 1, 1, '2026-03-01', %3)")
                .arg(dew, dkm)
                .arg(cenyZerowe));
    return dew;
}

// A product; with batches when asked.
inline QString produkt(bool partie = false)
{
    const QString id = nastepny("G_PRD_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, PARTIE_MAGAZYNOWE) VALUES (%1, 'L%1', 'Towar %1', %2)")
            .arg(id)
            .arg(partie ? 1 : 0));
    return id;
}

// A receipt line of the document: quantity in both units, price; a correction line when asked.
inline QString linia(const QString &dew, const QString &prd, const QString &ilosc, bool korekta = false)
{
    const QString id = nastepny("G_PBF_ID");
    wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_ZAKUPU, CENA_ZAKUPU_JM, KOREKTA) VALUES (%1, %2, %3, 1, 'L', %4, %4, 5, 5, %5)")
                .arg(id, dew, prd, ilosc)
                .arg(korekta ? 1 : 0));
    return id;
}

inline QString partia(const QString &pbf, const QString &prd, const QString &ilosc, const QString &max = "0")
{
    const QString id = nastepny("G_PRT_ID");
    wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_PBF, RD_FK_PRT_PRD, PRT_ILOSC, PRT_ILOSC_MAX) "
                           "VALUES (%1, 'P%1', %2, %3, %4, %5)")
                .arg(id, pbf, prd, ilosc, max));
    return id;
}

inline LogPbf &pbf()
{
    auto *log = dynamic_cast<LogPbf *>(AppIF->Logs.Val(IDX("MI_PBF")));
    if (!log)
        throw std::runtime_error("no LogPbf");
    return *log;
}

// What a stand-in list window saw: its choose flag and parameters.
struct TWywolanie
{
    bool wybierz = false;
    TAppMapa params;
};

// The edit form at MI_PBF: notes the line it was opened for and confirms (its key) or cancels.
struct FormaPodgladu
{
    explicit FormaPodgladu(bool zatwierdz)
        : zastepca(AppIF->Edits, IDX("MI_PBF"),
                   [this, zatwierdz](int, bool edycja, const QString &id, TAppMapa *, TAppMapa *w, QWidget *) {
                       otwarta = id;
                       wEdycji = edycja;
                       wartosci = w ? *w : TAppMapa();
                       // Confirmed: the line's key (any key for a line the stand-in does not save).
                       return zatwierdz ? std::max(id.toInt(), 1) : 0;
                   })
    {}
    QString otwarta;
    bool wEdycji = false;
    TAppMapa wartosci;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
};

inline constexpr vyn::dict::Column kKolumnyStanu[] = {
    {"ID", vyn::dict::tInt, true, true, "ID"},
    {"FK_MGZ", vyn::dict::tInt, false, false, "Magazyn"},
    {"KOD", vyn::dict::tText, false, false, "Kod"},
    {"NAZWA", vyn::dict::tText, false, false, "Nazwa"},
    {"KOD_KRESKOWY", vyn::dict::tText, false, false, "Kod kreskowy"},
    {"KOD_U_DOSTAWCY", vyn::dict::tText, false, false, "Kod u dostawcy"},
    {"PRODUKT_DEFINIOWALNY_SZABLON", vyn::dict::tInt, false, false, "Szablon"},
    {"PRODUKT_BAZOWY", vyn::dict::tInt, false, false, "Produkt bazowy"},
    {"RD_JM_KOD", vyn::dict::tText, false, false, "Jm"},
    {"JM_SYMBOL", vyn::dict::tText, false, false, "Jm"},
    {"ZAMAWIAC_PO", vyn::dict::tNum, false, false, "Zamawiać po"},
    {"BAZOWA_CENA_ZAKUPU", vyn::dict::tNum, false, false, "Cena zakupu"},
    {"FK_SVT", vyn::dict::tInt, false, false, "VAT"},
};

// The stock for receipt of MI_SMGPR over the database's view while the object lives.
class WidokStanu
{
public:
    WidokStanu()
    {
        m_widok = std::make_unique<TvynView>(QStringLiteral("V_SMG_PRZYJECIE"), vyn::dict::fieldMap(kKolumnyStanu),
                                             QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
        AppIF->Views.InsOvr(IDX("MI_SMGPR"), m_widok.get());
    }
    ~WidokStanu() { AppIF->Views.Del(IDX("MI_SMGPR")); }
    WidokStanu(const WidokStanu &) = delete;
    WidokStanu &operator=(const WidokStanu &) = delete;

private:
    std::unique_ptr<TvynView> m_widok;
};

// The number an editor holds (either decimal separator).
inline double liczbaZ(const vyn::widgets::EditorWidget *e)
{
    return e->value().toString().replace(u',', u'.').toDouble();
}

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one.
inline void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

class Linie : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace lin_test
