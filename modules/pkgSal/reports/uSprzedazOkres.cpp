// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSprzedazOkres.h"

#include "Convert.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "ReportPreview.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynView.h"
#include "uxfrDaneRaportu.h"

#include <QAction>
#include "ReportPreview.h"

namespace SprzedazOkres {

namespace {

using namespace vyn::report;
using namespace vynSqlGlobal;

// Builds the period sales reports from a description. Uklad turns its groups and columns into a
// page of bands, and the form's constructor puts that page into frxReport1. AfterCreate then fills
// the report variables, joins the WHERE text from Warunki with the report's statement, opens
// iqMain and shows the preview. Data and layout meet only in the report names: UstawAliasy gives
// them to dsMain, and pole writes the same names into the layout's expressions. The sums are
// placed by column position, so a description keeps the quantity and the five figures after it in
// one fixed order.
constexpr double kSzerokosc = 718;

TvynDbWhereConditions warunek(vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

// The report name as the layout's expressions read it.
QString pole(const char *nazwa)
{
    // The quotes let a name hold spaces, as in dsMain."Wartość netto"; fromUtf8 is needed for the
    // Polish letters.
    return QStringLiteral("%1.\"%2\"").arg(QLatin1String(kZbior), QString::fromUtf8(nazwa));
}

// The common starting point of the layout's memos; callers change what differs on the returned
// copy or through memos.last().
Memo tekst(const QString &nazwa, double lewo, double gora, double szerokosc, const QString &t)
{
    Memo m;
    m.name = nazwa;
    m.left = lewo;
    m.top = gora;
    m.width = szerokosc;
    m.height = 16;
    m.font.family = QStringLiteral("DejaVu Sans");
    m.font.size = 7;
    m.text = t;
    return m;
}

// The top is 0, as the data row needs it; sumy moves its memos down afterwards. A null format
// leaves the memo's default one.
Memo liczba(const QString &nazwa, double lewo, double szerokosc, const QString &t, const char *format)
{
    Memo m = tekst(nazwa, lewo, 0, szerokosc, t);
    m.alignment = Qt::AlignRight | Qt::AlignVCenter;
    if (format)
        m.format = {FormatKind::Number, QLatin1String(format)};
    return m;
}

Band pas(const QString &nazwa, BandKind rodzaj, double wysokosc)
{
    Band b;
    b.name = nazwa;
    b.kind = rodzaj;
    b.height = wysokosc;
    return b;
}

// The margin (to the sales value) or the markup (to the purchase value) of the summed profit; 0
// when the summed divisor is 0.
QString procent(const char *zysk, const char *dzielnik)
{
    // Divides the sums instead of averaging the rows' percentages: a profit of 25 on sales of 125
    // and purchases of 100 gives a margin of 20 and a markup of 25.
    return QStringLiteral("[IIF(SUM(%1) = 0, 0, SUM(%2) / SUM(%1) * 100)]").arg(pole(dzielnik), pole(zysk));
}

// The index of the quantity's column.
int indeksIlosci(const OpisUkladu &opis)
{
    int i = 0;
    // qstrcmp accepts the null field name of the Lp column. Without a match the index ends at
    // liczbaKolumn, and sumy then adds nothing.
    while (i < opis.liczbaKolumn && qstrcmp(opis.kolumny[i].pole, opis.sumy.ilosc) != 0)
        ++i;
    return i;
}

// The left edge of the quantity's column.
double lewaIlosci(const OpisUkladu &opis)
{
    double x = 0;
    // The widths before the quantity: 30 + 170 + 40 = 240 in the contractor report.
    for (int i = 0; i < indeksIlosci(opis); ++i)
        x += opis.kolumny[i].szerokosc;
    return x;
}

// The six figures of a footer or the summary under the row's columns from the quantity on (the
// quantity, purchase value, sales value, profit, margin and markup columns, in this order).
void sumy(Band &b, const OpisUkladu &opis, const QString &przedrostek, const char *formatIlosci, double gora = 0)
{
    const Sumy &s = opis.sumy;
    const struct
    {
        QString tekst;
        const char *format;
    } figury[] = {
        {QStringLiteral("[SUM(%1)]").arg(pole(s.ilosc)), formatIlosci},
        {QStringLiteral("[SUM(%1)]").arg(pole(s.zakup)), "#,##0.00"},
        {QStringLiteral("[SUM(%1)]").arg(pole(s.sprzedaz)), "#,##0.00"},
        {QStringLiteral("[SUM(%1)]").arg(pole(s.zysk)), "#,##0.00"},
        {procent(s.zysk, s.sprzedaz), "0.00"},
        {procent(s.zysk, s.zakup), "0.00"},
    };
    int i = indeksIlosci(opis);
    double x = lewaIlosci(opis);
    int n = 0;
    for (const auto &f : figury) {
        // A description with fewer columns after the quantity drops the last figures instead of
        // reading past its array.
        if (i >= opis.liczbaKolumn)
            break;
        const double szerokosc = opis.kolumny[i++].szerokosc;
        // The prefix keeps the memo names of the three bands apart: WewnSuma1, ZewnSuma1,
        // RazemSuma1.
        Memo m = liczba(QStringLiteral("%1Suma%2").arg(przedrostek).arg(++n), x, szerokosc, f.tekst, f.format);
        m.top = gora;
        m.font.bold = true;
        b.memos << m;
        x += szerokosc;
    }
}

}   // namespace

// A blank date leaves its side of the dash empty. The text is printed under the title and again in
// the summary line.
QString Okres(const QString &dataOd, const QString &dataDo)
{
    return QStringLiteral("Za okres: ") + dataOd + QStringLiteral("  -  ") + dataDo + u' ';
}

QString Warunki(const QString &dataOd, const QString &dataDo, const QString &grupa)
{
    TvynConditions w{{QStringLiteral("DEW_STATUS"), warunek(woEqual, QStringLiteral("2"))}};
    // A whole number only: the group's key goes into the text.
    const int gpu = vyn::rtl::StrToIntDef(grupa.trimmed(), 0);
    // StrToIntDef gives 0 for blank text and for text that is no number, so "" and "abc" add no
    // condition, while " 12 " limits the report to group 12.
    if (gpu != 0)
        w.insert({QStringLiteral("FK_GPU"), warunek(woEqual, QString::number(gpu))});
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WSZ"), QStringLiteral("UPRAWNIENIA_MODULY")))
        w.insert({QStringLiteral("DKM_NIEOBROTOWY"), warunek(woEqual, QStringLiteral("0"))});
    // Both bounds include their own day; a blank one leaves that side of the period open.
    if (!dataOd.trimmed().isEmpty())
        w.insert({QStringLiteral("DEW_DATA_EWIDENCJI"), warunek(woGreaterOrEqual, dataOd.trimmed())});
    if (!dataDo.trimmed().isEmpty())
        w.insert({QStringLiteral("DEW_DATA_EWIDENCJI"), warunek(woLessOrEqual, dataDo.trimmed())});
    // The view writes the conditions as SQL text; without the application interface or the view
    // the result is an empty string.
    const TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DPZSPRRAP")) : nullptr;
    return widok ? widok->MakeWhere(&w, QString()) : QString();
}

// Positions are fixed numbers, so a band's height has to hold its lowest memo: 74 + 16 = 90 within
// the title's 96, 16 + 26 = 42 within the inner header's 44, 18 + 16 = 34 within the outer
// footer's 40.
Design Uklad(const OpisUkladu &opis)
{
    Design d;
    d.options.twoPass = true;
    d.options.description = QString::fromUtf8(opis.nazwa);
    d.dataSets = {QLatin1String(kZbior)};
    // Only the names are declared here; AfterCreate puts the values into Zmienne under the same
    // names.
    for (const char *zmienna : {"TYP_RAPORTU", "OKRES_RAPORTU"})
        d.variables << Variable{QStringLiteral(" RAPORT"), QLatin1String(zmienna)};
    Page strona;
    strona.name = QStringLiteral("Strona1");
    strona.orientation = QPageLayout::Portrait;

    Band tytul = pas(QStringLiteral("ReportTitle1"), BandKind::ReportTitle, 96);
    tytul.memos << tekst(QStringLiteral("Firma"), 0, 0, 400,
                         QStringLiteral("Firma: [_FIRMA_NAZWA_] [_FIRMA_NAZWA2_]\n[_FIRMA_KOD_POCZTOWY_] "
                                        "[_FIRMA_MIASTO_]\n[_FIRMA_ADRES_]"));
    tytul.memos.last().height = 44;
    tytul.memos.last().wordWrap = true;
    // The full-width memos match the table below them: the column widths of either report add up
    // to kSzerokosc, for contractors 30 + 170 + 40 + 70 + 3 * 85 + 75 + 78 = 718.
    Memo typ = tekst(QStringLiteral("TypRaportu"), 0, 50, kSzerokosc, QStringLiteral("[TYP_RAPORTU]"));
    typ.font.size = 12;
    typ.font.bold = true;
    typ.height = 22;
    typ.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    Memo okres = tekst(QStringLiteral("OkresRaportu"), 0, 74, kSzerokosc, QStringLiteral("[OKRES_RAPORTU]"));
    okres.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    tytul.memos << typ << okres;

    // Bands refer to each other by name through headerOf and footerOf, and rozwin finds this one
    // as GroupHeader1, so a new name has to be changed in all these places.
    Band zewn = pas(QStringLiteral("GroupHeader1"), BandKind::GroupHeader, 36);
    zewn.condition = pole(opis.grupaZewnetrzna);
    zewn.drillDown = true;
    zewn.expanded = true;
    zewn.headerOf = QStringLiteral("MasterData1");
    zewn.memos << tekst(QStringLiteral("Zewnetrzny"), 0, 0, kSzerokosc, opis.naglowekZewnetrzny);
    zewn.memos.last().height = 34;
    zewn.memos.last().wordWrap = true;
    zewn.memos.last().font.bold = true;

    Band wewn = pas(QStringLiteral("GroupHeader2"), BandKind::GroupHeader, 44);
    wewn.condition = pole(opis.grupaWewnetrzna);
    wewn.drillDown = true;
    wewn.expanded = true;
    wewn.headerOf = QStringLiteral("MasterData1");
    wewn.memos << tekst(QStringLiteral("Wewnetrzny"), 0, 0, kSzerokosc, opis.naglowekWewnetrzny);
    Band wiersz = pas(QStringLiteral("MasterData1"), BandKind::MasterData, 16);
    wiersz.dataName = QLatin1String(kZbior);
    double x = 0;
    // One pass fills two bands: the caption goes into the inner header below its text, the value
    // into the data row at the same left edge, which keeps them aligned.
    for (int i = 0; i < opis.liczbaKolumn; ++i) {
        const Kolumna &k = opis.kolumny[i];
        Memo n = tekst(QStringLiteral("Naglowek%1").arg(i + 1), x, 16, k.szerokosc, QString::fromUtf8(k.naglowek));
        n.height = 26;
        n.wordWrap = true;
        n.font.bold = true;
        n.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        n.frame = FrameBottom;
        wewn.memos << n;
        // A column without a field, such as Lp, prints the line counter.
        const QString t = k.pole ? QStringLiteral("[%1]").arg(pole(k.pole)) : QStringLiteral("[Line#]");
        // Figures to the right, the quantity too when it keeps the general format.
        const bool liczbowa = k.format || (k.pole && qstrcmp(k.pole, opis.sumy.ilosc) == 0);
        Memo p = liczbowa ? liczba(QStringLiteral("Pole%1").arg(i + 1), x, k.szerokosc, t, k.format)
                          : tekst(QStringLiteral("Pole%1").arg(i + 1), x, 0, k.szerokosc, t);
        wiersz.memos << p;
        x += k.szerokosc;
    }
    // Also the width of the footers' labels, which therefore end where the sums begin.
    const double lewo = lewaIlosci(opis);

    Band stopkaWewn = pas(QStringLiteral("GroupFooter2"), BandKind::GroupFooter, 18);
    stopkaWewn.footerOf = QStringLiteral("GroupHeader2");
    stopkaWewn.memos << tekst(QStringLiteral("RazemWewn"), 0, 0, lewo, QString::fromUtf8(opis.stopkaWewnetrzna));
    stopkaWewn.memos.last().font.bold = true;
    sumy(stopkaWewn, opis, QStringLiteral("Wewn"), opis.formatIlosciStopek);

    Band stopkaZewn = pas(QStringLiteral("GroupFooter1"), BandKind::GroupFooter, 40);
    stopkaZewn.footerOf = QStringLiteral("GroupHeader1");
    const char *podpisy[] = {"Ilość", "Wart.netto", "Wart.sprzed.", "Zysk / strata", "Marża %", "Narzut %"};
    double px = lewo;
    // The captions follow the order of the figures in sumy; k and i advance together, and the loop
    // ends with whichever list runs out first.
    for (int k = 0, i = indeksIlosci(opis); k < int(std::size(podpisy)) && i < opis.liczbaKolumn; ++k, ++i) {
        Memo m = tekst(QStringLiteral("PodpisZewn%1").arg(k + 1), px, 0, opis.kolumny[i].szerokosc,
                       QString::fromUtf8(podpisy[k]));
        m.alignment = Qt::AlignRight | Qt::AlignVCenter;
        stopkaZewn.memos << m;
        px += opis.kolumny[i].szerokosc;
    }
    stopkaZewn.memos << tekst(QStringLiteral("RazemZewn"), 0, 18, lewo, QString::fromUtf8(opis.stopkaZewnetrzna));
    stopkaZewn.memos.last().font.bold = true;
    sumy(stopkaZewn, opis, QStringLiteral("Zewn"), opis.formatIlosciStopek, 18);

    Band razem = pas(QStringLiteral("ReportSummary1"), BandKind::Summary, 40);
    razem.memos << tekst(QStringLiteral("RazemOkres"), 0, 0, kSzerokosc,
                         QStringLiteral("RAZEM SPRZEDAŻ W OKRESIE [OKRES_RAPORTU]"));
    razem.memos.last().font.bold = true;
    // The grand total's quantity takes the general format, whatever formatIlosciStopek holds for
    // the group footers.
    sumy(razem, opis, QStringLiteral("Razem"), nullptr, 18);

    strona.bands << tytul << zewn << wewn << wiersz << stopkaWewn << stopkaZewn << razem;
    d.pages << strona;
    return d;
}

}   // namespace SprzedazOkres

// The form keeps a reference to the report description, not a copy, so the description must
// outlive it.
TfrSprzedazOkresBazowyPrn::TfrSprzedazOkresBazowyPrn(int idRekordu, int identyfikator, const QString &tytul,
                                                     QWidget *owner, TAppMapa *parametry, TAppMapa *zmienne,
                                                     const SprzedazOkres::Raport &raport)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_raport(raport)
{
    dsMain->UstawAliasy(QString::fromUtf8(raport.aliasy));
    const vyn::report::Design uklad = SprzedazOkres::Uklad(raport.uklad);
    vyn::report::Design &d = frxReport1->design();
    d.options.twoPass = true;
    d.options.description = uklad.options.description;
    // Data sets and variables are added to those the design already has, while the pages are
    // replaced as a whole.
    d.dataSets << uklad.dataSets;
    d.variables << uklad.variables;
    d.pages = uklad.pages;
    pvPodglad->setPageMenu(pmPreview);
}

void TfrSprzedazOkresBazowyPrn::AfterCreate()
{
    const QString od = AppLog::vynValue(Parametry, QStringLiteral("DATA_OD"));
    const QString do_ = AppLog::vynValue(Parametry, QStringLiteral("DATA_DO"));
    (*Zmienne)[QStringLiteral("TYP_RAPORTU")] = QStringLiteral("RAPORT SPRZEDAŻY");
    (*Zmienne)[QStringLiteral("OKRES_RAPORTU")] = SprzedazOkres::Okres(od, do_);
    // A report without zGrupa passes an empty group, so an FK_GPU left among the parameters has no
    // effect on it.
    const QString gdzie = SprzedazOkres::Warunki(
        od, do_, m_raport.zGrupa ? AppLog::vynValue(Parametry, QStringLiteral("FK_GPU")) : QString());
    // The report's own query, not the print index's view.
    rdMain->Active = false;
    iqMain->close();
    const QString zapytanie = m_raport.zapytanie ? QString::fromLatin1(m_raport.zapytanie)
                                                 : QStringLiteral(" SELECT * FROM %2 %1 ORDER BY %3 ");
    // All markers are filled in one call, so a percent sign inside the WHERE text is not taken for
    // another marker. With porzadek the statement has no %3, and Qt would warn about a surplus
    // argument.
    iqMain->setSql(m_raport.porzadek
                       ? zapytanie.arg(gdzie, QLatin1String(m_raport.widok))
                       : zapytanie.arg(gdzie, QLatin1String(m_raport.widok), QLatin1String(m_raport.kolejnosc)));
    if (m_raport.wyszukanie)
        iqMain->setLookup(QLatin1String(m_raport.kluczWyszukania), QLatin1String(m_raport.wyszukanie));
    // Set before the query is opened, like the lookup. The product report sorts first by
    // PRD_PORZADEK, a column that comes from the lookup and not from its own statement.
    if (m_raport.porzadek)
        iqMain->setOrder(QString::fromLatin1(m_raport.porzadek).split(u','));
    // A failed query is logged under the form's object name, and the preview is refreshed all the
    // same.
    if (!iqMain->open())
        IF->Log->Error(objectName() + QStringLiteral(": ") + iqMain->errorText());
    RefreshPreview();
}

// The action's data decides: 1 expands, while another value or a null sender collapses.
void TfrSprzedazOkresBazowyPrn::ExpandCollapseAll(const QAction *sender)
{
    rozwin(sender && sender->data().toInt() == 1);
}

void TfrSprzedazOkresBazowyPrn::Rozwinwszystko1Click()
{
    rozwin(true);
}

void TfrSprzedazOkresBazowyPrn::Zwinwszystko1Click()
{
    rozwin(false);
}

void TfrSprzedazOkresBazowyPrn::rozwin(bool rozwin)
{
    // Only the flag in the design changes and the query is not opened again. Without the band the
    // preview is still refreshed.
    if (vyn::report::Band *b = frxReport1->design().band(QStringLiteral("GroupHeader1")))
        b->expanded = rozwin;
    RefreshPreview();
}
