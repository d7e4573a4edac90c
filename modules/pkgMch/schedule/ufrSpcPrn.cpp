// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSpcPrn.h"

#include "Report.h"
#include "uAppLog.h"
#include "uAppWydruki.h"
#include "uMchWydruk.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

namespace {

using namespace vyn::report;

// The names stored templates read: a contract, changed only by adding rows ("czynosc_kod" is
// spelled so).
const mch::TPoleWydruku kCzynnosciSpcPrn[] = {
    {"ID", "ID"},
    {"PRC_KOD", "pracownik_kod"},
    {"PRC_NAZWISKO_IMIE", "pracownik_nazwisko_imie"},
    {"SDZ_WYKONANO", "wykonano"},
    {"SDZ_DATA", "data_wykonania"},
    {"SDZ_DATA_PLANOWANA", "data_planowana"},
    {"SDZ_CZAS_PLANOWANY", "czas_planowany"},
    {"DZL_KOD", "czynosc_kod"},
    {"DZL_OPIS", "czynnosc_opis"},
    {"PRACOWNICY_PRZYDZIELENI", "pracownicy_przydzieleni"},
    {"CZAS_RZECZYWISTY", "czas_rzeczywisty"},
    {"MSZ_KOD", "obiekt_kod"},
    {"MSZ_NAZWA", "obiekt_nazwa"},
    {"LMS_KOD", "obiekt_lokalizacja"},
    {"GMS_NAZWA", "obiekt_grupa"},
    {"GDZ_NAZWA", "grupa_czynnosci"},
};

// Column title, width and the field under it (none: a cell left empty for writing in by hand).
const struct
{
    // UTF-8 text with Polish letters; Uklad decodes it with fromUtf8, and another decoding would
    // garble the titles.
    const char *tytul;
    // The widths add up to 1020, the width of the employee heading and of the page footer in
    // Uklad. Widening one column means narrowing another, or changing those two memos as well.
    double szerokosc;
    // Must be a name from the second column of kCzynnosciSpcPrn, since the cell's expression
    // refers to the data set by these aliases and not by the database columns.
    const char *pole;
} kKolumnySpcPrn[] = {
    {"Czynność", 90, "czynosc_kod"},
    {"Opis czynności", 160, "czynnosc_opis"},
    {"Obiekt", 80, "obiekt_kod"},
    {"Przydzieleni pracownicy", 130, "pracownicy_przydzieleni"},
    {"Data planowana", 80, "data_planowana"},
    {"Lokalizacja", 90, "obiekt_lokalizacja"},
    {"Grupa obiektów", 100, "obiekt_grupa"},
    {"Grupa czynności", 100, "grupa_czynnosci"},
    {"Czas planowany (min)", 90, "czas_planowany"},
    {"Czas rzeczywisty (min)", 100, nullptr},
};

const QString kGrupaSpcPrn = QStringLiteral("47");
const QString kKolumnaDaty = QStringLiteral("SDZ_DATA_PLANOWANA");

}   // namespace

// Prepares the report's parameters, its two data sets and the built-in layout. The selection and
// the order of rows are left to AfterCreate.
TfrSpcPrn::TfrSpcPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frSpcPrn"));
    (*Parametry)[QStringLiteral("_@WSC_GRUPA")] = kGrupaSpcPrn;
    // The name "czynnosci" is repeated in the layout's data set list, in the row band and in each
    // cell expression, so it has to be changed in all of them together.
    dsCzynnosci = mch::ZbiorWydruku(*this, "dsCzynnosci", "czynnosci", iqMain, AliasyCzynnosci());
    dsFirma = mch::FirmaWydruku(*this);
    const Design uklad = Uklad();
    // Only the data sets and the pages are taken from the built-in layout; other settings of the
    // report's design stay as they were.
    frxReport1->design().dataSets = uklad.dataSets;
    frxReport1->design().pages = uklad.pages;
}

TfrSpcPrn::~TfrSpcPrn() = default;

QString TfrSpcPrn::AliasyCzynnosci()
{
    return mch::AliasyWydruku(kCzynnosciSpcPrn);
}

