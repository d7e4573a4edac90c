// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrFRWydrukBazowyPrn.h"

#include "DialogExec.h"
#include "uAppCzekaj.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "ReportDesigner.h"
#include "ReportPreview.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDebug.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uAppWidoki.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynDbTechIBC.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uxPodgladWydruku.h"
#include "uxfrDaneRaportu.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {


// The company's own data valid on :ADR_DATA_OD and the user :UZT_ID. An account prints only
// when its RODZAJ plus WYDRUK is 2; the firm's data print also when there is no account, and its
// account also while the firm has no address of its own (the stamp keeps the address on the
// contractor). While the database has no bank tables yet, the firm's data print without an account.
const char *const kKolumnyFirmy = R"(SELECT FIRST 1 K.KOD, K.FAX, K.EMAIL, K.URL, K.REGON, K.PESEL, K.PRZEDSTAWICIEL,
 K.UWAGI, A.NAZWA, A.NAZWA2, A.KOD_POCZTOWY, A.MIASTO, A.ADRES, A.TEL, A.UWAGI AS NIP, )";
// NULL counts as 0 here: RODZAJ 1 with WYDRUK NULL adds up to 1, so both columns come out empty
// while the firm's row itself is still returned.
const char *const kKontoFirmy = R"(
 CASE WHEN COALESCE(R.RODZAJ, 0) + COALESCE(R.WYDRUK, 0) = 2 THEN B.NAZWA ELSE '' END AS BANK_NAZWA,
 CASE WHEN COALESCE(R.RODZAJ, 0) + COALESCE(R.WYDRUK, 0) = 2 THEN R.NR_RACHUNKU ELSE '' END AS BANK_NR_RACHUNKU,)";
// The same two column names as in kKontoFirmy, so aliasyFirmy() fits both variants of the query.
const char *const kBezKontaFirmy = R"(
 CAST('' AS VARCHAR(1)) AS BANK_NAZWA, CAST('' AS VARCHAR(1)) AS BANK_NR_RACHUNKU,)";
// The subquery takes the latest address that starts no later than :ADR_DATA_OD, the higher ID
// winning on equal dates: with addresses from 1 January and 1 June, 15 March gets the January one.
// The LEFT JOIN keeps a firm without an address, but the user is an inner join, so a :UZT_ID that
// matches no user leaves the query without a row.
const char *const kZrodlaFirmy = R"(
 C.LOGO, U.KOD AS UZT_KOD, U.NAZWA AS UZT_NAZWA
FROM KONTRAHENCI K
 LEFT JOIN ADRESY A ON A.FK_ADR_KNT = K.ID
  AND A.ID = (SELECT FIRST 1 A2.ID FROM ADRESY A2 WHERE A2.FK_ADR_KNT = K.ID AND A2.ADR_DATA_OD <= :ADR_DATA_OD
              ORDER BY A2.ADR_DATA_OD DESC, A2.ID DESC)
 CROSS JOIN KONFIGURACJA C
 JOIN UZYTKOWNICY U ON U.ID = :UZT_ID)";
// ON 1 = 1 pairs the firm with every account row. FIRST 1 at the head of the query then keeps a
// single row, so this ORDER BY is what decides which account is printed.
const char *const kZrodlaKontaFirmy = R"(
 LEFT JOIN RACHUNKI_BANKOWE R ON 1 = 1
 LEFT JOIN BANKI B ON B.ID = R.FK_BNK
WHERE K.FIRMA = 1
ORDER BY COALESCE(R.RODZAJ, 1) DESC, COALESCE(R.WYDRUK, 1) DESC)";
const char *const kWarunekFirmy = R"(
WHERE K.FIRMA = 1)";

