// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzZoLst.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uLog.h"
#include "uOrdSloty.h"
#include "uvynDbControls2.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "uxfmSumyListy.h"
#include "uZszPanel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace w = vyn::widgets;
using AppLog::vynValue;

namespace {

// Builds and runs the item list of a customer order, with a panel for the order's totals, a
// product search and a discount. BeforeShow fills the panel and stores the order and price list
// keys, which the later adds and the import rely on. New items come from the add button, from its
// group menu or from the search field, where Potwierdz starts the search. Work on an existing row
// first reads that row to see whether it has a detail, and picks the logic object accordingly.
// Refresh rebuilds the totals text from the grid's footer each time.
const QString kFkGpr = QStringLiteral("FK_GPR");
// The ending Zo belongs to the constant only: the text is FK_DEW, used as a map key and, in
// sbPrzeliczClick, as a column of the WHERE condition.
const QString kFkDewZo = QStringLiteral("FK_DEW");
const QString kFkPrdZo = QStringLiteral("FK_PRD");

// Gives null while there is no application interface, so callers that use the view directly must
// test it first, as SzukajProduktu does.
TvynView *widokZo(int identyfikator)
{
    return AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
}

// Callers test the result for null; the row methods then answer -1 and the search add does
// nothing.
TLog *logikaZo(int identyfikator)
{
    return AppIF ? AppIF->Logs.Val(identyfikator) : nullptr;
}

}   // namespace

TfmDpzZoLst::TfmDpzZoLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzZoLst::TfmDpzZoLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDpzZoLst::~TfmDpzZoLst() = default;

