// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDokumentyLst.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FilterCriteria.h"
#include "GridTableView.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uOdpowiedzi.h"
#include "uOkienProduktu.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxDateTimeManager.h"
#include "uvynPrzyciski.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Comparisons with this value are textual: it is the fallback for absent keys and also the value
// that means no kind or no period.
const QString kZero = QStringLiteral("0");

using vyn::okna::numer;

// Null without the application interface, so the methods that query a table test the result first.
TvynTable *tabela(const char *identyfikator)
{
    return AppIF ? AppIF->Tables.Val(numer(identyfikator)) : nullptr;
}

// The user's period column of a document group; "" for any other group.
QString poleOkresu(const QString &grupa)
{
    if (grupa == u"0")
        return QStringLiteral("FK_PCZ_MAGAZYNOWY");
    if (grupa == u"1")
        return QStringLiteral("FK_PCZ_HANDLOWY");
    if (grupa == u"3")
        return QStringLiteral("FK_PCZ_ZAMOWIENIE");
    // Group "2", for example, has no period column, so oknoDat then asks for an empty field name
    // with the fallback "0".
    return QString();
}

// The correction items: menu item name, caption, tag (the kind code) and the kind's flag column.
struct RodzajKorekty
{
    const char *nazwa;
    const char *tytul;
    int kod;
    const char *flaga;
};
// The order must match the action arrays in zbudujDokumenty and sbKorektaClick, which are walked
// with the same index. Position and code differ: index 1 holds code 4.
constexpr RodzajKorekty kKorekty[] = {
    {"mnKorektaIlosci", "Korekta ilości (zwrot)", 1, "KOREKTA_ILOSCI"},
    {"mnKorektaIlosciWydanie", "Korekta ilości (wydanie)", 4, "KOREKTA_ILOSCI_PLUS"},
    {"mnKorektaWartosci", "Korekta ceny / rabatu", 2, "KOREKTA_WARTOSCI"},
    {"mnKorektaVat", "Korekta stawki VAT", 3, "KOREKTA_VAT"},
};
// The code issued at once when the kind allows one correction only, in the order of precedence.
constexpr int kPierwszenstwo[] = {1, 2, 4, 3};

}   // namespace

TfmDokumentyLst::TfmDokumentyLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Only the widgets are built here. Parameters are read from AfterCreate on, because a derived
    // list writes its keys just before calling it.
    zbudujDokumenty();
}

TfmDokumentyLst::TfmDokumentyLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbudujDokumenty();
}

// Defined here and not in the header, because the unique_ptr member Magazyny needs the complete
// type of TvynComboBoxId2 to delete it, and the header only declares that class.
TfmDokumentyLst::~TfmDokumentyLst() = default;

// ---- the form ----