// The firm's query, with its bank account where the database holds the bank tables.
QString zapytanieFirmy()
{
    const QStringList bankowe{QStringLiteral("RACHUNKI_BANKOWE"), QStringLiteral("BANKI")};
    // Both tables are needed: with one of them found the sizes are 1 and 2, and the query is built
    // without the account.
    const bool konto = IstniejaceWidoki(bankowe).size() == bankowe.size();
    if (!konto && IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[Wydruk] brak tabel RACHUNKI_BANKOWE/BANKI w bazie - dane firmy bez konta"));
    // Both choices must follow the same flag: the columns in kKontoFirmy use R and B, which are
    // joined in kZrodlaKontaFirmy and nowhere else.
    return QString::fromLatin1(kKolumnyFirmy) + QLatin1String(konto ? kKontoFirmy : kBezKontaFirmy)
        + QLatin1String(kZrodlaFirmy) + QLatin1String(konto ? kZrodlaKontaFirmy : kWarunekFirmy);
}

// The part before "=" has to be a column of the firm's query. The user's code and name carry the
// UZT_ prefix there, because KOD and NAZWA are already the firm's.
const char *const kAliasyFirmy[] = {"KOD",
                                    "NAZWA",
                                    "NAZWA2",
                                    "KOD_POCZTOWY",
                                    "MIASTO",
                                    "ADRES",
                                    "TEL",
                                    "FAX",
                                    "EMAIL",
                                    "URL",
                                    "NIP",
                                    "REGON",
                                    "PESEL",
                                    "PRZEDSTAWICIEL",
                                    "UWAGI",
                                    "BANK_NAZWA",
                                    "BANK_NR_RACHUNKU",
                                    "LOGO",
                                    "UZT_KOD=UZYTKOWNIK_LOGIN",
                                    "UZT_NAZWA=UZYTKOWNIK_IMIE_I_NAZWISKO"};

// Brings each entry to the "FIELD=alias" form: "KOD" becomes "KOD=KOD", while
// "UZT_KOD=UZYTKOWNIK_LOGIN" already has its alias and stays as it is.
QString aliasyFirmy()
{
    QStringList linie;
    for (const char *a : kAliasyFirmy) {
        const QString s = QString::fromLatin1(a);
        linie << (s.contains(u'=') ? s : s + u'=' + s);
    }
    return linie.join(u'\n');
}

// A report variable as the constructor declares it in the design, without a value;
// WartoscZmiennej() supplies that when the report asks.
struct Zmienna
{
    const char *kategoria;
    const char *nazwa;
};
// A name listed here needs a source for its value: a branch in WartoscZmiennej() or an entry in
// the Zmienne map. _TYTUL_, for one, has no branch and gets its value from the map.
const Zmienna kZmienne[] = {
    {" PRN_ZMIENNE_PAGE_FOOTER", "_NAZWA_PROGRAMU_"},
    {" PRN_ZMIENNE_PAGE_FOOTER", "_WERSJA_PROGRAMU_"},
    {" PRN_ZMIENNE_PAGE_FOOTER", "_COPYRIGHT_"},
    {" PRN_ZMIENNE_PAGE_FOOTER", "_WWW_"},
    {" PRN_ZMIENNE_TITLE", "_TYTUL_"},
    {" PRN_ZMIENNE_FIRMA", "_FIRMA_KOD_"},
    {" PRN_ZMIENNE_FIRMA", "_FIRMA_NAZWA_"},
    {" PRN_ZMIENNE_FIRMA", "_FIRMA_NAZWA2_"},
    {" PRN_ZMIENNE_FIRMA", "_FIRMA_KOD_POCZTOWY_"},
    {" PRN_ZMIENNE_FIRMA", "_FIRMA_ADRES_"},
    {" PRN_ZMIENNE_FIRMA", "_FIRMA_NIP_"},
    {" PRN_ZMIENNE_FIRMA", "_FIRMA_MIASTO_"},
};

// Firm variable <- column of the firm's contractor row.
const std::pair<const char *, const char *> kZmienneFirmy[] = {
    {"_FIRMA_NAZWA_", "NAZWA"},   {"_FIRMA_NAZWA2_", "NAZWA2"}, {"_FIRMA_KOD_POCZTOWY_", "KOD_POCZTOWY"},
    {"_FIRMA_MIASTO_", "MIASTO"}, {"_FIRMA_ADRES_", "ADRES"},   {"_FIRMA_NIP_", "NIP"},
};

using PrzyciskFRWydrukBazowyPrn = vyn::podglad::Przycisk<TxfrFRWydrukBazowyPrn>;
// Each row ties a button member of the form to its object name, caption and hint. Pointers to
// members let the shared toolbar builder fill the form's own fields, which budujPrzyciski() uses
// right afterwards.
const PrzyciskFRWydrukBazowyPrn kPrzyciskiFRWydrukBazowyPrn[] = {
    {&TxfrFRWydrukBazowyPrn::sbPierwsza, "sbPierwsza", "Pierwsza", "Pierwsza strona do druku"},
    {&TxfrFRWydrukBazowyPrn::sbPoprzednia, "sbPoprzednia", "Poprzednia", "Poprzednia strona do druku"},
    {&TxfrFRWydrukBazowyPrn::sbNastepna, "sbNastepna", "Następna", "Następna strona do druku"},
    {&TxfrFRWydrukBazowyPrn::sbOstatnia, "sbOstatnia", "Ostatnia", "Ostatnia strona do druku"},
    {&TxfrFRWydrukBazowyPrn::sbRozmiar, "sbRozmiar", "100%", "Powiększ / pomniejsz podgląd"},
    {&TxfrFRWydrukBazowyPrn::sbThumbnails, "sbThumbnails", "Miniatury", "Pokaż miniatury"},
    {&TxfrFRWydrukBazowyPrn::sbOutline, "sbOutline", "Indeks", "Pokaż indeks"},
    {&TxfrFRWydrukBazowyPrn::sbEksport, "sbEksport", "Eksportuj", "Zapisz wydruk w formacie zewnętrznym"},
    {&TxfrFRWydrukBazowyPrn::sbDrukuj, "sbDrukuj", "Drukuj", "Wybierz drukarkę i drukuj podgląd"},
    {&TxfrFRWydrukBazowyPrn::sbSchemat, "sbSchemat", "Szablony", "Zarządzaj szablonami wydruków"},
    {&TxfrFRWydrukBazowyPrn::sbWyslij, "sbWyslij", "Wyślij", "Wyślij jako załącznik do wiaodomości e-mail"},
    {&TxfrFRWydrukBazowyPrn::sbZamknij, "sbZamknij", "Zamknij", "Zamknij podgląd"},
};

// A menu entry described as data. The tag travels in the action and comes back as a->data() when
// the entry is chosen; an entry with widoczna false is still created, but hidden.
struct PozycjaFRWydrukBazowyPrn
{
    const char *nazwa;
    const char *tytul;
    int tag;
    bool widoczna = true;
};
// The tag decides the format, not the object name or the position in the table: EksporujdoRTF1 is
// titled XML and carries 9. Tags go unchanged to the export command, so they must keep the numbers
// it expects.
const PozycjaFRWydrukBazowyPrn kEksportyFRWydrukBazowyPrn[] = {
    {"mniEksportujdoTXT1", "Eksportuj do TXT", 1},     {"mniEksportujdoCSV1", "Eksportuj do CSV", 3},
    {"mniEksportujdoHTML1", "Eksportuj do HTML", 10},  {"mniEksportujdoRTF1", "Eksportuj do RTF", 4},
    {"EksportujdoPDF1", "Eksportuj do PDF", 5},        {"ExportujedoXLS1", "Eksportuj do XLS", 8},
    {"EksporujdoRTF1", "Eksportuj do XML", 9},         {"EksportujdoODT1", "Eksportuj do ODT", 7, false},
    {"EksportujdoODS1", "Eksportuj do ODS", 6, false},
};

using vyn::podglad::pozycja;

// N is deduced from the array, so a table can gain or lose rows without a count to keep in step.
template <size_t N>
void wypelnij(QMenu *menu, const PozycjaFRWydrukBazowyPrn (&pozycje)[N])
{
    for (const PozycjaFRWydrukBazowyPrn &p : pozycje)
        pozycja(menu, p.nazwa, QString::fromUtf8(p.tytul), p.tag)->setVisible(p.widoczna);
}

// Holds the one designer function shared by all forms. It is created on the first call and
// returned by reference, which is how UstawProjektanta() replaces it.
TxfrFRWydrukBazowyPrn::TProjektant &projektant()
{
    // The template designer, modal, with what this user may not do.
    static TxfrFRWydrukBazowyPrn::TProjektant f = [](vyn::report::Report &raport, TxfrFRWydrukBazowyPrn &form) {
        vyn::report::ReportDesigner projektant(raport, &form);
        // The set goes over as a number whose bits are the Ograniczenie positions, so that enum
        // must keep the order DesignerRestrictions uses. Positions 1 and 2 alone would give 2 + 4
        // = 6.
        projektant.setRestrictions(vyn::report::DesignerRestrictions(form.Ograniczenia.to_ulong()));
        vyn::rtl::execDialog(projektant);
    };
    return f;
}

}   // namespace