Design TfrSpcPrn::Uklad()
{
    Design d;
    d.dataSets = {QStringLiteral("czynnosci"), QStringLiteral("firma")};
    Page strona;
    strona.name = QStringLiteral("Strona1");
    strona.orientation = QPageLayout::Landscape;

    // One employee a group, each on pages of its own numbered from 1.
    Band pracownik = mch::Pasmo("GroupHeader1", BandKind::GroupHeader, 0, 70);
    // Ties the header to the row band by name, so it must equal the name given to that band below.
    pracownik.headerOf = QStringLiteral("MasterData1");
    // A new group begins whenever this value differs from the previous row's. An employee whose
    // rows were not adjacent would get several groups, which is why AfterCreate forces the order
    // by code.
    pracownik.condition = QStringLiteral("czynnosci.\"pracownik_kod\"");
    pracownik.startNewPage = true;
    pracownik.resetPageNumbers = true;
    Memo naglowek = mch::Tekst(QStringLiteral("Pracownik"), 0, 0, 1020, 24,
                               QStringLiteral("Lista czynności dla: [czynnosci.\"pracownik_kod\"]"), true);
    naglowek.font.size = 12;
    pracownik.memos << naglowek;

    Band wiersz = mch::Pasmo("MasterData1", BandKind::MasterData, 80, 20, QStringLiteral("czynnosci"));
    wiersz.stretch = true;
    // The left edge of the next column, which grows by each width: the first column starts at 0,
    // the second at 90, the third at 250.
    double lewo = 0;
    int n = 0;
    for (const auto &k : kKolumnySpcPrn) {
        ++n;
        Memo tytul =
            mch::Komorka(QStringLiteral("Tytul%1").arg(n), lewo, k.szerokosc, 40, QString::fromUtf8(k.tytul), true);
        // Places the titles under the heading, which is 24 high. With a height of 40 they end at
        // 68, inside the 70 of the band.
        tytul.top = 28;
        // Titles keep a fixed height, so the grey boxes stay even and do not outgrow the header
        // band.
        tytul.stretch = false;
        tytul.fill = QColor(0xe0, 0xe0, 0xe0);
        pracownik.memos << tytul;
        // A column without a field gets an empty expression, yet its cell is still created, so the
        // printed row has a blank box to write in.
        const QString pole = k.pole ? QStringLiteral("[czynnosci.\"%1\"]").arg(QLatin1String(k.pole)) : QString();
        wiersz.memos << mch::Komorka(QStringLiteral("Komorka%1").arg(n), lewo, k.szerokosc, 20, pole);
        lewo += k.szerokosc;
    }

    Band stopka = mch::Pasmo("FooterBand", BandKind::PageFooter, 130, 20);
    Memo strony =
        mch::Tekst(QStringLiteral("Strona"), 0, 0, 1020, 20, QStringLiteral("Strona [Page#] z [TotalPages#]"));
    strony.alignment = Qt::AlignRight | Qt::AlignVCenter;
    stopka.memos << strony;

    strona.bands << pracownik << wiersz << stopka;
    d.pages << strona;
    return d;
}

// Turns the caller's parameters into row conditions and an order. All of it is set before the base
// class's AfterCreate runs, so that step already finds the complete selection.
void TfrSpcPrn::AfterCreate()
{
    using namespace vynSqlGlobal;
    const std::pair<const char *, vynWhereOperators> granice[] = {{"DATA_OD", woGreaterOrEqual},
                                                                  {"DATA_DO", woLessOrEqual}};
    for (const auto &[klucz, op] : granice) {
        // A bound left empty or holding only spaces adds no condition, so the period stays open on
        // that side. Both operators include the bound itself.
        const QString data = AppLog::vynValue(Parametry, QLatin1String(klucz)).trimmed();
        if (!data.isEmpty())
            rdMain->Conditions.insert({kKolumnaDaty, TvynDbWhereConditions(op, data, QString(), false, false)});
    }
    rdMain->Conditions.insert(
        {QStringLiteral("SDZ_WYKONANO"), TvynDbWhereConditions(woEqual, QStringLiteral("0"), QString(), false, false)});
    // The rows go by employee whatever order a template adds: the groups follow the code.
    const TvynView *widok = rdMain->getView();
    // The lambda lets the order be checked against the fields the view really has; without a view
    // it answers that no field exists.
    rdMain->ForceOrder = AppWydruki::Kolejnosc(QStringLiteral("PRC_KOD"),
                                               [widok](const QString &k) { return widok && widok->FieldExists(k); });
    TxfrFRWydrukBazowyPrn::AfterCreate();
}

void TfrSpcPrn::BeforePreview()
{
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

#include "moc_ufrSpcPrn.cpp"
