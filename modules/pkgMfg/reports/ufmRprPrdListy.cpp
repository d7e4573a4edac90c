// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRprPrdListy.h"

#include "GridControl.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uMfgListy.h"
#include "uvynRefreshData.h"

#include <span>

// What a report list is made of: its component name, grid, grouping and date column.
struct TfmRprPrdLst::TOpis
{
    const char *obiekt;
    std::span<const TKolumnaListy> kolumny;
    const char *agregaty;     // SelectAggs, null: none
    const char *grupowanie;   // GroupBy, null: none
    const char *kluczeGrup;   // GroupKeys, null: the plain grouping
    const char *nazwyGrup;    // GroupNames
    const char *data;         // the column the period bounds
    bool korekta;             // the consumption rows whose used quantity departs from the recipe's
};

namespace {

// The report form sends this command as its own literal in sbGenerujClick. The two texts must stay
// equal: ExecCmd answers 1 to an unknown command as well, so a mismatch would pass unnoticed and
// the lists would keep their old bounds.
const QString kZmienDate = QStringLiteral("ZMIEN_DATE");

// Shared by kPrdBaz and kPrd, so both must yield the names KOD, OPIS and ZPRPZ. ZPRPZ is the alias
// of their COUNT, not a raw value. The values in a row follow the order zbuduj hands them on:
// field, width, visible, selectable, editor, format.
const TKolumnaListy kProdukty[] = {
    {"ID", 60, false, false}, {"KOD", 120}, {"OPIS", 300}, {"ZPRPZ", 80, true, true, "cxerIloscCalkowita"}};
const TKolumnaListy kPracownicy[] = {{"ID", 60, false, false},
                                     {"PRC_KOD", 100},
                                     {"PRC_NAZWISKO", 150},
                                     {"PRC_IMIE", 120},
                                     {"KOSZT", 100, true, true, "cxerKwota"},
                                     {"CZAS", 100}};
// The names must match the aliases in kSrw's aggregates and the columns of its grouping.
// ILOSC_ZMIANA is a percentage there, while the other ILOSC_ columns are sums.
const TKolumnaListy kSurowce[] = {{"FK_PRD", 60, false, false},
                                  {"PRD_KOD", 120},
                                  {"PRD_NAZWA", 200},
                                  {"JM_SYMBOL", 50},
                                  {"GPRUZ_KOD", 100},
                                  {"KPR_KOD", 100},
                                  {"ILOSC_ZUZYTA", 90, true, true, "cxerIlosc"},
                                  {"ILOSC_RECEPTURA", 90, true, true, "cxerIlosc"},
                                  {"ILOSC_ROZNICA", 90, true, true, "cxerIlosc"},
                                  {"ILOSC_ZMIANA", 90},
                                  {"WARTOSC_SUROWCA", 100, true, true, "cxerKwota"}};
// These rows are read without aggregates, so each name is a column of the data itself, not an
// alias made in a description.
const TKolumnaListy kKorekta[] = {{"ID", 60},
                                  {"PRD_KOD", 120},
                                  {"PRD_NAZWA", 200},
                                  {"JM", 50},
                                  {"GPRUZ_KOD", 100},
                                  {"PRC_KOD", 100},
                                  {"PRC_IMIE", 120},
                                  {"PRC_NAZWISKO", 150},
                                  {"GPD_KOD", 100},
                                  {"EPR_KOD", 100},
                                  {"ZSR_ILOSC_ZUZYTA", 90, true, true, "cxerIlosc"},
                                  {"ZSR_ILOSC_RECEPTURA", 90, true, true, "cxerIlosc"},
                                  {"ILOSC_ROZNICA", 90, true, true, "cxerIlosc"},
                                  {"ILOSC_ZMIANA", 90},
                                  {"WARTOSC_SUROWCA", 100, true, true, "cxerKwota"}};

// Per product the texts are read after the grouping by the key: GROUP BY ID alone, never by the
// description of 1,000 characters.
const TfmRprPrdLst::TOpis kPrdBaz{
    "fmRprPrdPrdBazLst", kProdukty, "COUNT( ZPRPZ ) AS ZPRPZ", "ID, KOD, OPIS", "ID", "PRODUKTY", "DATA", false};
// The nested SELECT renames NAZWA to OPIS, so the columns and the grouping of kPrdBaz serve here
// unchanged while the OPIS column shows the product's name.
const TfmRprPrdLst::TOpis kPrd{"fmRprPrdPrdLst", kProdukty, "COUNT(ZPRPZ) AS ZPRPZ",
                               "ID, KOD, OPIS",  "ID",      "(SELECT ID, KOD, NAZWA AS OPIS FROM PRODUKTY)",
                               "DATA",           false};
// Without GroupKeys the grouping runs over all four listed columns, and the name texts are part of
// it. Each of them has to stay in GroupBy as long as kPracownicy shows it.
const TfmRprPrdLst::TOpis kPrc{"fmRprPrdPrcLst",
                               kPracownicy,
                               "SUM(KOSZT) AS KOSZT, SUM(CZAS) AS CZAS",
                               "ID, PRC_KOD, PRC_NAZWISKO, PRC_IMIE",
                               nullptr,
                               nullptr,
                               "DATA",
                               false};
// ILOSC_ZMIANA is the departure from the recipe in percent: 12 used against 10 gives (12 - 10) /
// 10 * 100 = 20, and 8 used gives -20. A recipe sum of 0 or null gives 0 whatever was used, which
// keeps the division from failing. The ratio is built from the sums, not averaged over rows.
// GPRUZ_KOD and KPR_KOD belong to the grouping, so one material takes several rows when they
// differ.
const TfmRprPrdLst::TOpis kSrw{
    "fmRprPrdSrwLst",
    kSurowce,
    "COALESCE( SUM( ILOSC_RECEPTURA ), 0 ) AS ILOSC_RECEPTURA, COALESCE( SUM( ILOSC_ZUZYTA ), 0 ) AS ILOSC_ZUZYTA, "
    "COALESCE( SUM( ILOSC_ROZNICA ), 0 ) AS ILOSC_ROZNICA, IIF( COALESCE( SUM( ILOSC_RECEPTURA ), 0 ) = 0, 0, CAST( "
    "(( COALESCE( SUM( ILOSC_ZUZYTA ), 0 ) - COALESCE( SUM( ILOSC_RECEPTURA ), 0 ) ) / COALESCE( SUM( "
    "ILOSC_RECEPTURA ), 0 ) ) * 100 AS NUMERIC( 15, 4 ) ) ) AS ILOSC_ZMIANA, COALESCE( SUM( WARTOSC_SUROWCA ), 0 ) "
    "AS WARTOSC_SUROWCA",
    "FK_PRD, PRD_KOD, PRD_NAZWA, GPRUZ_KOD, KPR_KOD, JM_SYMBOL",
    nullptr,
    nullptr,
    "ZPRPZ_DATA_ZAKONCZENIA",
    false};
// No aggregates and no grouping: each consumption row stands by itself. The closing true switches
// three things: the quantity condition in AfterCreate, the full show steps in OnShow and the data
// identifier in daneRaportu.
const TfmRprPrdLst::TOpis kZsr{"fmRprPrdZsrLst",         kKorekta, nullptr, nullptr, nullptr, nullptr,
                               "ZPRPZ_DATA_ZAKONCZENIA", true};

// Turns a null field into an empty text, which is how "none" reaches rdMain. The text is taken as
// Latin-1, so a description must not hold Polish letters in UTF-8; they would come out garbled.
QString tekstOpisu(const char *c)
{
    return c ? QString::fromLatin1(c) : QString();
}

}   // namespace