// Called once by each constructor. It only creates and wires the controls; whatever depends on the
// order is filled in later by BeforeShow.
void TfmDpzZoLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzZoLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"PRD_KOD", 150},
                     {"PRD_TYP", 60, true, true, "imDpzZoTyp"},
                     {"PRD_NAZWA", 200, false},
                     {"PRD_OPIS", 200},
                     {"JM_KOD", 40},
                     {"ILOSC", 80, true, true, "cxerIlosc"},
                     {"CENA_WALUTA", 80, true, true, "cxerCena"},
                     {"CENA_PLN", 80, false, true, "cxerCena"},
                     {"WARTOSC_NETTO_WALUTA", 90, false, true, "cxerKwota"},
                     {"WARTOSC_NETTO_PLN", 90, false, true, "cxerKwota"},
                     {"WARTOSC_VAT_PLN", 90, false, true, "cxerKwota"},
                     {"WARTOSC_BRUTTO_PLN", 90, false, true, "cxerKwota"},
                     {"RABAT", 60, true, true, "cxerKwota"},
                     {"KPR1_KOD", 80, false},
                     {"KPR2_KOD", 80, false},
                     {"KPR3_KOD", 80, false},
                     {"KPR4_KOD", 80, false},
                     {"KPR5_KOD", 80, false},
                     {"KPR6_KOD", 80, false},
                     {"KPR7_KOD", 80, false},
                     {"KPR8_KOD", 80, false},
                     {"KPR9_KOD", 80, false},
                     {"KPR10_KOD", 80, false},
                     {"ZSZ_NUMER_KOMPLETU", 60},
                     {"ZSZ_UWAGI_DO_PRODUKCJI", 200},
                     {"RCP_KOD", 100},
                     {"DPZ_TERMIN_REALIZACJI", 90},
                     {"PRD_KOD_U_ODBIORCY", 100},
                     {"PRD_NAZWA_U_ODBIORCY", 150},
                 });
    // The product's kind by its name (the images of the kinds are not in the action images).
    ZastosujEdytory(*this,
                    {EdytorStanow("imDpzZoTyp",
                                  {{0, QStringLiteral("Towar"), -1},
                                   {1, QStringLiteral("Produkt"), -1},
                                   {2, QStringLiteral("Usługa"), -1}})});
    // SetDokumentInfo looks for the two PLN sums among these footers. If either is taken out, the
    // totals label stays empty.
    StopkaListy(*tvMain, "PRD_KOD", {"WARTOSC_NETTO_PLN", "WARTOSC_BRUTTO_PLN", "WARTOSC_NETTO_WALUTA"}, {false, true});

    pmGpr = new QMenu(this);
    pmGpr->setObjectName(QStringLiteral("pmGpr"));
    pmGpr->setStyle(TAppPainter::StylMenu());
    sbDodaj->setMenu(pmGpr);
    // In this mode a click on the button itself still works as a plain add, and only the arrow
    // part opens the menu.
    sbDodaj->setPopupMode(QToolButton::MenuButtonPopup);
    // The menu is filled at the moment it opens, so it follows the current product groups.
    connect(pmGpr, &QMenu::aboutToShow, this, [this] {
        // aboutToShow comes before the menu is visible, so hiding it right here would have no
        // effect. The queued call runs after it has been shown.
        if (pmGprPopup() != 0)
            QMetaObject::invokeMethod(pmGpr, &QMenu::hide, Qt::QueuedConnection);
    });
    sbImportujProdukty = PrzyciskZa(sbUsun, "sbImportujProdukty", "Importuj specyfikację z pliku zewnętrznego", 29);
    connect(sbImportujProdukty, &QToolButton::clicked, this, [this] { sbImportujProduktyClick(); });

    // The order with its totals, and below it the search and the discount.
    paInfo = new QWidget(paMain);
    paInfo->setObjectName(QStringLiteral("paInfo"));
    auto *wiersze = new QVBoxLayout(paInfo);
    wiersze->setContentsMargins(0, 0, 0, 0);
    wiersze->setSpacing(0);
    if (auto *glowny = qobject_cast<QBoxLayout *>(paMain->layout()))
        glowny->insertWidget(glowny->indexOf(paFilters), paInfo);
    // The panel struct is kept as a member because BeforeShow fills the same controls again
    // through it.
    m_panel = zsz::ZbudujPanel(paInfo, nullptr, QStringLiteral("Zamawiający "));
    m_panel.panel->setObjectName(QStringLiteral("paDokument"));
    laNettoBrutto = zsz::Etykieta(m_panel.panel, "laNettoBrutto", QString(), true);
    // The cast is unchecked and takes it as given that ZbudujPanel lays the panel out in a box
    // layout.
    static_cast<QBoxLayout *>(m_panel.panel->layout())->addStretch();
    auto *szukaj = new QWidget(paInfo);
    szukaj->setObjectName(QStringLiteral("paSzukaj"));
    auto *uklad = new QHBoxLayout(szukaj);
    uklad->setContentsMargins(6, 2, 6, 2);
    wiersze->addWidget(szukaj);
    zsz::Etykieta(szukaj, "laSzukaj", QStringLiteral("Szukaj "));
    edKod = new QLineEdit(szukaj);
    edKod->setObjectName(QStringLiteral("edKod"));
    // Lets eventFilter see the arrow keys before the field handles them.
    edKod->installEventFilter(this);
    uklad->addWidget(edKod, 1);
    zsz::Etykieta(szukaj, "laRabat", QStringLiteral("Rabat "));
    ceRabat = vyn::views::Kalkulator(QStringLiteral("ceRabat"), "cxerProcent");
    ceRabat->setParent(szukaj);
    ceRabat->setValue(0);
    ceRabat->setFixedWidth(70);
    uklad->addWidget(ceRabat);
    zsz::Etykieta(szukaj, "laProcent", QStringLiteral("%"));
    sbPrzelicz = new QToolButton(szukaj);
    sbPrzelicz->setObjectName(QStringLiteral("sbPrzelicz"));
    sbPrzelicz->setText(QStringLiteral("Przelicz"));
    sbPrzelicz->setToolTip(QStringLiteral("Przelicz rabat dla zaznaczonych pozycji"));
    uklad->addWidget(sbPrzelicz);
    connect(sbPrzelicz, &QToolButton::clicked, this, [this] { sbPrzeliczClick(); });
    // Stays hidden until BeforeShow knows whether the list is open for adding.
    paInfo->hide();
}