// Builds the widgets, report, queries and parameters but prepares no pages. That is left to
// AfterCreate(), because a virtual call made in a base constructor would not reach the overrides
// of a derived form. Parametry and Zmienne point to the form's own maps when the caller gives
// none, so later code can use them without a null check.
TxfrFRWydrukBazowyPrn::TxfrFRWydrukBazowyPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                                             TAppMapa *parametry, TAppMapa *zmienne)
    : QDialog(owner),
      IdRekordu(idRekordu),
      Parametry(parametry ? parametry : &m_parametry),
      Zmienne(zmienne ? zmienne : &m_zmienne)
{
    setObjectName(QStringLiteral("xfrFRWydrukBazowyPrn"));
    // CustomizeWindowHint drops the default window buttons and just the maximize button is put
    // back, so the title bar offers no close button; the form is left by sbZamknij or Escape.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    setWindowTitle(IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString());
    QPalette tlo = palette();
    tlo.setColor(QPalette::Window, Qt::gray);
    setPalette(tlo);
    setAutoFillBackground(true);

    frxReport1 = new vyn::report::Report(this);
    frxReport1->setObjectName(QStringLiteral("frxReport1"));
    vyn::report::Page strona;
    strona.orientation = QPageLayout::Portrait;
    frxReport1->addPage(strona);
    for (const Zmienna &z : kZmienne)
        frxReport1->design().variables.append({QString::fromLatin1(z.kategoria), QString::fromLatin1(z.nazwa)});
    // Values are looked up while the report is being prepared, so a change in the Zmienne map
    // shows after the next RefreshPreview().
    frxReport1->setValueFunction([this](const QString &n, QVariant &v) { return WartoscZmiennej(n, v); });

    // The order matters: budujPrzyciski() creates stxTytul, used for the heading below, and the
    // buttons to which budujMenu() attaches its menus.
    budujPrzyciski();
    budujMenu();

    const QString naglowek = tytul.isEmpty() ? QStringLiteral("Tarvo") : tytul;
    stxTytul->setText(naglowek);
    frxReport1->options().description = naglowek;

    iqMain = new vyn::fb::FbQuery(this);
    iqFrm = new vyn::fb::FbQuery(this);
    iqMain->setObjectName(QStringLiteral("iqMain"));
    iqFrm->setObjectName(QStringLiteral("iqFrm"));
    if (AppDM && AppDM->itr1) {
        iqMain->setTransaction(*AppDM->itr1);
        iqFrm->setTransaction(*AppDM->itr1);
    }
    iqFrm->setSql(zapytanieFirmy());
    // Needs frxReport1 and iqMain to exist, and must come before ustawRdMain(), which may detach
    // the query from dsMain again.
    dsMain = new TxfrDaneRaportu(QStringLiteral("dsMain"), QStringLiteral("dsMain"), frxReport1, iqMain, this);
    dsFrm = new TxfrDaneRaportu(QStringLiteral("dsFrm"), QStringLiteral("dsFrm"), frxReport1, iqFrm, this);
    dsFrm->UstawAliasy(aliasyFirmy());

    // All three start active, but rdMain alone gets a query here, and ustawRdMain() then sets its
    // Active again from the identifier.
    for (TvynRefreshData **rd : {&rdMain, &rdDetail, &rdDetail2}) {
        *rd = new TvynRefreshData(this);
        (*rd)->MainDb = AppDM ? AppDM->DbT : nullptr;
        (*rd)->Active = (*rd)->SortData = (*rd)->UseFilters = true;
    }
    rdMain->setObjectName(QStringLiteral("rdMain"));
    rdDetail->setObjectName(QStringLiteral("rdDetail"));
    rdDetail2->setObjectName(QStringLiteral("rdDetail2"));
    rdMain->MainQuery = iqMain;
    ustawRdMain(identyfikator);

    czytajFirme();
    ustawOgraniczenia();
    // The firm query's other parameter, ADR_DATA_OD, stays unset here: a derived form may give its
    // own date before BeforePreview() falls back to today.
    iqFrm->setParam(QStringLiteral("UZT_ID"),
                    AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")).toInt() : 0);
    if (!AppLog::vynValue(Parametry, QStringLiteral("_@EXPORT_FILE_NAME")).isEmpty())
        AppLog::AddIf(Parametry, QStringLiteral("_@WYBOR_SZABLONU"), AppLog::kJeden);
}

TxfrFRWydrukBazowyPrn::~TxfrFRWydrukBazowyPrn()
{
    // The preview shows the report's pages: it goes first.
    delete pvPodglad;
    pvPodglad = nullptr;
}

// Creates the toolbar, the hidden title panel and the preview, then connects the buttons. The
// slots read pvPodglad and the report options at the moment of the click, so settings made later
// in AfterCreate() still count.
void TxfrFRWydrukBazowyPrn::budujPrzyciski()
{
    QVBoxLayout *uklad = vyn::podglad::ukladZPaskiem(this, kPrzyciskiFRWydrukBazowyPrn);
    sbThumbnails->setCheckable(true);
    sbOutline->setCheckable(true);
    // Both buttons are connected below like the others, but start hidden.
    sbSchemat->setVisible(false);
    sbWyslij->setVisible(false);

    paTitle = new QWidget(this);
    paTitle->setObjectName(QStringLiteral("paTitle"));
    auto *tytul = new QHBoxLayout(paTitle);
    stxTytul = new QLabel(paTitle);
    stxTytul->setObjectName(QStringLiteral("stxTytul"));
    tytul->addWidget(stxTytul);
    // The panel is hidden, yet its label is still in use: eksportuj() takes the title of the
    // exported file from stxTytul.
    paTitle->setVisible(false);
    uklad->addWidget(paTitle);

    pvPodglad = new vyn::report::ReportPreview(this);
    pvPodglad->setObjectName(QStringLiteral("pvPodglad"));
    pvPodglad->setOutlineWidth(120);
    pvPodglad->setOutlineVisible(false);
    pvPodglad->setThumbnailsVisible(false);
    uklad->addWidget(pvPodglad, 1);

    connect(sbPierwsza, &QToolButton::clicked, this, [this] { pvPodglad->first(); });
    connect(sbPoprzednia, &QToolButton::clicked, this, [this] { pvPodglad->prior(); });
    connect(sbNastepna, &QToolButton::clicked, this, [this] { pvPodglad->next(); });
    connect(sbOstatnia, &QToolButton::clicked, this, [this] { pvPodglad->last(); });
    // Covers page changes made inside the preview, such as scrolling, as well as those made with
    // the buttons.
    connect(pvPodglad, &vyn::report::ReportPreview::pageChanged, this, [this] {
        BlokujPierwsza();
        BlokujOstatnia();
    });
    connect(sbThumbnails, &QToolButton::toggled, this, [this](bool on) { pvPodglad->setThumbnailsVisible(on); });
    connect(sbOutline, &QToolButton::toggled, this, [this](bool on) { pvPodglad->setOutlineVisible(on); });
    // The flag is set on success and not cleared otherwise, so a cancelled second attempt does not
    // undo an earlier print.
    connect(sbDrukuj, &QToolButton::clicked, this, [this] {
        if (pvPodglad->print(true, frxReport1->options().printerName, frxReport1->options().copies))
            Wydrukowano = true;
    });
    connect(sbWyslij, &QToolButton::clicked, this, &TxfrFRWydrukBazowyPrn::Wyslij);
    connect(sbSchemat, &QToolButton::clicked, this, &TxfrFRWydrukBazowyPrn::PokazSchematy);
    // close() on a visible dialog ends in reject(), so this button also leads to the question
    // about saving a changed template.
    connect(sbZamknij, &QToolButton::clicked, this, &QDialog::close);
}

// Most menus have one connection for the whole menu and tell the entries apart by the tag in the
// action's data; pmSchemat connects each entry to its own method.
void TxfrFRWydrukBazowyPrn::budujMenu()
{
    puRozmiar = vyn::podglad::menuRozmiaru(this);
    connect(puRozmiar, &QMenu::triggered, this,
            [this](const QAction *a) { vyn::podglad::ustawPowiekszenie(pvPodglad, sbRozmiar, a); });
    sbRozmiar->setMenu(puRozmiar);
    sbRozmiar->setPopupMode(QToolButton::InstantPopup);

    pmEksport = vyn::podglad::menu("pmEksport", this);
    wypelnij(pmEksport, kEksportyFRWydrukBazowyPrn);
    connect(pmEksport, &QMenu::triggered, this, [this](QAction *a) { eksportuj(a->data().toInt()); });
    sbEksport->setMenu(pmEksport);
    sbEksport->setPopupMode(QToolButton::InstantPopup);

    pmSchemat = vyn::podglad::menu("pmSchemat", this);
    miListaSzablonow = pozycja(pmSchemat, "miListaSzablonow", QStringLiteral("Lista szablonów"));
    miEdytujSzablon = pozycja(pmSchemat, "miEdytujSzablon", QStringLiteral("Edytuj szablon"));
    mniEdytujdefinicjszablonu1 =
        pozycja(pmSchemat, "mniEdytujdefinicjszablonu1", QStringLiteral("Edytuj definicję szablonu"));
    miZapiszSzablon = pozycja(pmSchemat, "miZapiszSzablon", QStringLiteral("Zapisz szablon"));
    miZapiszSzablonJako = pozycja(pmSchemat, "miZapiszSzablonJako", QStringLiteral("Zapisz szablon jako..."));
    connect(miListaSzablonow, &QAction::triggered, this, &TxfrFRWydrukBazowyPrn::pokazListeSzablonow);
    connect(miEdytujSzablon, &QAction::triggered, this, &TxfrFRWydrukBazowyPrn::EdytujSzablon);
    connect(mniEdytujdefinicjszablonu1, &QAction::triggered, this, &TxfrFRWydrukBazowyPrn::edytujDefinicje);
    connect(miZapiszSzablon, &QAction::triggered, this, [this] { ZapiszSchemat(false); });
    connect(miZapiszSzablonJako, &QAction::triggered, this, [this] { ZapiszSchemat(true); });
    sbSchemat->setMenu(pmSchemat);
    // Unlike the InstantPopup buttons, this one has two parts: the arrow opens pmSchemat, while a
    // click on the button itself emits clicked and runs PokazSchematy().
    sbSchemat->setPopupMode(QToolButton::MenuButtonPopup);

    apmSchematy = vyn::podglad::menu("apmSchematy", this);
    // The data of an entry in this menu is the template's id, passed straight to WczytajSchemat().
    connect(apmSchematy, &QMenu::triggered, this, [this](QAction *a) { WczytajSchemat(a->data().toInt()); });

    pmPreview = vyn::podglad::menu("pmPreview", this);
    pozycja(pmPreview, "Rozwinwszystko1", QStringLiteral("Rozwiń wszystko"), 1);
    pozycja(pmPreview, "Zwinwszystko1", QStringLiteral("Zwiń wszystko"), 0);
    // Goes through the virtual ExpandCollapseAll(), so a derived form's own version is the one
    // that runs.
    connect(pmPreview, &QMenu::triggered, this, [this](QAction *a) { ExpandCollapseAll(a); });
}

// Sets what rdMain reads and which records. IdRekordu above 0 restricts the rows, 0 leaves them
// unrestricted, and below 0 the report gets no main rows. A negative identifier switches rdMain
// off, and AfterCreate() then skips its refresh.
void TxfrFRWydrukBazowyPrn::ustawRdMain(int identyfikator)
{
    rdMain->Active = identyfikator >= 0;
    if (identyfikator < 0 || !AppIF)
        return;
    // An identifier is looked up among the views first and among the tables only when no view has
    // it.
    TvynView *widok = AppIF->Views.Val(identyfikator);
    rdMain->SetView(widok ? widok : AppIF->Tables.Val(identyfikator));
    if (IdRekordu > 0) {
        // The filtered field is ID unless _@FK_FIELD names another; an empty value there falls
        // back to ID too.
        const QString pole = AppLog::vynValue(Parametry, QStringLiteral("_@FK_FIELD"), QStringLiteral("ID"));
        QString lista = AppLog::vynValue(Parametry, QStringLiteral("_@PK_LIST"));
        // A list takes precedence over the single record: "5,7,9" becomes three lines for the IN
        // condition, while without a list IdRekordu 12 gives just "12". The list counts only when
        // IdRekordu is positive.
        if (lista.isEmpty())
            lista = QString::number(IdRekordu);
        lista.replace(u',', u'\n');
        rdMain->Conditions.insert({pole.isEmpty() ? QStringLiteral("ID") : pole,
                                   TvynDbWhereConditions(vynSqlGlobal::woIn, lista, QString(), false, false)});
    } else if (IdRekordu < 0) {
        // Detaches the dataset and nothing more: rdMain keeps its view and stays active.
        dsMain->UstawZapytanie(nullptr);
    }
}

// Copies the firm's contractor row into the report variables, and its NIP also into Parametry.
// This overwrites values the caller has put under the same keys, with empty ones when there is no
// row.
void TxfrFRWydrukBazowyPrn::czytajFirme()
{
    TAppMapa wiersz;
    TvynTable *kontrahenci = AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr;
    if (kontrahenci) {
        const TAppMapa warunek{{QStringLiteral("FIRMA"), AppLog::kJeden}};
        // Fewer than one record, or a failed read, counts as no firm: the row is cleared and each
        // variable below becomes empty.
        if (kontrahenci->SelectRecordWhere(&wiersz, kontrahenci->MakeWhere(&warunek, QString()), true) < 1)
            wiersz.clear();
    }
    for (const auto &[zmienna, kolumna] : kZmienneFirmy)
        (*Zmienne)[QLatin1String(zmienna)] = AppLog::vynValue(&wiersz, QLatin1String(kolumna));
    // The row as it is now (the company form may have changed it since the login), else the login's.
    QString &nip = (*Zmienne)[QStringLiteral("_FIRMA_NIP_")];
    // nip is a reference into the Zmienne map, so filling it here also changes the report
    // variable.
    if (nip.isEmpty() && AppData)
        nip = AppData->Val(mapy::kFirma, QStringLiteral("NIP"));
    (*Parametry)[QStringLiteral("FIRMA_NIP")] = nip;
}

// A user whose VYN is "1" has no restrictions; anyone else, also when AppData is missing, gets the
// ten below. Positions 0, 3, 12 and 13 stay allowed, so the designer receives 4095 - 1 - 8 = 4086.
void TxfrFRWydrukBazowyPrn::ustawOgraniczenia()
{
    Ograniczenia.reset();
    if (AppData && AppData->Val(mapy::kUzytkownik, QStringLiteral("VYN")) == AppLog::kJeden)
        return;
    for (const int p : {ogUsuwanieStron, ogNoweStrony, ogNowyRaport, ogOtworzRaport, ogZapiszRaport, ogPodgladRaportu,
                        ogZmienne, ogOpcjeRaportu, ogDaneRaportu, ogOstatniePliki})
        Ograniczenia.set(p);
}

// The second step of creation, to be called once the derived constructor has finished. The
// template step and the band settings come first, because both branches after them work on the
// finished design. Without a template to load, the data are read before RefreshPreview(), which
// prepares the pages from them.
void TxfrFRWydrukBazowyPrn::AfterCreate()
{
    // metaObject() is virtual, so the title shows the class of the derived form.
    if (AppDebug && AppDebug->IsDebug())
        setWindowTitle(windowTitle() + QStringLiteral("   K: ") + QLatin1String(metaObject()->className()));
    krokSzablonow();
    UstawBandy();
    if (m_doWczytania > 0) {
        WczytajSchemat(m_doWczytania);
    } else {
        // RefreshPreview() does not read the main data itself, so without this call the first
        // pages would be prepared without them.
        if (rdMain->Active)
            rdMain->DoRefresh(false);
        RefreshPreview();
    }
    m_brakKomponentuZgloszony = false;
    // The user's default printer comes first, then the workstation's; when both are empty, the
    // printer name already in the report options stays.
    QString drukarka = AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("DRUKARKA_DOMYSLNA")) : QString();
    if (drukarka.isEmpty() && AppData)
        drukarka = AppData->Val(mapy::kStanowisko, QStringLiteral("DRUKARKA_DOMYSLNA"));
    if (!drukarka.isEmpty())
        frxReport1->options().printerName = drukarka;
    frxReport1->options().twoPass = true;
    // The preview has no context menu of its own; a template with drill-down groups gives it pmPreview.
    WybranySchemat = m_doWczytania;
    // A missing, zero or negative LICZBA_KOPII leaves the number of copies in the report options
    // as it is.
    const int kopie = AppLog::vynIntValue(Parametry, QStringLiteral("LICZBA_KOPII"), 0);
    if (kopie > 0)
        frxReport1->options().copies = kopie;
}

