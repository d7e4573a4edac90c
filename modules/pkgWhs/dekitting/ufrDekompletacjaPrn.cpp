// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDekompletacjaPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "Convert.h"
#include "Report.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

#include <QDate>

namespace {

using namespace vyn::report;

// The names stored templates read: a contract, changed only by adding rows.
const char *const kDekompletacja = "-ID=ID\n"
                                   "-FK_DEW_POWIAZANY=FK_DEW_POWIAZANY\n"
                                   "KOD=rw_numer\n"
                                   "SERIA=rw_seria\n"
                                   "DATA_WYSTAWIENIA=rw_data_wystawienia\n"
                                   "DATA_EWIDENCJI=rw_data_dekompletacji\n"
                                   "UWAGI=rw_uwagi\n"
                                   "PRD_KOD=produkt_kod\n"
                                   "PRD_NAZWA=produkt_nazwa\n"
                                   "PRD_OPIS=produkt_opis\n"
                                   "ILOSC=ilosc\n"
                                   "CENA_ZAKUPU=cena_zakupu\n"
                                   "PW_KOD=pw_numer\n"
                                   "PW_SERIA=pw_seria\n"
                                   "PW_DATA_WYSTAWIENIA=pw_data_wystawienia\n"
                                   "PW_DATA_EWIDENCJI=pw_data_przyjecia\n"
                                   "PW_UWAGI=pw_uwagi\n"
                                   "MGZ_SYGNATURA=magazyn_sygnatura\n"
                                   "MGZ_KOD=magazyn_kod";
// The built-in layout reads "asortyment" and "numer_partii" from here, so those two names bind
// Uklad as well as the templates. The batch label report reads the same view but calls the batch
// number "partia_numer"; an expression copied from one report to the other finds no such column.
const char *const kSpecyfikacja = "-ID=ID\n"
                                  "PRD_KOD=asortyment\n"
                                  "PRD_NAZWA=asortyment_nazwa\n"
                                  "PRD_OPIS=asortyment_opis\n"
                                  "NUMER_PARTII=numer_partii\n"
                                  "PRT_ILOSC_PRZYJETA=ilosc\n"
                                  "CENA_ZAKUPU=cena_zakupu\n"
                                  "ODPAD=odpad";

// Fixes the two closing flags of the condition to false, so callers give just the operator and
// value. The optional last argument is needed by the master-detail condition, which passes its
// marker there.
TvynDbWhereConditions warunekDekompletacjaPrn(vynSqlGlobal::vynWhereOperators op, const QString &wartosc,
                                              const QString &drugi = QString())
{
    return TvynDbWhereConditions(op, wartosc, drugi, false, false);
}

// A date text of the parameters as the where-builder takes it; empty when it is no date.
QString dataParametru(const QString &tekst)
{
    // Only the first ten characters are looked at, so a time behind the date does no harm:
    // "2024-03-05 14:20" gives "2024-03-05". A day that does not exist, such as "2024-02-30",
    // gives an empty text, and the constructor then leaves that bound out.
    const QDate d = QDate::fromString(tekst.trimmed().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// Positions and widths are plain report units, not millimetres. Height, font and size are the
// defaults of a table row; a caller that needs others changes the returned memo, as the title in
// Uklad does.
Memo tekst(const char *nazwa, double lewo, double gora, double szerokosc, const QString &t, bool pogrubiony = false)
{
    Memo m;
    m.name = QLatin1String(nazwa);
    m.left = lewo;
    m.top = gora;
    m.width = szerokosc;
    m.height = 18;
    m.font.family = QStringLiteral("DejaVu Sans");
    m.font.size = 9;
    m.font.bold = pogrubiony;
    m.text = t;
    return m;
}

}   // namespace

TfrDekompletacjaPrn::TfrDekompletacjaPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                                         TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frDekompletacjaPrn"));
    // A template group already given by the caller is kept; "45" only fills the gap.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("45"));
    // The text goes through a number so that the condition below always has one to compare with. A
    // missing or unreadable MGZ_ID becomes 0 and the report is limited to warehouse 0, rather than
    // running without a warehouse condition.
    const QString magazyn =
        QString::number(vyn::rtl::StrToIntDef(AppLog::vynValue(Parametry, QStringLiteral("MGZ_ID")), 0));
    // Both texts are kept as they came: the conditions use the form checked by dataParametru,
    // while the report variables set further down get the caller's own text.
    const QString od = AppLog::vynValue(Parametry, QStringLiteral("DATA_OD"));
    const QString do_ = AppLog::vynValue(Parametry, QStringLiteral("DATA_DO"));

    using namespace vynSqlGlobal;
    rdMain->Conditions.insert({QStringLiteral("FK_MGZ"), warunekDekompletacjaPrn(woEqual, magazyn)});
    rdMain->Conditions.insert({QStringLiteral("STATUS"), warunekDekompletacjaPrn(woEqual, QStringLiteral("2"))});
    // The issue and its linked receipt are tested separately, so a de-kitting whose receipt has
    // another status is left out even when the issue itself qualifies.
    rdMain->Conditions.insert({QStringLiteral("PW_STATUS"), warunekDekompletacjaPrn(woEqual, QStringLiteral("2"))});
    // The period: either bound may be absent (the conditions are a multimap).
    if (!dataParametru(od).isEmpty())
        rdMain->Conditions.insert(
            {QStringLiteral("DATA_WYSTAWIENIA"), warunekDekompletacjaPrn(woGreaterOrEqual, dataParametru(od))});
    if (!dataParametru(do_).isEmpty())
        rdMain->Conditions.insert(
            {QStringLiteral("DATA_WYSTAWIENIA"), warunekDekompletacjaPrn(woLessOrEqual, dataParametru(do_))});

    dsDekompletacja = new TxfrDaneRaportu(QStringLiteral("dsDekompletacja"), QStringLiteral("dekompletacja"),
                                          frxReport1, iqMain, this);
    dsDekompletacja->UstawAliasy(AliasyDekompletacji());

    // The batches of the current document's linked receipt, requeried as the master row moves.
    m_master = std::make_unique<vyn::rtl::DataSource>(iqMain);
    iqSpecyfikacja = std::make_unique<vyn::fb::FbQuery>();
    iqSpecyfikacja->setObjectName(QStringLiteral("iqSpecyfikacja"));
    if (AppDM && AppDM->itr1)
        iqSpecyfikacja->setTransaction(*AppDM->itr1);
    // The link to iqMain supplies the value of :FK_DEW_POWIAZANY in the condition below. Without
    // it the detail query would have no master row to take that value from.
    iqSpecyfikacja->setMasterSource(m_master.get());
    rdDetail->MainQuery = iqSpecyfikacja.get();
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_PDK")) : nullptr);
    // The leading colon makes this a parameter name and not a literal, and
    // vynMasterDetailCondition marks it so. With 17 in FK_DEW_POWIAZANY of the current master row,
    // the detail holds the batches whose DEW_ID is 17.
    rdDetail->Conditions.insert(
        {QStringLiteral("DEW_ID"),
         warunekDekompletacjaPrn(woEqual, QStringLiteral(":FK_DEW_POWIAZANY"), vynMasterDetailCondition)});
    dsSpecyfikacja = new TxfrDaneRaportu(QStringLiteral("dsSpecyfikacja"), QStringLiteral("specyfikacja"), frxReport1,
                                         iqSpecyfikacja.get(), this);
    dsSpecyfikacja->UstawAliasy(AliasySpecyfikacji());
    DataSetDetail = dsSpecyfikacja;

    (*Zmienne)[QStringLiteral("DATA_OD")] = od;
    (*Zmienne)[QStringLiteral("DATA_DO")] = do_;
    // Only data sets and pages are taken from the built-in layout, and both data sets it names
    // have been created by now.
    const Design uklad = Uklad();
    frxReport1->design().dataSets = uklad.dataSets;
    frxReport1->design().pages = uklad.pages;
}

// Defined here and not in the header, which only forward-declares DataSource: unique_ptr needs the
// complete type to delete it. Members go in reverse order of declaration, so the query is
// destroyed before the m_master it points to.
TfrDekompletacjaPrn::~TfrDekompletacjaPrn() = default;

void TfrDekompletacjaPrn::BeforePreview()
{
    // The detail may have been opened while the master stood elsewhere, so it is read again before
    // the preview. If either query is closed, nothing happens.
    if (iqMain->isActive() && rdDetail->Active)
        rdDetail->DoRefresh(-1);
}

QString TfrDekompletacjaPrn::AliasyDekompletacji()
{
    return QString::fromLatin1(kDekompletacja);
}

QString TfrDekompletacjaPrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kSpecyfikacja);
}