void TfmDokumentyLst::zbudujDokumenty()
{
    setObjectName(QStringLiteral("fmDokumentyLst"));
    using vyn::views::przycisk;
    sbKlonuj->hide();
    sbDrukuj->setToolTip(QStringLiteral("Drukuj dokument"));
    sbDrukuj->show();
    pmDrukujDokument = new QMenu(this);
    pmDrukujDokument->setObjectName(QStringLiteral("pmDrukujDokument"));
    mniDrukujduplikat1 = pmDrukujDokument->addAction(QStringLiteral("Drukuj duplikat dokumentu"));
    mniDrukujduplikat1->setObjectName(QStringLiteral("mniDrukujduplikat1"));
    miDrukujspecyfikacjewglokalizacji =
        pmDrukujDokument->addAction(QStringLiteral("Drukuj specyfikację wg. lokalizacji"));
    miDrukujspecyfikacjewglokalizacji->setObjectName(QStringLiteral("miDrukujspecyfikacjewglokalizacji"));
    sbDrukuj->setMenu(pmDrukujDokument);
    // In this mode a click on the button itself still emits clicked and prints, while the arrow
    // beside it opens the menu.
    sbDrukuj->setPopupMode(QToolButton::MenuButtonPopup);

    // The document buttons follow the print button.
    auto *uklad = static_cast<QHBoxLayout *>(paButtons->layout());
    // A temporary layout, needed because przycisk asks for one. The buttons are moved out of it
    // below, to a chosen position in the real layout.
    QHBoxLayout przyciski;
    sbZatwierdzDokument =
        przycisk(paButtons, &przyciski, {"sbZatwierdzDokument", "Zatwierdź", "Zatwierdź dokument", true});
    sbDoBrudnopisu =
        przycisk(paButtons, &przyciski, {"sbDoBrudnopisu", "Brudnopis", "Przywróć dokument do brudnopisu", false});
    sbWyslijPrzezEmail =
        przycisk(paButtons, &przyciski,
                 {"sbWyslijPrzezEmail", "Wyślij", "Wyślij dokument jako załącznik do wiadomości e-mail", false});
    sbKorekta = przycisk(paButtons, &przyciski, {"sbKorekta", "Korekta", "Wystaw korektę do dokumentu", true});
    sbEdytujUwagi = przycisk(paButtons, &przyciski, {"sbEdytujUwagi", "Uwagi", "Edytuj uwagi dla dokumentu", true});
    int pozycja = uklad->indexOf(sbDrukuj);
    // Each button leaves the temporary layout before it enters the real one, and the position is
    // advanced first. With the print button at index 3, the five buttons land at 4 to 8 in the
    // order listed.
    for (QToolButton *b : {sbZatwierdzDokument, sbDoBrudnopisu, sbWyslijPrzezEmail, sbKorekta, sbEdytujUwagi}) {
        przyciski.removeWidget(b);
        uklad->insertWidget(++pozycja, b);
    }

    pmKorekta = new QMenu(this);
    pmKorekta->setObjectName(QStringLiteral("pmKorekta"));
    // Addresses of the members, in the order of kKorekty, so that the loop can store each new
    // action in its own field.
    QAction **pozycje[] = {&mnKorektaIlosci, &mnKorektaIlosciWydanie, &mnKorektaWartosci, &mnKorektaVat};
    for (std::size_t i = 0; i < std::size(kKorekty); ++i) {
        QAction *a = pmKorekta->addAction(QString::fromUtf8(kKorekty[i].tytul));
        a->setObjectName(QString::fromLatin1(kKorekty[i].nazwa));
        // mnKorektaIlosciClick reads this number back and passes it on as PI_RODZAJ_KOREKTY, so it
        // must be the kind code and not the index.
        a->setData(kKorekty[i].kod);   // the tag
        connect(a, &QAction::triggered, this, [this, a] { mnKorektaIlosciClick(a); });
        *pozycje[i] = a;
    }

    // The warehouse filter.
    laFilter->setText(QStringLiteral("Magazyn"));
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    using namespace vyn::widgets;
    cbFk_Mgz = createEditorAs<ComboBoxEdit>(std::make_shared<EditItem>(QStringLiteral("cbFk_Mgz"), EditKind::ComboBox),
                                            paFilters);
    cbFk_Mgz->setObjectName(QStringLiteral("cbFk_Mgz"));
    cbFk_Mgz->setMinimumWidth(200);
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, cbFk_Mgz);
    sbPrzedzialyCzasowe = new QToolButton(paFilters);
    sbPrzedzialyCzasowe->setObjectName(QStringLiteral("sbPrzedzialyCzasowe"));
    sbPrzedzialyCzasowe->setText(QStringLiteral("Filtr"));
    sbPrzedzialyCzasowe->setCheckable(true);   // alone in its group: it may be up
    // Although hidden, the button still matters: DodajWarunki applies the date window only while
    // it is checked, and AfterCreate checks it.
    sbPrzedzialyCzasowe->hide();
    filtry->insertWidget(filtry->indexOf(cbFk_Mgz) + 1, sbPrzedzialyCzasowe);
    // Binds the picker to warehouse ids, so cbFk_Mgz must exist by now. The rows come later, from
    // SetView in AfterCreate.
    Magazyny = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, kZero, true);

    // The items of the document, filled by the derived list, on the active page of the details.
    tsSpecyfikacja = new QWidget(pcDetails);
    tsSpecyfikacja->setObjectName(QStringLiteral("tsSpecyfikacja"));
    auto *specyfikacja = new QVBoxLayout(tsSpecyfikacja);
    specyfikacja->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(0, tsSpecyfikacja, QStringLiteral("Specyfikacja"));
    // Inserting a page in front of others leaves the former page current, so the new one has to be
    // selected explicitly.
    pcDetails->setCurrentWidget(tsSpecyfikacja);

    connect(sbZatwierdzDokument, &QToolButton::clicked, this, [this] { sbZatwierdzDokumentClick(); });
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    connect(mniDrukujduplikat1, &QAction::triggered, this, [this] { mniDrukujduplikat1Click(); });
    connect(miDrukujspecyfikacjewglokalizacji, &QAction::triggered, this,
            [this] { miDrukujspecyfikacjewglokalizacjiClick(); });
    connect(sbKorekta, &QToolButton::clicked, this, [this] { sbKorektaClick(); });
    connect(sbDoBrudnopisu, &QToolButton::clicked, this, [this] { sbDoBrudnopisuClick(); });
    connect(sbWyslijPrzezEmail, &QToolButton::clicked, this, [this] { sbWyslijPrzezEmailClick(); });
    connect(sbEdytujUwagi, &QToolButton::clicked, this, [this] { sbEdytujUwagiClick(); });
    // The user's choice (filling the picker sends no change).
    connect(cbFk_Mgz, &vyn::widgets::EditorWidget::valueChanged, this, [this] { cbFk_MgzPropertiesChange(); });
}

