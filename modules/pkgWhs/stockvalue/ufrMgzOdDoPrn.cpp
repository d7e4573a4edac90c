// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMgzOdDoPrn.h"

#include "Convert.h"
#include "Identifiers.h"
#include "Report.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "uxfrDaneRaportu.h"

#include <QDate>

namespace {

using namespace vyn::report;
using namespace vynSqlGlobal;

// The names stored templates read: a contract, changed only by adding rows.
const char *const kWartoscMagazynu = "DKM_KIERUNEK_TEXT=kierunek\n"
                                     "DKM_SYGNATURA=typ_dokumentu\n"
                                     "DEW_KOD=kod\n"
                                     "DEW_SERIA=seria\n"
                                     "KOD=asortyment_kod\n"
                                     "NAZWA=asortyment_nazwa\n"
                                     "OPIS=asortyment_opis\n"
                                     "DEW_DATA_EWIDENCJI=data_ewidencji\n"
                                     "DEW_DATA_WYSTAWIENIA=data_wystawienia\n"
                                     "DEW_KNT_KOD=kontrahent_kod\n"
                                     "DEW_KNT_NAZWA=kontrahent_nazwa\n"
                                     "MGZ_KOD=magazyn_kod\n"
                                     "MGZ_SYGNATURA=magazyn_sygnatura\n"
                                     "ILOSC=ilosc\n"
                                     "CENA_ZAKUPU=cena_zakupu\n"
                                     "WARTOSC=wartosc";
// Uklad() addresses its fields by the names on the right, as in [dokumenty."dokument_pz"] or
// [dokumenty."magazyn_kod"], so a name changed here also empties a column of the built-in layout.
const char *const kRoznicePzFz = "-ID=ID\n"
                                 "-MGZ_ID=MGZ_ID\n"
                                 "KOD_PZ=dokument_pz\n"
                                 "KOD_PZ_WARTOSC_NETTO=wartosc_netto_pz\n"
                                 "KOD_PZ_WARTOSC_BRUTTO=wartosc_brutto_pz\n"
                                 "KOD_FZ=dokument_fz\n"
                                 "KOD_FZ_WARTOSC_NETTO=wartosc_netto_fz\n"
                                 "KOD_FZ_WARTOSC_BRUTTO=wartosc_brutto_fz\n"
                                 "ROZNICA_NETTO_PZ_FZ=roznica_netto_pz_fz\n"
                                 "ROZNICA_BRUTTO_PZ_FZ=roznica_brutto_pz_fz\n"
                                 "MGZ_KOD=magazyn_kod\n"
                                 "DEW_DATA_WYSTAWIENIA=data_wystawienia\n"
                                 "DEW_DATA_EWIDENCJI=data_ewidencji";

// Both prints build their conditions here, so the operator and the value are all that differ
// between them; the last three arguments stay the same throughout.
TvynDbWhereConditions warunekPrn(vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

// A date of the parameters or the database (ISO or the program's format); invalid when none.
QDate dataPrn(const QString &tekst)
{
    const QString t = tekst.trimmed();
    // Ten characters are enough for an ISO day, so a timestamp such as "2024-03-15 00:00:00" is
    // read as 2024-03-15. Text that is no ISO day goes on, uncut, to the program's own format.
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid()) {
        bool ok = false;
        d = vyn::rtl::StrToDate(t, &ok);
        // The outcome is judged by the flag and not by the date StrToDate hands back, so callers
        // can rely on isValid() alone.
        if (!ok)
            d = QDate();
    }
    return d;
}

// What the print reads of the parameters: the warehouse key as a whole number, the two dates.
struct OkresPrn
{
    // Kept as text because it goes straight into a condition. It has already been through
    // StrToIntDef, so it holds a number, "0" when the parameter is absent or not numeric.
    QString magazyn;
    // Either date may be invalid after okresPrn(), meaning that the user left that side open.
    // After okresWarunki() both are valid.
    QDate od;
    QDate do_;
};

OkresPrn okresPrn(TxfrFRWydrukBazowyPrn &form, const char *grupa)
{
    // try_emplace leaves a template group the caller has already chosen; the print's own number is
    // only the default.
    form.Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QLatin1String(grupa));
    return {QString::number(vyn::rtl::StrToIntDef(AppLog::vynValue(form.Parametry, QStringLiteral("MGZ_ID")), 0)),
            dataPrn(AppLog::vynValue(form.Parametry, QStringLiteral("DATA_OD"))),
            dataPrn(AppLog::vynValue(form.Parametry, QStringLiteral("DATA_DO")))};
}