// Empty on purpose in the base: the place for a derived form's last settings between AfterCreate()
// and exec().
void TxfrFRWydrukBazowyPrn::BeforeShow()
{}

// Hides bands at the caller's wish: _@NO_TITLE set to "1" hides TitleBand. Other values change
// nothing, a band already hidden is not shown again, and a design without the band is skipped.
void TxfrFRWydrukBazowyPrn::UstawBandy()
{
    const std::pair<const char *, const char *> bandy[] = {{"_@NO_PAGE_FOOTER", "FooterBand"},
                                                           {"_@NO_TITLE", "TitleBand"}};
    for (const auto &[klucz, nazwa] : bandy) {
        if (AppLog::vynValue(Parametry, QLatin1String(klucz)) != AppLog::kJeden)
            continue;
        if (vyn::report::Band *b = frxReport1->design().band(QLatin1String(nazwa)))
            b->visible = false;
    }
}

void TxfrFRWydrukBazowyPrn::BeforePreview()
{
    // A date set earlier is kept. It decides which of the firm's addresses is printed, so a
    // document can carry the address valid on its own day; today's date, once put in, serves the
    // later refreshes too.
    if (!iqFrm->param(QStringLiteral("ADR_DATA_OD")).isValid())
        iqFrm->setParam(QStringLiteral("ADR_DATA_OD"), QDate::currentDate());
    // Closed and opened again so that each preparation reads the firm's current data.
    iqFrm->close();
    // A failure is logged and the preparation goes on, without the firm's data.
    if (!iqFrm->open())
        IF->Log->Warning(QStringLiteral("Dane firmy do wydruku: ") + iqFrm->errorText());
}