// ---- lifecycle ----

QString TfmDokumentyLst::WarunekMagazynow(bool wszystkie, bool czesci, bool tylkoCzesciUr, const QString &domyslny)
{
    TvynTable *magazyny = tabela("MI_MGZ");
    if (!magazyny)
        return QString();
    TvynRecord warunki;
    QString dopisek;
    // The spare-parts switch is tested first and overrides both rights. The branches below cover
    // three combinations of the rights; with both granted none applies, and the condition stays
    // empty, which means every warehouse.
    if (tylkoCzesciUr) {
        TvynRecord wiersz;
        const TvynRecord systemowy{{QStringLiteral("MAGAZYN_CZESCI"), AppLog::kJeden},
                                   {QStringLiteral("SYSTEMOWY"), AppLog::kJeden}};
        // The id is not known in advance, so the row flagged both as a parts warehouse and as a
        // system one is looked up and its ID becomes the condition.
        magazyny->SelectRecordWhere(&wiersz, magazyny->MakeWhere(&systemowy, QString()), true);
        warunki[QStringLiteral("ID")] = AppLog::vynValue(&wiersz, QStringLiteral("ID"));
    } else if (!wszystkie && !czesci) {
        // With neither right the user sees the default warehouse alone: a default of "7" gives a
        // condition on ID 7.
        warunki[QStringLiteral("ID")] = domyslny;
    } else if (wszystkie && !czesci) {
        // The right to all warehouses without the right to parts leaves out the parts warehouses
        // instead of naming an id.
        warunki[QStringLiteral("MAGAZYN_CZESCI")] = kZero;
    } else if (czesci && !wszystkie) {
        warunki[QStringLiteral("ID")] = domyslny;
        // Joined to the finished WHERE text, so it needs a condition on its left. This branch has
        // just set ID, which gives the default warehouse or any parts warehouse.
        dopisek = QStringLiteral(" OR MAGAZYN_CZESCI=1 ");
    }
    // A key that is no number (no such row, no default) matches nothing.
    const auto id = warunki.find(QStringLiteral("ID"));
    // Not every branch sets ID, hence the test against end(). An empty text or "abc" converts to
    // -1 and is replaced by "-1", while "7" is left as it is.
    if (id != warunki.end() && vyn::rtl::StrToIntDef(id->second, -1) < 0)
        id->second = QStringLiteral("-1");
    return magazyny->MakeWhere(&warunki, QString()) + dopisek;
}

void TfmDokumentyLst::AfterCreate()
{
    SetParam(QStringLiteral("_@DEFAULT_FILTERS"), AppLog::kJeden);
    // Without this key the filter panel is not shown here and the picker gets no rows.
    if (!parametr(QStringLiteral("FK_MGZ")).isEmpty()) {
        // The state of this panel is also a switch: DodajWarunki and DodajRekord use the chosen
        // warehouse only when the panel is not hidden.
        paFilters->show();
        const QString grupa = QStringLiteral("UPRAWNIENIA_MODULY");
        const QString warunek =
            WarunekMagazynow(LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_WSZ"), grupa),
                             LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_MCZ"), grupa),
                             parametrInt(QStringLiteral("MAGAZYN_CZESCI_UR"), 0) == 1,
                             AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("MGZ_DOMYSLNY")) : QString());
        Magazyny->SetView(tabela("MI_MGZ"), QStringLiteral("KOD"), warunek, QString());
        // The rows must be loaded before an id can be selected among them, so this follows
        // SetView. The start value is the application's current warehouse, or 0 when there is
        // none.
        Magazyny->ChangeId(AppData ? vyn::rtl::StrToIntDef(AppData->Val(mapy::kMagazyn, QStringLiteral("ID")), 0) : 0);
        const auto *lista = qobject_cast<const QComboBox *>(cbFk_Mgz->inputWidget());
        // With one row or none there is nothing to choose, so the picker is locked. It is also
        // locked if its input widget is not a combo box.
        cbFk_Mgz->setEnabled(lista && lista->count() > 1);
    }
    // Set before the base AfterCreate, so that conditions built during or after that call already
    // include the date window.
    sbPrzedzialyCzasowe->setChecked(true);
    TxfmLista::AfterCreate();
}

void TfmDokumentyLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // An empty code in an open area: every user but a production system user.
    sbWyslijPrzezEmail->setVisible(LogCommon::Uprawnienie(QString(), AppLog::kJeden));
    // Comes after the base step, because it looks up a grid column and extends the filter that is
    // in place by then.
    filtrSygnatury();
}

// The grid filter on the signature of the kind DKMNALST, added to what the filter holds.
void TfmDokumentyLst::filtrSygnatury()
{
    // The parameter holds the key of a document kind, not the signature. The signature is read
    // from MI_DKM below.
    const QString rodzaj = parametr(QStringLiteral("DKMNALST"), kZero);
    TvynTable *dokumenty = tabela("MI_DKM");
    if (rodzaj == kZero || !dokumenty)
        return;
    QString sygnatura;
    dokumenty->SelectFieldPk(sygnatura, QStringLiteral("SYGNATURA"), rodzaj);
    const int kolumna = ZnajdzKolumne(QStringLiteral("DKM_SYGNATURA"));
    // A grid without the signature column, or a kind with an empty signature, leaves the filter
    // untouched.
    if (kolumna < 0 || sygnatura.isEmpty())
        return;
    using namespace vyn::widgets;
    FilterCondition c;
    c.column = tvMain->column(kolumna).name;
    c.field = QStringLiteral("DKM_SYGNATURA");
    c.op = FilterOperator::Equal;
    c.value = sygnatura;
    c.displayText = sygnatura;
    // This is a local copy, so the change takes effect only through setFilter at the end.
    FilterItemList filtr = tvMain->filter();
    // When the filter already starts with a nested list, the condition joins that list. Otherwise
    // it is added at the top level.
    if (!filtr.items.empty() && filtr.items.front().isList)
        filtr.items.front().list.addCondition(c);
    else
        filtr.addCondition(c);
    tvMain->setFilter(filtr);
}

// ---- conditions and new records ----

bool TfmDokumentyLst::oknoDat(QString &od, QString &do_) const
{
    TvynTable *uzytkownicy = tabela("MI_UZT");
    TvynTable *okresy = tabela("MI_PCZ");
    if (!uzytkownicy || !okresy || !AppData)
        return false;
    // The group decides which of the user's periods counts: "1" leads to FK_PCZ_HANDLOWY, "3" to
    // FK_PCZ_ZAMOWIENIE.
    const QString pole = poleOkresu(parametr(QStringLiteral("DKM_GRUPA"), kZero));
    TvynRecord uzytkownik;
    uzytkownicy->SelectRecordPk(&uzytkownik, AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")), true);
    // The user's row holds a key to the period table, not the period itself, so a second lookup
    // fetches NUMER.
    const QString klucz = AppLog::vynValue(&uzytkownik, pole, kZero);
    QString numerOkresu;
    // No period row: no window (a zero-date window would hide every document).
    if (okresy->SelectFieldPk(numerOkresu, QStringLiteral("NUMER"), klucz) < 1 || numerOkresu == kZero)
        return false;
    // The period is resolved against the moment Teraz returns, so replacing that function gives a
    // repeatable window.
    const TxDateTimeManager okres(numerOkresu, QString(), QString(), false, true, Teraz());
    okres.GetStrDates(od, do_);
    return true;
}

void TfmDokumentyLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    using namespace vynSqlGlobal;
    // isHidden asks about the panel's own state. isVisible would also be false while the form
    // around it is not on screen yet, and the warehouse condition would be lost.
    if (!paFilters->isHidden())
        rdMain->FilterConditions.insert(
            {QStringLiteral("FK_MGZ"),
             TvynDbWhereConditions(woEqual, QString::number(Magazyny->GetId()), QString(), false, false)});
    QString od;
    QString do_;
    // The texts are filled only when oknoDat returns true. If it returns false, no date condition
    // is added and documents of any date remain.
    if (sbPrzedzialyCzasowe->isChecked() && oknoDat(od, do_))
        rdMain->FilterConditions.insert(
            {QStringLiteral("DATA_WYSTAWIENIA"), TvynDbWhereConditions(woBetween, od, do_, false, false)});
}

int TfmDokumentyLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The kind and the warehouse are values of the new header: the document logic reads them there.
    if (values) {
        values->insert({QStringLiteral("FK_DKM"), parametr(QStringLiteral("DKM_TYP"))});
        // The same test as in DodajWarunki, so a new document gets the warehouse the list is
        // filtered by: with id 4 chosen, FK_MGZ is "4".
        if (!paFilters->isHidden())
            values->insert({QStringLiteral("FK_MGZ"), QString::number(Magazyny->GetId())});
    }
    return TxfmLista::DodajRekord(values, params);
}

// ---- document actions ----

int TfmDokumentyLst::operacja(int k, TAppMapa argumenty, int id)
{
    TLog *logika = AppIF ? AppIF->Logs.Val(numer("MI_DEW")) : nullptr;
    if (!logika)
        return -1;
    // The operation needs a place for its results, but callers of this helper get only the return
    // code.
    TAppMapa wyniki;
    return logika->Operacja(k, &argumenty, this, id, &wyniki);
}

void TfmDokumentyLst::sbZatwierdzDokumentClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    // The approval date is the application's date, which need not be today's; the system date
    // serves only when there is no AppData.
    const QDate dzis = AppData ? AppData->Data.date() : QDate::currentDate();
    const int r = operacja(opZatwierdz, {{QStringLiteral("PI_DATA_ZATWIERDZENIA"), vyn::rtl::DateToStr(dzis)}}, id);
    // The row is read again whatever the outcome, and before the follow-up operation starts.
    RefreshRecord(id, nullptr);
    // The follow-up runs only after a successful approval. A result of 0, or the -1 returned
    // without a logic object, ends here.
    if (r > 0)
        operacja(opPoZatwierdzeniu, {}, id);
}

void TfmDokumentyLst::sbDrukujClick()
{
    const int grupa = parametrInt(QStringLiteral("DKM_GRUPA"), 0);
    const int id = rdMain->xIdRekordu();
    operacja(opDrukuj,
             {{QStringLiteral("DKM_GRUPA"), QString::number(grupa)},
              {QStringLiteral("DKM_KIERUNEK"), parametr(QStringLiteral("DKM_KIERUNEK"))},
              {QStringLiteral("DIALOG"), AppLog::kJeden},
              {QStringLiteral("TYLKO_WYDRUKI"), AppLog::kJeden}},
             id);
    // Only trade documents (group 1) have their row read again after printing.
    if (grupa == 1)
        RefreshRecord(id, nullptr);
}

void TfmDokumentyLst::mniDrukujduplikat1Click()
{
    // Uses the same operation as sbDrukujClick and is told apart by DUPLIKAT. It passes neither
    // DIALOG nor TYLKO_WYDRUKI, and the row is not read again.
    operacja(opDrukuj,
             {{QStringLiteral("DUPLIKAT"), AppLog::kJeden},
              {QStringLiteral("DKM_GRUPA"), parametr(QStringLiteral("DKM_GRUPA"), kZero)},
              {QStringLiteral("DKM_KIERUNEK"), parametr(QStringLiteral("DKM_KIERUNEK"))}},
             rdMain->xIdRekordu());
}

void TfmDokumentyLst::miDrukujspecyfikacjewglokalizacjiClick()
{
    const int id = rdMain->xIdRekordu();
    if (id > 0)
        operacja(opLokalizacje, {}, id);
}

void TfmDokumentyLst::sbWyslijPrzezEmailClick()
{
    const int id = rdMain->xIdRekordu();
    // The id travels twice: as the record of the operation and as text in the argument _ID_DEW.
    if (id > 0)
        operacja(opWyslij, {{QStringLiteral("_ID_DEW"), QString::number(id)}}, id);
}

void TfmDokumentyLst::sbDoBrudnopisuClick()
{
    const int id = BiezaceId();
    if (id < 1)
        return;
    operacja(opBrudnopis, {}, id);
    // For warehouse documents of direction "-1" the whole list is loaded again; elsewhere the one
    // row is enough. Both keys are compared as text.
    if (parametr(QStringLiteral("DKM_GRUPA"), kZero) == kZero && parametr(QStringLiteral("DKM_KIERUNEK")) == u"-1")
        Refresh(0);
    else
        RefreshRecord(id, nullptr);
}