// The period's bounds as conditions on the date column; an absent bound is taken from the view
// with the where-text (MIN or MAX of the column, today without rows).
void okresWarunki(TxfrFRWydrukBazowyPrn &form, OkresPrn &okres, const QString &kolumna, int widok, const QString &gdzie)
{
    // The conditions have to be set before the missing bounds are filled in below. A side the user
    // left open therefore gets no condition at all, and the date found for it serves the heading
    // and, in the value print, the opening value.
    if (okres.od.isValid())
        form.rdMain->Conditions.insert({kolumna, warunekPrn(woGreaterOrEqual, okres.od.toString(Qt::ISODate))});
    if (okres.do_.isValid())
        form.rdMain->Conditions.insert({kolumna, warunekPrn(woLessOrEqual, okres.do_.toString(Qt::ISODate))});
    TvynView *v = AppIF ? AppIF->Views.Val(widok) : nullptr;
    // Reads the outermost date of the column. MIN or MAX over no rows gives NULL, which COALESCE
    // turns into the database's current date. Without a view, or when the answer is no readable
    // date, the local current date stands in, so the result is always valid.
    const auto skrajna = [&](const char *funkcja) {
        QString tekst;
        if (v)
            v->SelectFieldWhere(
                tekst, QStringLiteral("COALESCE(%1(%2),CURRENT_DATE)").arg(QLatin1String(funkcja), kolumna), gdzie);
        const QDate d = dataPrn(tekst);
        return d.isValid() ? d : QDate::currentDate();
    };
    // With DATA_OD empty and the earliest row on 2024-01-05, okres.od becomes 5 January and is
    // printed as the start of the period, while the query stays without a lower bound. okres is
    // passed by reference because the caller goes on to use the completed dates.
    if (!okres.od.isValid())
        okres.od = skrajna("MIN");
    if (!okres.do_.isValid())
        okres.do_ = skrajna("MAX");
    (*form.Zmienne)[QStringLiteral("DATA_OD")] = vyn::rtl::DateToStr(okres.od);
    (*form.Zmienne)[QStringLiteral("DATA_DO")] = vyn::rtl::DateToStr(okres.do_);
}

// The frame flag also decides height and wrapping: a framed text is 34 high and wraps, which suits
// a two-line column heading, while a plain one is 18 high on a single line. Callers that need
// another mix overwrite the fields afterwards.
Memo tekstPrn(const char *nazwa, double lewo, double gora, double szerokosc, const QString &t, bool ramka = false)
{
    Memo m;
    m.name = QLatin1String(nazwa);
    m.left = lewo;
    m.top = gora;
    m.width = szerokosc;
    m.height = ramka ? 34 : 18;
    m.font.family = QStringLiteral("Arial");
    m.font.size = 8;
    m.text = t;
    m.wordWrap = ramka;
    if (ramka)
        m.frame = FrameLeft | FrameTop | FrameRight | FrameBottom;
    return m;
}

}   // namespace

// ---- the warehouse value in a period ----

TfrMgzOdDoPrn::TfrMgzOdDoPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                             TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frMgzOdDoPrn"));
    OkresPrn okres = okresPrn(*this, "11");
    rdMain->Conditions.insert({QStringLiteral("FK_MGZ"), warunekPrn(woEqual, okres.magazyn)});
    // Date first, then document, then item code, so the lines of one document stay together within
    // their day.
    rdMain->ForceOrder = QStringLiteral("DEW_DATA_EWIDENCJI, FK_DEW, KOD");
    // This has to come before the opening value is read, because it fills okres.od when the user
    // gave no start.
    okresWarunki(*this, okres, QStringLiteral("DEW_DATA_EWIDENCJI"), IDX("MI_MGZWRT"), QString());
    // The value of the warehouse's lines before the period.
    QString saldo;
    if (TvynView *v = AppIF ? AppIF->Views.Val(IDX("MI_MGZWRT")) : nullptr) {
        // Strictly before the first day, while the period itself begins with "greater or equal": a
        // line dated on DATA_OD counts in the period and not in the opening value. With no DATA_OD
        // given, the period starts at the earliest day of the view, so nothing precedes it and the
        // sum is 0.
        const TvynConditions przed{
            {QStringLiteral("FK_MGZ"), warunekPrn(woEqual, okres.magazyn)},
            {QStringLiteral("DEW_DATA_EWIDENCJI"), warunekPrn(woLess, okres.od.toString(Qt::ISODate))}};
        v->SelectFieldWhere(saldo, QStringLiteral("COALESCE(SUM(WARTOSC),0)"), v->MakeWhere(&przed, QString()));
    }
    // The text stays empty when there is no view to ask; the template then still gets a number,
    // "0".
    saldo = saldo.trimmed();
    (*Zmienne)[QStringLiteral("SALDO_POCZ")] = saldo.isEmpty() ? QStringLiteral("0") : saldo;
    (*Zmienne)[QStringLiteral("DATA_OD-1")] = vyn::rtl::DateToStr(okres.od.addDays(-1));

    // The data set wraps iqMain under the name "dokumenty". Templates address the rows by that
    // name, so it belongs to the same contract as the aliases.
    dsDokumenty =
        new TxfrDaneRaportu(QStringLiteral("dsDokumenty"), QStringLiteral("dokumenty"), frxReport1, iqMain, this);
    dsDokumenty->UstawAliasy(Aliasy());
    Design &d = frxReport1->design();
    d.dataSets << QStringLiteral("dokumenty");
    // This only declares the names in the design. The period and the opening value themselves were
    // put into Zmienne above.
    for (const char *zmienna : {"TYP_RAPORTU", "OKRES_RAPORTU", "DATA_OD", "DATA_DO", "SALDO_POCZ", "SALDO_KON"})
        d.variables << Variable{QStringLiteral(" RAPORT"), QLatin1String(zmienna)};
    d.options.twoPass = true;
}