Design TfrDekompletacjaPrn::Uklad()
{
    Design d;
    // These names must match the ones given to the two TxfrDaneRaportu objects, the dataName of
    // the bands and the prefixes in the bracketed expressions below.
    d.dataSets = {QStringLiteral("dekompletacja"), QStringLiteral("specyfikacja")};
    Page strona;
    strona.name = QStringLiteral("Strona1");
    strona.orientation = QPageLayout::Portrait;

    Band tytul;
    tytul.name = QStringLiteral("TitleBand");
    tytul.kind = BandKind::ReportTitle;
    tytul.height = 40;
    // 718 units is the full width the layout uses; the last column of the master row ends there
    // too (600 + 118).
    Memo naglowek = tekst("Tytul", 0, 0, 718, QStringLiteral("RAPORT Z DEKOMPLETACJI"), true);
    naglowek.height = 30;
    naglowek.font.size = 14;
    naglowek.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    tytul.memos << naglowek;

    Band dokument;
    dokument.name = QStringLiteral("MasterData1");
    dokument.kind = BandKind::MasterData;
    // Bands are laid out without overlap: the title takes 0 to 40, this band 50 to 72 and the
    // detail 90 to 108. Raising a height means moving the tops that follow.
    dokument.top = 50;
    dokument.height = 22;
    dokument.dataName = QStringLiteral("dekompletacja");
    dokument.memos << tekst("RwNumer", 0, 2, 180, QStringLiteral("[dekompletacja.\"rw_numer\"]"), true)
                   << tekst("RwData", 190, 2, 110, QStringLiteral("[dekompletacja.\"rw_data_dekompletacji\"]"))
                   << tekst("ProduktKod", 310, 2, 280, QStringLiteral("[dekompletacja.\"produkt_kod\"]"))
                   << tekst("Ilosc", 600, 2, 118, QStringLiteral("[dekompletacja.\"ilosc\"]"));
    // Applies to the quantity because it was added last; a memo appended after it would take the
    // right alignment instead.
    dokument.memos.last().alignment = Qt::AlignRight | Qt::AlignVCenter;

    Band partia;
    partia.name = QStringLiteral("DetailData1");
    partia.kind = BandKind::DetailData;
    partia.top = 90;
    partia.height = 18;
    partia.dataName = QStringLiteral("specyfikacja");
    // Starting at 30 rather than 0 indents the batches, which sets them apart from the document
    // row they belong to.
    partia.memos << tekst("Asortyment", 30, 0, 280, QStringLiteral("[specyfikacja.\"asortyment\"]"))
                 << tekst("NumerPartii", 320, 0, 200, QStringLiteral("[specyfikacja.\"numer_partii\"]"));

    strona.bands << tytul << dokument << partia;
    d.pages << strona;
    return d;
}