void TfmDokumentyLst::sbKorektaClick()
{
    const int id = BiezaceId();
    if (id < 1)
        return;
    TvynTable *naglowki = tabela("MI_DEW");
    TvynTable *dokumenty = tabela("MI_DKM");
    QString rodzaj = kZero;
    if (!naglowki || naglowki->SelectFieldPk(rodzaj, QStringLiteral("FK_DKM"), QString::number(id)) < 1) {
        AppIF->Blad(odpowiedz::kBrakRekordu, AppLog::kJeden, vynKmn::kmnInformacja);
        Refresh(0);
        rodzaj = kZero;
    }
    TvynRecord wiersz;
    if (dokumenty)
        dokumenty->SelectRecordPk(&wiersz, rodzaj, true);
    // Collects the permitted corrections by code. A kind with KOREKTA_ILOSCI and KOREKTA_VAT set
    // gives the codes 1 and 3, so the menu opens with two items.
    std::map<int, QAction *> dozwolone;
    QAction *const pozycje[] = {mnKorektaIlosci, mnKorektaIlosciWydanie, mnKorektaWartosci, mnKorektaVat};
    for (std::size_t i = 0; i < std::size(kKorekty); ++i) {
        const bool wolno = AppLog::vynValue(&wiersz, QString::fromLatin1(kKorekty[i].flaga)) == AppLog::kJeden;
        // Visibility is set for each item on every click, because the menu is reused and would
        // otherwise keep the choice of the previous document.
        pozycje[i]->setVisible(wolno);
        if (wolno)
            dozwolone[kKorekty[i].kod] = pozycje[i];
    }
    if (dozwolone.empty()) {
        AppIF->Kom(QStringLiteral("Do wskazanego dokumentu nie można wystawić korekty."), vynKmn::kmnInformacja);
    } else if (dozwolone.size() == 1) {
        // The map holds exactly one code here, so the loop calls Korekta once.
        for (int kod : kPierwszenstwo)
            if (dozwolone.count(kod)) {
                TAppMapa p{{QStringLiteral("PI_RODZAJ_KOREKTY"), QString::number(kod)}};
                Korekta(&p);
            }
    } else {
        // popup returns at once. The choice arrives later in mnKorektaIlosciClick, and Korekta
        // then takes the record that is current at that moment.
        pmKorekta->popup(QCursor::pos());
    }
}

void TfmDokumentyLst::mnKorektaIlosciClick(const QAction *item)
{
    // Serves all four menu items, since the kind comes from the item's tag: the issue quantity
    // item carries 4 and sends "4".
    TAppMapa p{{QStringLiteral("PI_RODZAJ_KOREKTY"), QString::number(item->data().toInt())}};
    Korekta(&p);
}

void TfmDokumentyLst::Korekta(TAppMapa *params)
{
    TLog *logika = AppIF ? AppIF->Logs.Val(numer("MI_DEW")) : nullptr;
    TAppMapa wyniki;
    const int r = logika ? logika->Operacja(opKorekta, params, this, BiezaceId(), &wyniki) : -1;
    // A positive result is the id of the new document. In group "1" a result of 120 gives
    // Refresh(120) and moves the list there; in other groups, or after a failure, it is
    // Refresh(0).
    Refresh(r > 0 && parametr(QStringLiteral("DKM_GRUPA"), kZero) == AppLog::kJeden ? r : 0);
}

void TfmDokumentyLst::sbEdytujUwagiClick()
{
    if (!rdMain->xSaRekordy() || !AppIF)
        return;
    const int uwagi = numer("MI_DEWUWAGI");
    // The editor is called through the registry entry in one expression below, so its presence is
    // checked first.
    if (!AppIF->Edits.Exs(uwagi))
        return;
    TAppMapa params;
    TAppMapa wartosci;
    // Only a result above zero reloads the list; otherwise it stays as it was.
    if (AppIF->Edits.Val(uwagi)(numer("MI_DEW"), true, QString::number(BiezaceId()), &params, &wartosci, this) > 0)
        Refresh(0);
}

void TfmDokumentyLst::cbFk_MgzPropertiesChange()
{
    // No id is passed on, because DodajWarunki takes the chosen warehouse from Magazyny itself.
    Refresh(0);
}