void TfmDpzZoLst::AfterCreate()
{
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA ZAMÓWIENIA · "));
    // The default group is the one marked GPR_DOMYSLNY = 1. When the table is not available or no
    // key of at least 1 is found, the GPR_ND setting takes its place. DodajRekord reads the
    // result.
    DomyslnaGrupa = 0;
    if (TvynTable *grupy = AppIF ? AppIF->Tables.Val(IDX("MI_GPR")) : nullptr) {
        TAppMapa domyslna{{QStringLiteral("GPR_DOMYSLNY"), QStringLiteral("1")}};
        DomyslnaGrupa = grupy->SelectPkValue(grupy->MakeWhere(&domyslna, QString()));
    }
    if (DomyslnaGrupa < 1)
        DomyslnaGrupa = AppLog::System(QStringLiteral("GPR_ND"));
    TxfmListaZalezna::AfterCreate();
}

// Reads the order's row anew on each call, so the search works with the order's present price list
// and warehouse and not with the values stored by BeforeShow.
TAppMapa TfmDpzZoLst::zamowienie() const
{
    return vyn::views::RekordKlucza(widokZo(IDX("MI_DEW")), parametr(QStringLiteral("_@FK_VALUE")));
}

void TfmDpzZoLst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    // isHidden is asked and not isVisible, because before the window is shown isVisible is false
    // for every child. isHidden is true only for a button that was itself hidden.
    paInfo->setVisible(!sbDodaj->isHidden());
    // On this path the stored order and price list keys are not set, and the import button then
    // only refreshes the list.
    if (sbDodaj->isHidden())
        return;
    const TAppMapa dokument = zsz::WypelnijPanel(m_panel, parametr(QStringLiteral("_@FK_VALUE")));
    m_zamowienieId = AppLog::vynIntValue(&dokument, QStringLiteral("ID"), 0);
    m_cennikId = AppLog::vynIntValue(&dokument, QStringLiteral("FK_CNN_"), 0);
    const TAppMapa kontrahent = vyn::views::RekordKlucza(AppIF ? AppIF->Tables.Val(IDX("MI_KNT")) : nullptr,
                                                         vynValue(&dokument, QStringLiteral("FK_KNT")));
    // The discount starts from the customer's own RABAT, or 0 when the customer's row has none.
    // The user can change it before adding or recalculating.
    ceRabat->setValue(vynValue(&kontrahent, QStringLiteral("RABAT"), QStringLiteral("0")));
}

// The totals are taken from the footer, so they have to follow the base class's reload.
void TfmDpzZoLst::Refresh(int id)
{
    TxfmListaZalezna::Refresh(id);
    SetDokumentInfo();
}

void TfmDpzZoLst::SetDokumentInfo()
{
    const auto &stopki = tvMain->footerSummaries();
    QString netto;
    QString brutto;
    bool saNetto = false;
    bool saBrutto = false;
    for (std::size_t i = 0; i < stopki.size(); ++i) {
        // A footer may name its field or only its column. Comparing the end of the name also
        // accepts a name with a prefix, while WARTOSC_NETTO_WALUTA matches neither test and is
        // skipped.
        const QString pole = stopki[i].field.isEmpty() ? stopki[i].column : stopki[i].field;
        const bool jestNetto = pole.endsWith(QLatin1String("WARTOSC_NETTO_PLN"));
        const bool jestBrutto = pole.endsWith(QLatin1String("WARTOSC_BRUTTO_PLN"));
        if (!jestNetto && !jestBrutto)
            continue;
        // A null footer value means there is no sum, which is kept apart from a sum of zero.
        const bool pusta = tvMain->footerValue(int(i)).isNull();
        (jestNetto ? saNetto : saBrutto) = !pusta;
        (jestNetto ? netto : brutto) = tvMain->footerText(int(i));
    }
    // Both sums are needed, otherwise the label is cleared. Footer texts 100.00 and 123.00 give "
    // Netto:100.00 PLN   Brutto:123.00 PLN".
    laNettoBrutto->setText(saNetto && saBrutto ? QStringLiteral(" Netto:") + netto + QStringLiteral(" PLN   Brutto:")
                                   + brutto + QStringLiteral(" PLN")
                                               : QString());
}