QString TfrMgzOdDoPrn::Aliasy()
{
    return QString::fromLatin1(kWartoscMagazynu);
}

// ---- receipts against purchase invoices ----

TfrMgzPzFzPrn::TfrMgzPzFzPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                             TAppMapa *parametry, TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frMgzPzFzPrn"));
    OkresPrn okres = okresPrn(*this, "42");
    // These conditions are kept in a variable because they are needed twice: on the main query,
    // and as the where-text for finding a missing period bound. DEW_STATUS 2 keeps the approved
    // receipts, and STATUS other than 0 leaves out the rows without a difference.
    const TvynConditions stale{{QStringLiteral("MGZ_ID"), warunekPrn(woEqual, okres.magazyn)},
                               {QStringLiteral("DEW_STATUS"), warunekPrn(woEqual, QStringLiteral("2"))},
                               {QStringLiteral("STATUS"), warunekPrn(woNotEqual, QStringLiteral("0"))}};
    for (const auto &w : stale)
        rdMain->Conditions.insert(w);
    rdMain->ForceOrder = QStringLiteral("DEW_DATA_WYSTAWIENIA, KOD_PZ");
    TvynView *v = AppIF ? AppIF->Views.Val(IDX("MI_MGZPZFZ")) : nullptr;
    // An open side of the period is looked up among the rows this print could show. A receipt of
    // another warehouse or one without a difference therefore cannot stretch the printed dates.
    okresWarunki(*this, okres, QStringLiteral("DEW_DATA_WYSTAWIENIA"), IDX("MI_MGZPZFZ"),
                 v ? v->MakeWhere(&stale, QString()) : QString());

    dsDokumenty =
        new TxfrDaneRaportu(QStringLiteral("dsDokumenty"), QStringLiteral("dokumenty"), frxReport1, iqMain, this);
    dsDokumenty->UstawAliasy(Aliasy());
    const Design uklad = Uklad();
    // The data set name is appended to those the design already has, but the pages are replaced as
    // a whole by the built-in ones.
    frxReport1->design().dataSets << uklad.dataSets;
    frxReport1->design().pages = uklad.pages;
    frxReport1->design().options.twoPass = true;
}

QString TfrMgzPzFzPrn::Aliasy()
{
    return QString::fromLatin1(kRoznicePzFz);
}