// Prepares the report again and shows it; called after anything that changes the design or the
// expanded groups. Of the queries, it reopens just the firm's, in BeforePreview().
void TxfrFRWydrukBazowyPrn::RefreshPreview()
{
    const TAppCzekaj czekaj(QStringLiteral(" · PRZYGOTOWANIE WYDRUKU... · "));
    BeforePreview();
    // The preview lets go of the report first, so that it does not show pages while prepare()
    // rebuilds them.
    pvPodglad->setReport(nullptr);
    pvPodglad->setReport(&frxReport1->prepare());
    BlokujPierwsza();
    BlokujOstatnia();
}

void TxfrFRWydrukBazowyPrn::CentrujTytul()
{
    stxTytul->setAlignment(Qt::AlignCenter);
}

void TxfrFRWydrukBazowyPrn::BlokujPierwsza()
{
    vyn::podglad::blokujPierwsza(pvPodglad, sbPierwsza, sbPoprzednia);
}

void TxfrFRWydrukBazowyPrn::BlokujOstatnia()
{
    vyn::podglad::blokujOstatnia(pvPodglad, sbNastepna, sbOstatnia);
}

// Tag 1 expands; any other tag, or a null sender, collapses. The report has to be prepared again
// for this, so the state of both side panes is saved before and put back after.
void TxfrFRWydrukBazowyPrn::ExpandCollapseAll(const QAction *sender)
{
    const bool miniatury = pvPodglad->thumbnailsVisible();
    const bool indeks = pvPodglad->outlineVisible();
    frxReport1->setAllExpanded(sender && sender->data().toInt() == 1);
    RefreshPreview();
    pvPodglad->setThumbnailsVisible(miniatury);
    pvPodglad->setOutlineVisible(indeks);
}