// The caller leaves the menu open only for a result of 0. With a positive result the add has
// already been run here, and a negative one passes through with nothing added.
int TfmDpzZoLst::pmGprPopup()
{
    TvynConditions aktywne;
    // Only groups with NIEAKTYWNY equal to 0 get into the menu.
    aktywne.insert({QStringLiteral("NIEAKTYWNY"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    const int wynik = TAppPainter::FillPopupMenu(pmGpr, widokZo(IDX("MI_GPR")), QStringLiteral("KOD"),
                                                 QStringLiteral("KOD COLLATE UNICODE_CI"), &aktywne, false);
    if (wynik > 0) {
        // The group used is the GPR_ND setting; the positive result itself is not a group key.
        ZamOdb(AppLog::System(QStringLiteral("GPR_ND")));
        return wynik;
    }
    // Each menu entry carries its group key as data, which is read when the entry is chosen.
    if (wynik == 0)
        for (QAction *pozycja : pmGpr->actions())
            connect(pozycja, &QAction::triggered, this, [this, pozycja] { ZamOdb(pozycja->data().toInt()); });
    return wynik;
}

// The _@DODAJ mark goes only with groups other than GPR_ND. If GPR_ND is 1, group 1 sends just
// FK_GPR = 1, while group 4 sends FK_GPR = 4 and _@DODAJ = 1.
void TfmDpzZoLst::ZamOdb(int grupa)
{
    TAppMapa params;
    TAppMapa wartosci{{kFkGpr, QString::number(grupa)}};
    if (grupa != AppLog::System(QStringLiteral("GPR_ND")))
        wartosci[QStringLiteral("_@DODAJ")] = QStringLiteral("1");
    AddRecord(&wartosci, &params);
}

int TfmDpzZoLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa w;
    TAppMapa p;
    // Callers may pass null for either map; a local one then stands in, and what is added to it is
    // gone after the call.
    TAppMapa *wartosci = values ? values : &w;
    TAppMapa *parametry = params ? params : &p;
    // The order among the values too: the lines' logic and its right read their document there.
    AppLog::AddIf(parametry, kFkDewZo, MasterValue());
    AppLog::AddIf(wartosci, kFkDewZo, MasterValue());
    AppLog::AddIf(parametry, QStringLiteral("RABAT"), ceRabat->value().toString());
    // This key comes from BeforeShow and is 0 if the panel was not filled.
    AppLog::AddIf(wartosci, QStringLiteral("FK_CNN"), QString::number(m_cennikId));
    // Has to stand before the test of FK_GPR below, which reads the group back from the same map.
    AppLog::AddIf(wartosci, kFkGpr, QString::number(DomyslnaGrupa));
    if (const int odbiorca = parametr(QStringLiteral("ID_KNT_ODBIORCA")).toInt(); odbiorca > 0)
        AppLog::AddIf(wartosci, QStringLiteral("ID_KNT_ODBIORCA"), QString::number(odbiorca));
    // Applies the same rule as ZamOdb to whichever group is now in the values, so a plain add with
    // a default group other than GPR_ND gets the mark as well.
    if (vynValue(wartosci, kFkGpr) != QString::number(AppLog::System(QStringLiteral("GPR_ND"))))
        AppLog::AddIf(wartosci, QStringLiteral("_@DODAJ"), QStringLiteral("1"));
    return LogicObject ? LogicObject->Dodaj(parametry, wartosci, this) : -1;
}

// Returns the detail key and also hands back the whole row through the argument, so that naWierszu
// need not read it again for the group and the product.
int TfmDpzZoLst::szczegolWiersza(TAppMapa &wiersz)
{
    wiersz = vyn::views::RekordKlucza(widokZo(IDX("MI_DPZZO")), QString::number(BiezaceId()));
    return AppLog::vynIntValue(&wiersz, QStringLiteral("ZSZ_ID"), 0);
}

int TfmDpzZoLst::naWierszu(int (TLog::*operacja)(int, TAppMapa *, TAppMapa *, QWidget *), TAppMapa *values,
                           TAppMapa *params)
{
    TAppMapa w;
    TAppMapa p;
    TAppMapa *wartosci = values ? values : &w;
    TAppMapa *parametry = params ? params : &p;
    TAppMapa wiersz;
    const int szczegol = szczegolWiersza(wiersz);
    const int linia = BiezaceId();
    // No focused line: 0 is returned, as distinct from the -1 for a missing logic object.
    if (linia < 1)
        return 0;
    AppLog::AddIf(wartosci, kFkGpr, vynValue(&wiersz, kFkGpr));
    AppLog::AddIf(parametry, kFkDewZo, MasterValue());
    // Here the group goes into the values, the order and the product into the parameters.
    AppLog::AddIf(parametry, kFkPrdZo, vynValue(&wiersz, kFkPrdZo));
    if (szczegol < 1) {
        TLog *linie = logikaZo(IDX("MI_DPZ"));
        return linie ? (linie->*operacja)(linia, parametry, wartosci, this) : -1;
    }
    if (!LogicObject)
        return -1;
    const int r = (LogicObject->*operacja)(szczegol, parametry, wartosci, this);
    if (r <= 0)
        return r;
    // The list stands on the item's line, the row of the new detail.
    const TAppMapa nowy = vyn::views::RekordKlucza(LogicObject->Tabela(), QString::number(r));
    // The logic answered with a detail key, but this list is keyed by lines. If r is 32 and that
    // detail has FK_DPZ 8, the method returns 8; when FK_DPZ cannot be read, r itself is returned.
    return AppLog::vynIntValue(&nowy, QStringLiteral("FK_DPZ"), r);
}

int TfmDpzZoLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    return naWierszu(&TLog::Edytuj, values, params);
}

int TfmDpzZoLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    return naWierszu(&TLog::Klonuj, values, params);
}