// Built from constants alone, without touching a print object, which is why it can be static. The
// bands lie below one another without overlapping: title 0 to 60, headings 70 to 104, row 110 to
// 128, signatures from 140.
Design TfrMgzPzFzPrn::Uklad()
{
    Design d;
    d.dataSets = {QStringLiteral("dokumenty")};
    Page strona;
    strona.name = QStringLiteral("Strona1");
    strona.orientation = QPageLayout::Landscape;

    Band tytul;
    tytul.name = QStringLiteral("TitleBand");
    tytul.kind = BandKind::ReportTitle;
    tytul.height = 60;
    // The names in square brackets are placeholders for the report to fill; DATA_OD and DATA_DO
    // are the variables set by okresWarunki().
    Memo naglowek = tekstPrn(
        "Tytul", 0, 0, 700, QStringLiteral("RAPORT RÓŻNIC WARTOŚCI DOKUMENTÓW PZ I FZ za okres [DATA_OD] - [DATA_DO]"));
    naglowek.font.size = 12;
    naglowek.font.bold = true;
    naglowek.height = 24;
    Memo miejsce = tekstPrn("Miejsce", 760, 0, 250, QStringLiteral("[_FIRMA_MIASTO_], [DATA]"));
    miejsce.alignment = Qt::AlignRight | Qt::AlignVCenter;
    tytul.memos << naglowek << miejsce << tekstPrn("Magazyn", 0, 30, 60, QStringLiteral("Magazyn: "))
                << tekstPrn("MagazynKod", 60, 30, 300, QStringLiteral("[dokumenty.\"magazyn_kod\"]"));

    // The heading cells and the row's fields, column by column.
    const struct
    {
        // A line break in the heading puts the currency on a second line, which the 34 high
        // heading cell has room for.
        const char *naglowek;
        const char *pole;
        // A null format marks a text column: its cell gets neither a number format nor right
        // alignment.
        const char *format;
        double szerokosc;
    } kolumny[] = {
        {"Dokument PZ", "dokument_pz", nullptr, 150},
        {"Wartość netto PZ\nPL", "wartosc_netto_pz", "#,##0.00", 110},
        {"Wartość brutto PZ\nPL", "wartosc_brutto_pz", "#,##0.00", 110},
        {"Dokument FZ", "dokument_fz", nullptr, 150},
        {"Wartość netto FZ\nPL", "wartosc_netto_fz", "#,##0.00", 110},
        {"Wartośćbrutto FZ\nPL", "wartosc_brutto_fz", "0.00", 110},
        {"Różnica PZ FZ netto\nPL", "roznica_netto_pz_fz", "#,##0.00", 120},
        {"Różnica PZ FZ brutto\nPL", "roznica_brutto_pz_fz", "#,##0.00", 120},
    };
    Band glowka;
    glowka.name = QStringLiteral("Naglowek");
    glowka.kind = BandKind::Header;
    glowka.top = 70;
    glowka.height = 34;
    // Has to equal the name of the data band below, since that name is what ties the headings to
    // the rows.
    glowka.headerOf = QStringLiteral("MasterData1");
    Band wiersz;
    wiersz.name = QStringLiteral("MasterData1");
    wiersz.kind = BandKind::MasterData;
    wiersz.top = 110;
    wiersz.height = 18;
    // Has to equal the name given to dsDokumenty and listed in d.dataSets.
    wiersz.dataName = QStringLiteral("dokumenty");
    double x = 0;
    int n = 0;
    // Heading and field take the same x and width, so they line up. The columns begin at 0, 150,
    // 260, 370, 520, 630, 740 and 860, and the last one ends at 980. A new entry in the table
    // shifts those after it by itself.
    for (const auto &k : kolumny) {
        ++n;
        Memo h = tekstPrn("", x, 0, k.szerokosc, QString::fromUtf8(k.naglowek), true);
        // The running number keeps the memo names apart: Naglowek1 and Pole1 for the first column,
        // Naglowek8 and Pole8 for the last.
        h.name = QStringLiteral("Naglowek%1").arg(n);
        h.font.bold = true;
        h.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        glowka.memos << h;
        Memo p = tekstPrn("", x, 0, k.szerokosc, QStringLiteral("[dokumenty.\"%1\"]").arg(QLatin1String(k.pole)), true);
        p.name = QStringLiteral("Pole%1").arg(n);
        // The cell is wanted with its frame, but the framed form is 34 high and wraps. Both are
        // set back here to fit the row band, which is 18 high.
        p.height = 18;
        p.wordWrap = false;
        if (k.format) {
            p.format = {FormatKind::Number, QLatin1String(k.format)};
            p.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        wiersz.memos << p;
        x += k.szerokosc;
    }

    Band podpisy;
    podpisy.name = QStringLiteral("Podpisy");
    podpisy.kind = BandKind::Summary;
    podpisy.top = 140;
    podpisy.height = 60;
    podpisy.memos << tekstPrn("Sporzadzil", 40, 30, 200, QStringLiteral("Sporządził"))
                  << tekstPrn("Otrzymal", 700, 30, 200, QStringLiteral("Otrzymał"));
    // The indexes follow the order of insertion just above: 0 is "Sporządził", 1 is "Otrzymał".
    podpisy.memos[0].alignment = podpisy.memos[1].alignment = Qt::AlignHCenter | Qt::AlignVCenter;

    strona.bands << tytul << glowka << wiersz << podpisy;
    d.pages << strona;
    return d;
}