// An entry with an empty string still counts as a value and returns true. When the name is
// missing, wartosc is left untouched.
bool TxfrFRWydrukBazowyPrn::GetAdditionalValue(const QString &nazwa, QVariant &wartosc) const
{
    const auto it = Zmienne->find(nazwa);
    if (it == Zmienne->end())
        return false;
    wartosc = it->second;
    return true;
}

// Finds the built-in value first and then lets the Zmienne map replace it. A known name is
// answered even when AppConst is missing, with an empty string.
bool TxfrFRWydrukBazowyPrn::WartoscZmiennej(const QString &nazwa, QVariant &wartosc) const
{
    bool znana = true;
    if (nazwa == QLatin1String("_NAZWA_PROGRAMU_"))
        wartosc = IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString();
    else if (nazwa == QLatin1String("_WERSJA_PROGRAMU_"))
        wartosc = AppConst ? AppConst->Const(QStringLiteral("PRN_WERSJA_PROGRAMU")) : QString();
    else if (nazwa == QLatin1String("_COPYRIGHT_"))
        wartosc = IF->Knf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("PRN_COPYRIGHT")).toString();
    else if (nazwa == QLatin1String("_WWW_"))
        wartosc = AppConst ? AppConst->Const(QStringLiteral("PRN_WWW")) : QString();
    else
        znana = false;
    // The map lookup must stay on the left of ||. With znana first, the lookup would be skipped
    // for _WWW_ and the other built-in names, and the caller's value could not replace theirs.
    return GetAdditionalValue(nazwa, wartosc) || znana;
}