// Works on the key it is given and not on the focused row, so it reads that row itself instead of
// using szczegolWiersza. The key sent on is the detail's when there is one, otherwise the line's.
int TfmDpzZoLst::UsunRekord(int id, TAppMapa *params)
{
    TAppMapa p;
    TAppMapa *parametry = params ? params : &p;
    TAppMapa wiersz = vyn::views::RekordKlucza(widokZo(IDX("MI_DPZZO")), QString::number(id));
    const int szczegol = AppLog::vynIntValue(&wiersz, QStringLiteral("ZSZ_ID"), 0);
    if (szczegol > 0)
        return LogicObject ? LogicObject->UsunRekord(QString::number(szczegol), parametry) : -1;
    TLog *linie = logikaZo(IDX("MI_DPZ"));
    return linie ? linie->UsunRekord(QString::number(id), parametry) : -1;
}

bool TfmDpzZoLst::Potwierdz()
{
    // With the cursor in the search field, confirming means "add this product". The focus is set
    // again because a message or a picker may have taken it, and false keeps the list from being
    // confirmed.
    if (edKod->hasFocus()) {
        dodajZWyszukiwania();
        edKod->setFocus();
        return false;
    }
    if (rdMain->xSaRekordy())
        return true;
    // Without the application interface the question cannot be put, and the empty order counts as
    // not confirmed.
    return AppIF
        && AppIF->Kom(QStringLiteral("Czy na pewno zapisać pusty dokument?"), vynKmn::kmnZapytanie) == vynKmn::odpTak;
}

