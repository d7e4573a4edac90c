// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrdPrn.h"

#include "uAppLog.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

#include <QStringList>

namespace {

// Prepares the data for printing product labels. The constructor settles the template group and
// the row filter, creates the "produkty" data set on the report, and then gives it the alias text.
// AliasyProduktow makes that text from the constant table of Pole rows, so the table and the text
// given to the data set cannot drift apart.
struct Pole
{
    const char *kolumna;
    const char *nazwa;
    bool ukryte = false;
};

// The names stored templates read: a contract, changed only by adding rows.
const Pole kProdukty[] = {
    {"ID", "ID", true},
    {"KOD", "kod"},
    {"NAZWA", "nazwa"},
    {"GRUPA", "grupa_magazynowa"},
    {"GRUPA_PRODUKCYJNA", "grupa_produkcyjna"},
    {"JM_SYMBOL", "jednostka_miary"},
    {"KOD_KRESKOWY", "kod_kreskowy"},
    {"NR_KATALOGOWY", "numer_katalogowy"},
    {"NR_HANDLOWY", "numer_handlowy"},
    {"KOD_U_DOSTAWCY", "kod_u_dostawcy"},
    {"PKWIU", "pkwiu"},
    {"KOD_CN", "kod_cn"},
    {"STAN_MIN", "stan_minimalny"},
    {"STAN_MAX", "stan_maksymalny"},
    {"BAZOWA_CENA_ZAKUPU", "bazowa_cena_zakupu"},
    {"MARZA_MINIMALNA", "marza_minimalna"},
    {"KRAJ_POCHODZENIA", "kraj_pochodzenia"},
    {"OPIS", "opis"},
    {"KNT_KOD_DOSTAWCY", "dostawca_kod"},
    {"KNT_NAZWA_DOSTAWCY", "dostawca_nazwa"},
    {"ZPR_ID", "ZPR_ID", true},
    {"ZPRPZ_NUMER_PARTII", "numer_partii"},
    {"NSR_NUMER_SERYJNY", "numer_seryjny"},
    {"ZPR_KOD", "zlecenie_produkcyjne_numer"},
    {"ZPR_NUMER_WEWNETRZNY", "zlecenie_plodukcyjne_numer_wewnetrzny"},
};

}   // namespace

TfrPrdPrn::TfrPrdPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frPrdPrn"));
    // emplace keeps a group the caller already put in Parametry; 17 goes in when the key is
    // missing.
    Parametry->emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("17"));
    // The fallback "0" means that a caller who leaves the key out gets no barcode condition.
    if (AppLog::vynValue(Parametry, QStringLiteral("WYMAGANY_KOD_KRESKOWY"), QStringLiteral("0")) == u"1")
        rdMain->Conditions.insert(
            {QStringLiteral("KOD_KRESKOWY"),
             TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QString(), QString(), false, false)});
    // A negative record number, such as -1, gives the data set nullptr in place of iqMain; 0 and
    // above pass iqMain.
    dsProdukty = new TxfrDaneRaportu(QStringLiteral("dsProdukty"), QStringLiteral("produkty"), frxReport1,
                                     IdRekordu < 0 ? nullptr : iqMain, this);
    dsProdukty->UstawAliasy(AliasyProduktow());
}

TfrPrdPrn::~TfrPrdPrn() = default;

QString TfrPrdPrn::AliasyProduktow()
{
    QStringList linie;
    // {"ID", "ID", true} becomes "-ID=ID" and {"KOD", "kod"} becomes "KOD=kod"; join puts no line
    // break after the last row.
    for (const Pole &p : kProdukty)
        linie << (p.ukryte ? QStringLiteral("-") : QString()) + QLatin1String(p.kolumna) + u'='
                + QLatin1String(p.nazwa);
    return linie.join(u'\n');
}