// format is the tag of the chosen menu entry, 5 for PDF. Unlike Wyslij(), this passes neither
// FILE_NAME nor SHOW_DIALOG and leaves both to the export command.
void TxfrFRWydrukBazowyPrn::eksportuj(int format)
{
    TvynParametry p;
    p.InsOvr(QStringLiteral("FORMAT"), format);
    p.InsOvr(QStringLiteral("TITLE"), stxTytul->text());
    p.Obiekty.Ins(QStringLiteral("REPORT"), frxReport1);
    IF->Exe(QStringLiteral("FAST_REPORT_EXPORT"), &p);
}

// Exports the report to a temporary file, hands its path to the e-mail logic as _ZALACZNIK and
// removes the file again. Each outcome, failures included, runs through to the removal and the
// refresh at the end.
void TxfrFRWydrukBazowyPrn::Wyslij()
{
    // A folder of this user's own, so that no other user reads or replaces the file.
    const QTemporaryDir katalog(QDir::temp().filePath(QStringLiteral("tarvo-wydruk-XXXXXX")));
    const QString plik = katalog.filePath(QStringLiteral("wydruk.pdf"));
    TvynParametry p;
    p.InsOvr(QStringLiteral("SHOW_DIALOG"), 0);
    p.InsOvr(QStringLiteral("FILE_NAME"), plik);
    p.Obiekty.Ins(QStringLiteral("REPORT"), frxReport1);
    // Checked from left to right: without a valid folder the export is not run, and a success
    // reported by the command counts only if the file is really there.
    const bool zapisany =
        katalog.isValid() && IF->Exe(QStringLiteral("FAST_REPORT_EXPORT"), &p).toBool() && QFile::exists(plik);
    TLog *poczta = AppIF ? AppIF->Logs.Val(IDX("MI_EML")) : nullptr;
    if (!zapisany) {
        const QString blad = QStringLiteral("Nie udało się zapisać wydruku do wysłania.");
        if (AppIF)
            AppIF->Kom(blad, vynKmn::kmnBlad);
        else
            IF->Log->Warning(blad);
    } else if (!poczta) {
        IF->Log->Warning(QStringLiteral("Brak obiektu logiki wiadomości e-mail (MI_EML)."));
    } else {
        TAppMapa wartosci;
        TAppMapa parametry{{QStringLiteral("_ZALACZNIK"), plik}};
        // The file is deleted right after this call, so Dodaj() has to be finished with the
        // attachment when it returns.
        poczta->Dodaj(&parametry, &wartosci, this);
    }
    // The folder itself goes when katalog is destroyed at the end of the method.
    QFile::remove(plik);
    RefreshPreview();
}