// Adds the product found by one of two routes, depending on PRODUKT_KONCOWY. The routes expect the
// product key in different maps: the MI_ZSZ logic gets it in the values, the MI_RBF logic in the
// parameters.
void TfmDpzZoLst::dodajZWyszukiwania()
{
    const int produkt = SzukajProduktu(edKod->text());
    if (produkt <= 0)
        return;
    const TAppMapa wiersz =
        vyn::views::RekordKlucza(AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr, QString::number(produkt));
    TAppMapa params{{kFkDewZo, MasterValue()}};
    // The group is taken from the product itself and not from DomyslnaGrupa.
    TAppMapa wartosci{{kFkGpr, vynValue(&wiersz, kFkGpr)},
                      {QStringLiteral("FK_CNN"), QString::number(m_cennikId)},
                      {kFkDewZo, MasterValue()}};
    if (vynValue(&wiersz, QStringLiteral("PRODUKT_KONCOWY")) == QLatin1String("1")) {
        // The item is added for the base product named by FK_PRD_BAZOWY; the product found is the
        // fallback when the row gives none.
        wartosci[kFkPrdZo] = vynValue(&wiersz, QStringLiteral("FK_PRD_BAZOWY"), QString::number(produkt));
        if (TLog *pozycje = logikaZo(IDX("MI_ZSZ")))
            pozycje->Dodaj(&params, &wartosci, this);
        return;
    }
    params[kFkPrdZo] = QString::number(produkt);
    wartosci[QStringLiteral("_@XFRLISTA_DODAJ")] = QString::number(IDX("MI_RBF"));
    wartosci[QStringLiteral("KOD_WYSZUKIWANY")] = edKod->text();
    if (TLog *wydania = logikaZo(IDX("MI_RBF")))
        wydania->Dodaj(&params, &wartosci, this);
}

int TfmDpzZoLst::SzukajProduktu(const QString &tekst)
{
    const QString s = tekst.trimmed().toUpper();
    if (s.isEmpty())
        return 0;
    const TAppMapa dokument = zamowienie();
    int cennik = AppLog::vynIntValue(&dokument, QStringLiteral("FK_CNN_"), 0);
    // An order without a price list is searched in the base one, so the query has a price list key
    // to compare with.
    if (cennik <= 0)
        cennik = AppLog::System(QStringLiteral("CNN_PODSTAWOWY"));
    const int magazyn = AppLog::vynIntValue(&dokument, QStringLiteral("FK_MGZ"), 0);
    TvynView *stany = widokZo(IDX("MI_SMGWD"));
    if (!stany || !AppDM || !AppDM->DbE)
        return 0;
    // The text is data: a quoted literal (quotes doubled) matched by CONTAINING, which takes % and _
    // as themselves.
    bool poprawny = false;
    // The call reports through its last argument whether the text could be turned into a literal.
    // If not, no query is run.
    const QString literal = AppDM->DbE->WhereValue(s, vynSqlGlobal::dbfText, false, &poprawny);
    if (!poprawny)
        return 0;
    // The literal must be the last arg call. Each call replaces the lowest numbered marker in the
    // text so far, so a search for "A%1" put in earlier would have its own %1 replaced by a later
    // key. One call fills all three places of %3.
    const QString warunek =
        QStringLiteral(
            " WHERE DO_SPRZEDAZY = 1 AND FK_CNN = %1 AND FK_MGZ = %2 AND PRODUKT_BAZOWY = 0 AND (KOD CONTAINING %3 "
            "OR NAZWA CONTAINING %3 OR KOD_KRESKOWY CONTAINING %3)")
            .arg(cennik)
            .arg(magazyn)
            .arg(literal);
    TAppMapa wiersz;
    int ile = stany->SelectRecordWhere(&wiersz, warunek, true);
    // Several hits are narrowed by leaving out definable templates, and the second query replaces
    // both the count and the row. Three hits with two templates become one and need no picker; two
    // hits that are both templates become zero and end in the message. A single hit is not
    // narrowed, even if it is a template.
    if (ile > 1)
        ile =
            stany->SelectRecordWhere(&wiersz, warunek + QStringLiteral(" AND PRODUKT_DEFINIOWALNY_SZABLON = 0"), true);
    if (ile <= 0) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie znaleziono asortymentu o podanych kryteriach."), vynKmn::kmnInformacja);
        return 0;
    }
    if (ile == 1) {
        // A product with an FK_CGR of 1 or more is a parent of variants and cannot be ordered
        // itself; the user is asked for the variant's code.
        if (AppLog::vynIntValue(&wiersz, QStringLiteral("FK_CGR"), 0) >= 1) {
            if (AppIF)
                AppIF->Kom(QStringLiteral("Wskazano asortyment nadrzędny posiadający cechy. Wprowadź kod asortymentu "
                                          "oznaczonego cechą."),
                           vynKmn::kmnInformacja);
            return 0;
        }
        return AppLog::vynIntValue(&wiersz, QStringLiteral("ID"), 0);
    }
    // Still more than one hit: the user chooses from the stock list for the same price list and
    // warehouse. The filter gets the bare text, not the quoted literal built for the query.
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
               {QStringLiteral("FK_CNN"), QString::number(cennik)},
               {QStringLiteral("FK_MGZ"), QString::number(magazyn)},
               {QStringLiteral("LIKE_FILTER"), s},
               {QStringLiteral("POKAZ_CECHY"), QStringLiteral("1")},
               {QStringLiteral("STANY_ZEROWE"), QStringLiteral("1")},
               {QStringLiteral("FMSMGWDLST::ASORTYMENT_HANDLOWY"), QStringLiteral("1")}};
    const int wybrany = AppIF ? AppIF->fmLista(IDX("MI_SMGWD"), true, IDX("MI_PRD"), IDX("MI_SMGWD"), &p, this) : 0;
    // Closing the picker without a choice is reported like a failed search, as 0.
    return wybrany > 0 ? wybrany : 0;
}