// The description is kept by reference, not copied, so it must outlive the list; the constants
// above do. m_opis is bound before zbuduj reads it.
TfmRprPrdLst::TfmRprPrdLst(const TOpis &opis, int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_opis(opis)
{
    zbuduj();
}

// The same construction from ready maps. No identifier is passed here, so daneRaportu has no part
// in it.
TfmRprPrdLst::TfmRprPrdLst(const TOpis &opis, TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_opis(opis)
{
    zbuduj();
}

TfmRprPrdLst::~TfmRprPrdLst() = default;

// Runs inside both constructors and sets up what depends on the description alone. The aggregates
// and the period wait for AfterCreate.
void TfmRprPrdLst::zbuduj()
{
    setObjectName(QLatin1String(m_opis.obiekt));
    cxgrMain->show();
    for (const TKolumnaListy &k : m_opis.kolumny)
        DodajKolumne(k.pole, k.szerokosc, k.widoczna, k.wybieralna, k.edytor, k.format);
    rdMain->GroupBy = tekstOpisu(m_opis.grupowanie);
    rdMain->GroupKeys = tekstOpisu(m_opis.kluczeGrup);
    rdMain->GroupNames = tekstOpisu(m_opis.nazwyGrup);
}

// The bounds, aggregates and correction condition are set before the base class's step, so that
// step already finds them in place.
void TfmRprPrdLst::AfterCreate()
{
    DataOd = AppLog::vynValue(Params, QStringLiteral("DATE_FROM"));
    DataDo = AppLog::vynValue(Params, QStringLiteral("DATE_TO"));
    rdMain->SelectAggs = tekstOpisu(m_opis.agregaty);
    // A numeric column's value that names a column compares the two columns.
    if (m_opis.korekta)
        mfg::WarunekListy(*this, "ZSR_ILOSC_ZUZYTA", vynSqlGlobal::woNotEqual, QStringLiteral("ZSR_ILOSC_RECEPTURA"));
    TxfmLista::AfterCreate();
}

// Both bounds are inclusive: a value equal to DataOd or DataDo passes. With only DataDo given, a
// single condition is added and the list reaches back without limit.
void TfmRprPrdLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    if (!DataOd.isEmpty())
        mfg::WarunekOdswiezenia(*this, m_opis.data, vynSqlGlobal::woGreaterOrEqual, DataOd);
    if (!DataDo.isEmpty())
        mfg::WarunekOdswiezenia(*this, m_opis.data, vynSqlGlobal::woLessOrEqual, DataDo);
}

int TfmRprPrdLst::ExecCmd(const QString &command, TAppMapa *values)
{
    if (command.isEmpty())
        return 0;
    // Both bounds are replaced before Refresh, because DodajWarunki reads them while refreshing. A
    // key absent from values clears the earlier bound instead of keeping it.
    if (command == kZmienDate) {
        DataOd = AppLog::vynValue(values, QStringLiteral("DATE_FROM"));
        DataDo = AppLog::vynValue(values, QStringLiteral("DATE_TO"));
        Refresh(0);
    }
    return 1;
}

void TfmRprPrdLst::OnShow()
{
    // The other lists call TxfmListaBazowa directly and so pass over what TxfmLista adds on
    // showing.
    if (m_opis.korekta)
        TxfmLista::OnShow();
    else
        TxfmListaBazowa::OnShow();
}

namespace {

// The correction list has no record of its own: opened under its own number it reads MI_ZSRPRC's data.
int daneRaportu(const TfmRprPrdLst::TOpis &opis, int sqlIndex)
{
    // Only the data identifier is exchanged; logIndex stays MI_RPRPRDZSR, under which the report
    // form looks the list up. A caller that already passes MI_ZSRPRC, as that form does, gets it
    // back unchanged.
    return opis.korekta && sqlIndex == IDX("MI_RPRPRDZSR") ? IDX("MI_ZSRPRC") : sqlIndex;
}

}   // namespace

// Defines both constructors and the destructor of one report class, which differs from the others
// only in its description. A new report needs a description, a class in the header and a line
// below.
#define TARVO_RAPORT(Klasa, opis)                                                                                      \
    Klasa::Klasa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)                                         \
        : TfmRprPrdLst(opis, logIndex, daneRaportu(opis, sqlIndex), params, owner)                                     \
    {}                                                                                                                 \
    Klasa::Klasa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)                                  \
        : TfmRprPrdLst(opis, std::move(params), std::move(objects), owner)                                             \
    {}                                                                                                                 \
    Klasa::~Klasa() = default;

TARVO_RAPORT(TfmRprPrdPrdBazLst, kPrdBaz)
TARVO_RAPORT(TfmRprPrdPrdLst, kPrd)
TARVO_RAPORT(TfmRprPrdPrcLst, kPrc)
TARVO_RAPORT(TfmRprPrdSrwLst, kSrw)
TARVO_RAPORT(TfmRprPrdZsrLst, kZsr)

#undef TARVO_RAPORT

#include "moc_ufmRprPrdListy.cpp"