// The designer function returns nothing, so the template counts as changed after each visit and
// closing the form will ask about saving, even if nothing was edited.
void TxfrFRWydrukBazowyPrn::EdytujSzablon()
{
    projektant()(*frxReport1, *this);
    Zmieniony = true;
    RefreshPreview();
}

// The replacement applies to all forms, open ones included. Keep the returned function to restore
// the former designer later. nowy must hold something callable, as calling an empty std::function
// throws in EdytujSzablon().
TxfrFRWydrukBazowyPrn::TProjektant TxfrFRWydrukBazowyPrn::UstawProjektanta(TProjektant nowy)
{
    TProjektant stary = projektant();
    projektant() = std::move(nowy);
    return stary;
}

// A "yes" saves under the current template; any other answer drops the changes. The caller learns
// nothing of the answer, so closing cannot be cancelled here.
void TxfrFRWydrukBazowyPrn::zapytajOZapis()
{
    if (!Zmieniony)
        return;
    const QString pytanie = QStringLiteral("Czy zapisać zmiany w szablonie '")
        + AppLog::vynValue(&RekordSchematu, QStringLiteral("KOD")) + QStringLiteral("' ?");
    if (AppIF->Kom(pytanie, vynKmn::kmnZapytanie) == vynKmn::odpTak)
        ZapiszSchemat(false);
}

// Escape and sbZamknij both end here, which makes it the one place for the question; it is asked
// while the form is still open.
void TxfrFRWydrukBazowyPrn::reject()
{
    zapytajOZapis();
    QDialog::reject();
}

void TxfrFRWydrukBazowyPrn::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentrujTytul();
    // Focus goes to the preview instead of the first toolbar button, so the keyboard acts on the
    // pages.
    pvPodglad->setFocus();
}

// Takes wheel events that no child widget has used, so the pages scroll with the pointer elsewhere
// on the form too. Accepting the event keeps it from going on to the parent.
void TxfrFRWydrukBazowyPrn::wheelEvent(QWheelEvent *event)
{
    pvPodglad->scrollByWheel(event->angleDelta().y());
    event->accept();
}