void TfmDpzZoLst::sbPrzeliczClick()
{
    // The discount changes the order's lines: the item logic's right (the order edit right) first.
    if (!LogicObject || LogicObject->Prawo(TLog::Polecenie::Edytuj) <= 0)
        return;
    const double r = AppLog::vynStrToFloat(ceRabat->value().toString(), 0);
    // 100 itself is refused, 99.5 is accepted.
    if (r >= 100) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Wartość procentowa rabatu musi być mniejsza od 100."), vynKmn::kmnInformacja);
        return;
    }
    TvynTable *linie = AppIF ? AppIF->Tables.Val(IDX("MI_DPZ")) : nullptr;
    if (!linie)
        return;
    // The sign is turned for storage: an entered 12.5 is written to the lines as -12.5000.
    const QString rabat = QString::number(-r, 'f', 4);
    // Writes the discount to each line whose given column equals the given key; used with the
    // order's key or with a line's.
    const auto ustaw = [&](const QString &kolumna, const QString &klucz) {
        TAppMapa wartosci{{QStringLiteral("RABAT"), rabat}};
        TAppMapa warunek{{kolumna, klucz}};
        QString pole;
        linie->UpdateWhere(&wartosci, pole, linie->MakeWhere(&warunek, QString()), false);
    };
    const QList<int> wybrane = vyn::views::Klucze(GetSelectedIdList(QStringLiteral("ID")));
    // With nothing selected, one update covers all lines of the order, and the loop below has
    // nothing to go through. With a selection, only the chosen lines are updated, one by one.
    if (wybrane.isEmpty())
        ustaw(kFkDewZo, QString::number(parametr(QStringLiteral("_@FK_VALUE")).toInt()));
    for (const int id : wybrane)
        ustaw(QStringLiteral("ID"), QString::number(id));
    // Reloads the rows and, through Refresh, the totals text as well.
    Refresh(0);
}

void TfmDpzZoLst::sbImportujProduktyClick()
{
    // The import works on the whole order, so it is given the order's key and not a row's. The
    // list is reloaded even if the import was not run or failed.
    if (const int dew = m_zamowienieId; dew > 0) {
        TAppMapa params;
        TLog::OperacjaObiektu(IDX("MI_ZSZ"), sloty::zsz::kImportExcel, &params, this, dew, nullptr);
    }
    Refresh(0);
}

bool TfmDpzZoLst::eventFilter(QObject *obiekt, QEvent *event)
{
    if (obiekt == edKod && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        // Up and Down leave the search field for the grid, and true stops the key there. Other
        // keys, Enter among them, go on to the base class.
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            tvMain->setFocus();
            return true;
        }
    }
    return TxfmListaZalezna::eventFilter(obiekt, event);
}
