// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzLst.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "RepositoryDelegate.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "vynStringList.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;

// The lists' shared pieces, named apart from their neighbours in the unity batch.
namespace dpz_listy {

// Text rather than a number, because list parameters, filter conditions and the combo's empty
// value are passed as strings here.
const QString kZero = QStringLiteral("0");
// Map entry holding the keys as comma-separated text. The receipt list reads the selected line ids
// from it and writes the batch ids for the print under the same name.
const QString kListaKluczy = QStringLiteral("_@PK_LIST");
const QString kCennik = QStringLiteral("FK_CNN");

// The shared editor items with the list's own image columns.
void repozytorium(TxfmListaBazowa &lista, std::initializer_list<std::shared_ptr<w::EditItem>> wlasne)
{
    // A local repository takes the shared items first and the list's own after them, so an item
    // such as imDpzSpPrdTyp stays with one list and does not enter the shared repository.
    w::EditRepository r;
    const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
    for (int i = 0; i < wspolne.count(); ++i)
        r.add(wspolne.at(i));
    for (const auto &e : wlasne)
        r.add(e);
    // Columns refer to their editor items by name, so each zbuduj adds its columns first and calls
    // this function afterwards. A column added later would not be in the view when the items are
    // applied.
    w::applyRepository(*lista.tvMain, r);
}

// Builds a read-only image combo. wSrodku decides two things together: true gives a centred
// picture without text, false a left-aligned picture with its caption beside it.
std::shared_ptr<w::EditItem> obrazki(const char *nazwa, std::vector<w::EditChoice> wartosci, bool wSrodku)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    // The lambda works on this function's own arguments by reference and moves wartosci out, so it
    // has to run inside this call and the choices cannot be used afterwards.
    e->changeProperties([&](w::EditProperties &p) {
        p.readOnly = true;
        p.picturesOnly = wSrodku;
        p.alignment = wSrodku ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = std::move(wartosci);
    });
    return e;
}

// An image-only button of the left bar, after the base's buttons.
QToolButton *przyciskObrazka(TxfmListaBazowa &lista, const char *nazwa, const char *podpowiedz, int obrazek,
                             const std::function<void()> &klik)
{
    // insertWidget exists on box layouts only, and the cast is not checked at run time, so
    // paButtons must already carry a QBoxLayout.
    auto *uklad = static_cast<QBoxLayout *>(lista.paButtons->layout());
    QToolButton *b = vyn::views::przycisk(lista.paButtons, uklad, {nazwa, "", podpowiedz, true});
    // The helper has placed the button in the layout itself. It is taken out before the position
    // of bvl1 is looked up, so that the index does not count the button being moved.
    uklad->removeWidget(b);
    // The button lands directly before bvl1, so repeated calls keep their order: with bvl1 at
    // index 5 the first button takes 5 and pushes bvl1 to 6, and the next one takes 6. Were bvl1
    // not in the layout, indexOf would give -1 and Qt would append the button at the end.
    uklad->insertWidget(uklad->indexOf(lista.bvl1), b);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A missing image list or an unknown index leaves the button without an icon, but it is still
    // created and still reacts to clicks.
    if (const w::ImageList *akcje = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
        akcje && akcje->contains(obrazek))
        b->setIcon(akcje->icon(obrazek));
    // The list is the context object, so Qt drops the connection when the list is destroyed and
    // the captured this is not used after that.
    QObject::connect(b, &QToolButton::clicked, &lista, klik);
    return b;
}

// Asked anew on each call; nothing is cached here, so a changed right counts from the next
// BeforeShow.
bool cenySprzedazy()
{
    return LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QStringLiteral("UPRAWNIENIA_MODULY"));
}

// The sale-price columns out of the grid and the column chooser without the right; true when removed.
bool bezCenSprzedazy(TxfmListaBazowa &lista, std::initializer_list<const char *> kolumny)
{
    // False means that the columns were left as they are. The receipt list uses the result to
    // decide whether its price-list filter still has a purpose.
    if (cenySprzedazy())
        return false;
    for (const char *k : kolumny)
        lista.HideColumn(QLatin1String(k));
    return true;
}

void warunekStaly(TvynRefreshData &rd, const QString &pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    // The old condition goes first, because an insert alone would not replace an entry already
    // stored under this field.
    rd.Conditions.erase(pole);
    rd.Conditions.insert({pole, TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

// The batch-label print (PI_PRTNSRDS) of the rows of `indeks`' view listed in `druk`.
void drukujEtykiety(QWidget *owner, int indeks, TAppMapa &druk)
{
    constexpr int wydruk = IDX("PI_PRTNSRDS");
    // The print is reached through the interface table, so both the interface and the registered
    // entry are checked before the call. If either is absent the user is told and nothing is
    // printed.
    if (!AppIF || !AppIF->Prints.Exs(wydruk)) {
        FunkcjaNiedostepna(QStringLiteral("PI_PRTNSRDS"));
        return;
    }
    // The keys in druk must be ids from the view named by indeks: batch ids go with MI_PDK, issue
    // line ids with MI_PRTDEW.
    AppIF->Prints.Val(wydruk)(1, indeks, QStringLiteral("Numer partii"), owner, &druk, nullptr);
}

}   // namespace dpz_listy

// ---- receipt lines -----------------------------------------------------------------------------

TfmDpzDsLstZal::TfmDpzDsLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    // Called from both constructors, so a list created from maps gets the same columns, filter and
    // buttons as one created from indexes. The base is complete by then, and zbuduj relies on its
    // grid and panels.
    zbuduj();
}

TfmDpzDsLstZal::TfmDpzDsLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Defined here because the unique_ptr member needs the complete type of its object wherever the
// destructor is generated.
TfmDpzDsLstZal::~TfmDpzDsLstZal() = default;

void TfmDpzDsLstZal::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzDsLstZal"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"LP", 30, true, true, "cxerIloscCalkowita"},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 200},
                  {"PRD_OPIS", 150, false},
                  {"PRD_KOD_U_DOSTAWCY", 110, false},
                  {"TERMIN_WAZNOSCI", 80, false},
                  {"JM_KOD", 40},
                  {"ILOSC", 70, true, true, "cxerIlosc"},
                  {"CENA", 80, true, true, "cxerCena_Zakupu"},
                  {"SVT_KOD", 50, false},
                  {"WN_WALUTA", 80, true, true, "cxerKwota"},
                  {"WV", 80, true, true, "cxerKwota"},
                  {"WB", 80, true, true, "cxerKwota"},
                  {"JM_BAZOWA", 40, false},
                  {"ILOSC_BAZOWA", 70, false, true, "cxerIlosc"},
                  {"CENA_BAZOWA", 80, false, true, "cxerCena_Zakupu"},
                  {"CENA_SPRZEDAZY", 80, true, true, "cxerKwota"},
                  {"PRD_KOD_KRESKOWY", 110, false}});
    // The LP column is looked up by name, so this has to follow DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    dpz_listy::repozytorium(*this, {});

    auto *filtry = static_cast<QBoxLayout *>(paFilters->layout());
    laFk_Cnn = new QLabel(QStringLiteral("Cennik"), paFilters);
    laFk_Cnn->setObjectName(QStringLiteral("laFk_Cnn"));
    cbFk_Cnn = w::createEditorAs<w::ComboBoxEdit>(
        std::make_shared<w::EditItem>(QStringLiteral("cbFk_Cnn"), w::EditKind::ComboBox), paFilters);
    cbFk_Cnn->setObjectName(QStringLiteral("cbFk_Cnn"));
    cbFk_Cnn->setMinimumWidth(200);
    cbFk_Cnn->setEnabled(false);
    // Positions 0 and 1 put the label and the combo ahead of whatever the filter panel already
    // holds.
    filtry->insertWidget(0, laFk_Cnn);
    filtry->insertWidget(1, cbFk_Cnn);
    paFilters->show();
    // The unique_ptr owns the control only until RejestrujKontrolkiWarunkowe hands it on. The
    // plain pointer m_cennik is kept beside it because AfterCreate and Cennik() need the control
    // regardless of who owns it.
    m_wlasnyCennik = std::make_unique<TvynComboBoxId2>(cbFk_Cnn, dpz_listy::kZero, true);
    m_cennik = m_wlasnyCennik.get();

    sbDrukujPartie = dpz_listy::przyciskObrazka(*this, "sbDrukujPartie", "Drukuj etykiety dla zaznaczonych rekordów",
                                                48, [this] { sbDrukujPartieClick(); });
}

void TfmDpzDsLstZal::AfterCreate()
{
    // Without the interface or the price-list view the combo gets no entries and no starting
    // choice, yet the rest of the set-up still runs.
    if (TvynView *cenniki = AppIF ? AppIF->Views.Val(IDX("MI_CNN")) : nullptr) {
        const TvynRecord aktywne{{QStringLiteral("NIEAKTYWNY"), dpz_listy::kZero}};
        // Only price lists with NIEAKTYWNY equal to 0 are offered. The caption is an SQL
        // expression: KOD A, WLT_KOD PLN and BRUTTO_ B read "A ( PLN B )". Default lists sort
        // first, then those in the base currency.
        m_cennik->SetView(cenniki, QStringLiteral("KOD || ' ( ' || WLT_KOD || ' ' || BRUTTO_ || ' )' "),
                          cenniki->MakeWhere(&aktywne, QString()),
                          QStringLiteral("DOMYSLNY DESC, WLT_PODSTAWOWA DESC, BRUTTO, KOD"));
        // Each line shows once per price list: the tab starts on the basic one.
        m_cennik->ChangeId(AppLog::System(QStringLiteral("CNN_PODSTAWOWY")));
    }
    // Connected after the starting price list is chosen, so that choice does not trigger a Refresh
    // through this slot. UniqueConnection keeps a repeated AfterCreate from refreshing twice per
    // change.
    connect(cbFk_Cnn, &w::EditorWidget::valueChanged, this, &TfmDpzDsLstZal::cbFk_CnnPropertiesEditValueChanged,
            Qt::UniqueConnection);
    // The base continues only once the combo holds its starting value, so anything it reads can
    // already use the chosen price list.
    TxfmListaZalezna::AfterCreate();
    for (QToolButton *b : {sbDodaj, sbKlonuj})
        b->hide();
    // Editing has to be switched on by the list's creator; when the parameter is not given, the
    // default of 0 keeps the button hidden.
    sbEdytuj->setVisible(parametr(QStringLiteral("EDYCJA_SPECYFIKACJI"), dpz_listy::kZero) == AppLog::kJeden);
}

void TfmDpzDsLstZal::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    tvMain->setColumnCaption(ZnajdzKolumne(QStringLiteral("LP")), QStringLiteral("Lp"));
    // The combo only matters for the sale price, so it disappears with that column. Hiding the
    // panel does not clear the combo, which keeps its chosen price list.
    if (dpz_listy::bezCenSprzedazy(*this, {"CENA_SPRZEDAZY"}))
        paFilters->hide();
}

void TfmDpzDsLstZal::RejestrujKontrolkiWarunkowe()
{
    // After the first call the pointer has been released, so a second call leaves the existing
    // WhereControls untouched instead of building them around a null control.
    if (!m_wlasnyCennik)
        return;
    // release() gives up ownership to the condition, which compares FK_CNN for equality with the
    // combo's id. m_cennik still points to the same object afterwards.
    TvynDbWhereControlMap2 kontrolki{
        {dpz_listy::kCennik, TvynDbWhereControl2(m_wlasnyCennik.release(), vynSqlGlobal::woEqual, dpz_listy::kZero)}};
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

int TfmDpzDsLstZal::Cennik() const
{
    // Gives 0 when there is no price-list control.
    return m_cennik ? m_cennik->GetId() : 0;
}

// Ignores both maps passed in and works on the current row. Returns the non-positive id when there
// is no current row, otherwise the result of the operation.
int TfmDpzDsLstZal::EdytujRekord(TAppMapa *, TAppMapa *)
{
    const int id = BiezaceId();
    if (id <= 0)
        return id;
    TAppMapa params;
    TAppMapa wynik;
    const int r = TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kEdycjaPozycjiPrzyjecia, &params, this, id, &wynik);
    // Only a positive result counts as a change, and then just the edited row is read again, not
    // the whole list.
    if (r > 0)
        RefreshRecord(0, nullptr);
    // The receipt-document list shows the document's sums: its row again, changed or not.
    if (TxfmListaBazowa *dokumenty = AppIF ? AppIF->OpenLists.Val(IDX("MI_DEWMGZDS")) : nullptr)
        dokumenty->RefreshRecord(0, nullptr);
    return r;
}

void TfmDpzDsLstZal::cbFk_CnnPropertiesEditValueChanged()
{
    // A different price list changes the sale prices of all the rows, so the whole list is read
    // again.
    Refresh(0);
}

void TfmDpzDsLstZal::sbDrukujPartieClick()
{
    TAppMapa zaznaczone;
    // MultiId both fills the map and returns a number; below 1 there is nothing selected to print.
    // The current-row check before it also covers a list without rdMain.
    if (!rdMain || rdMain->xIdRekordu() <= 0 || MultiId(&zaznaczone) < 1)
        return;
    const QString linie = AppLog::vynValue(&zaznaczone, dpz_listy::kListaKluczy);
    TvynTable *partie = AppIF ? AppIF->Tables.Val(IDX("MI_PRT")) : nullptr;
    // An empty key list would leave the IN condition below without values.
    if (linie.isEmpty() || !partie)
        return;
    const TvynConditions warunek{
        {QStringLiteral("FK_PRT_DPZ"), TvynDbWhereConditions(vynSqlGlobal::woIn, linie, QString(), false, false)}};
    vyn::data::StringList klucze;
    partie->SelectListWhere(&klucze, QStringLiteral("ID"), partie->MakeWhere(&warunek, QString()), false, false, false);
    QStringList numery;
    for (const vyn::data::StringItem &k : klucze)
        numery << k.text;
    // Lines without any batch end here quietly, and the print is not called.
    if (numery.isEmpty())
        return;
    // Batches 10, 11 and 12 become "10,11,12", the same form as the line ids that went into the
    // condition.
    TAppMapa druk{{dpz_listy::kListaKluczy, numery.join(u',')}};
    dpz_listy::drukujEtykiety(this, IDX("MI_PDK"), druk);
}

// ---- issue lines -------------------------------------------------------------------------------

TfmDpzWdLstZal::TfmDpzWdLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzWdLstZal::TfmDpzWdLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDpzWdLstZal::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzWdLstZal"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"LP", 30, true, true, "cxerIloscCalkowita"},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 200},
                  {"NR_KATALOGOWY", 100, false},
                  {"NR_HANDLOWY", 100, false},
                  {"PRD_OPIS", 150, false},
                  {"JM_BAZOWA_KOD", 40, false},
                  {"JM_KOD", 40},
                  {"ILOSC", 70, false, true, "cxerIlosc"},
                  {"ILOSC_JM", 70, true, true, "cxerIlosc"},
                  {"CENA", 80, true, true, "cxerCena_Zakupu"},
                  {"WARTOSC", 80, true, true, "cxerKwota"},
                  {"SVT_KOD", 50, false},
                  {"CENA_SPRZEDAZY", 80, false, true, "cxerKwota"},
                  {"WARTOSC_SPRZEDAZY", 80, false, true, "cxerKwota"},
                  {"CENA_SPRZEDAZY_PLN", 80, true, true, "cxerKwota"},
                  {"WARTOSC_SPRZEDAZY_PLN", 80, true, true, "cxerKwota"},
                  {"REZERWACJA_PARTII", 90, true, true, "imDpzWdRezerwacjaPartii"},
                  {"OPAKOWANIE_KOD", 100, false},
                  {"OPAKOWANIE_NAZWA", 150, false},
                  {"OPAKOWANIE_ILOSC", 70, false, true, "cxerIlosc"},
                  {"OPAKOWANIE_SREDNIA_ILOSC", 70, false, true, "cxerIlosc"},
                  {"ZAREZERWOWANE_PARTIE", 150},
                  {"PRD_KOD_U_ODBIORCY", 110, false},
                  {"PRD_NAZWA_U_ODBIORCY", 150, false}});
    // Values 1 and 2 share this caption and differ only in the image, 34 or 52, while 0 has an
    // empty caption. The false at the end keeps the text visible beside the picture.
    const QString wymagana = QStringLiteral("Wymagana");
    dpz_listy::repozytorium(*this,
                            {dpz_listy::obrazki("imDpzWdRezerwacjaPartii",
                                                {{0, QString(), -1}, {1, wymagana, 34}, {2, wymagana, 52}}, false)});
    sbRezerwacje = dpz_listy::przyciskObrazka(*this, "sbRezerwacje", "Rezerwacje", 22, [this] { sbRezerwacjeClick(); });
    sbDrukujPartie = dpz_listy::przyciskObrazka(*this, "sbDrukujPartie", "Drukuj etykiety dla zaznaczonych rekordów",
                                                48, [this] { sbDrukujPartieClick(); });
}

void TfmDpzWdLstZal::AfterCreate()
{
    // Set before the base's AfterCreate, so anything it loads is already limited to lines with
    // ILOSC above 0. Lines with zero or negative quantity stay out of this list.
    if (rdMain)
        dpz_listy::warunekStaly(*rdMain, QStringLiteral("ILOSC"), vynSqlGlobal::woGreater, dpz_listy::kZero);
    TxfmListaZalezna::AfterCreate();
}

void TfmDpzWdLstZal::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    // The result is not needed, since this list has no price-list filter to hide along with the
    // columns.
    dpz_listy::bezCenSprzedazy(
        *this, {"CENA_SPRZEDAZY", "CENA_SPRZEDAZY_PLN", "WARTOSC_SPRZEDAZY_PLN", "WARTOSC_SPRZEDAZY", "SVT_KOD"});
}

void TfmDpzWdLstZal::sbRezerwacjeClick()
{
    const int id = BiezaceId();
    if (id <= 0)
        return;
    // This operation gets the line through the DPZ_ID parameter, with 0 in the id argument, unlike
    // EdytujRekord, which passes the id directly.
    TAppMapa params{{QStringLiteral("DPZ_ID"), QString::number(id)}};
    // A zero or negative result leaves the list as it is; a positive one reloads it whole, as the
    // reservation columns may have changed.
    if (TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kRezerwacjaPozycjiWydania, &params, nullptr, 0, nullptr) > 0)
        Refresh(0);
}

void TfmDpzWdLstZal::sbDrukujPartieClick()
{
    TAppMapa druk;
    // The map filled by MultiId goes to the print unchanged. No batch lookup is needed as in the
    // receipt list, because the print is given MI_PRTDEW together with the line ids.
    if (MultiId(&druk) < 1)
        return;
    dpz_listy::drukujEtykiety(this, IDX("MI_PRTDEW"), druk);
}

// ---- goods list --------------------------------------------------------------------------------

TfmDpzSpLst::TfmDpzSpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpzSpLst::TfmDpzSpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDpzSpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpzSpLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DPZ_PRD_KOD", 110},
                  {"PRD_TYP", 30, true, true, "imDpzSpPrdTyp"},
                  {"DPZ_PRD_NAZWA", 200},
                  {"DPZ_PRD_OPIS", 150, false},
                  {"DPZ_PRD_KOD_U_DOSTAWCY", 110, false},
                  {"PRD_KOD_KRESKOWY", 110, false},
                  {"PRD_NR_KATALOGOWY", 100, false},
                  {"PRD_NR_HANDLOWY", 100, false},
                  {"PRD_PKWIU", 80, false},
                  {"PRD_KRAJ_POCHODZENIA", 60, false},
                  {"KCN_KOD", 80, false},
                  {"DPZ_JM_BAZOWA_KOD", 40},
                  {"ILOSC", 70, true, true, "cxerIlosc"},
                  {"CENA_BAZOWA_WALUTA", 80, false, true, "cxerCena"},
                  {"CENA_BAZOWA_PLN", 80, false, true, "cxerCena"},
                  {"RABAT", 60, false, true, "cxerKwota"},
                  {"CENA_WALUTA", 80, true, true, "cxerCena"},
                  {"CENA_PLN", 80, false, true, "cxerCena"},
                  {"CENA_NETTO_PLN", 80, false, true, "cxerCena"},
                  {"WARTOSC_NETTO_WALUTA", 80, true, true, "cxerKwota"},
                  {"WARTOSC_VAT_WALUTA", 80, true, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_WALUTA", 80, true, true, "cxerKwota"},
                  {"WARTOSC_NETTO_PLN", 80, false, true, "cxerKwota"},
                  {"WARTOSC_VAT_PLN", 80, false, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_PLN", 80, false, true, "cxerKwota"},
                  {"DPZ_TERMIN_REALIZACJI", 80},
                  {"PRD_KOD_U_ODBIORCY", 110, false},
                  {"PRD_NAZWA_U_ODBIORCY", 150, false}});
    // The type column is narrow, so it shows a centred picture alone: 0 gives image 38, 1 gives 48
    // and 2 gives 49. The captions stay attached to the values without being drawn in the cells.
    dpz_listy::repozytorium(
        *this,
        {dpz_listy::obrazki(
            "imDpzSpPrdTyp",
            {{0, QStringLiteral("Towar"), 38}, {1, QStringLiteral("Produkt"), 48}, {2, QStringLiteral("Usługa"), 49}},
            true)});
    // Refers to columns by name and so comes after DodajKolumny. Net value is totalled in both the
    // document currency and PLN, VAT and gross in PLN only; a field renamed above must be renamed
    // here too.
    SumyListy(*tvMain, "DPZ_PRD_KOD",
              {"WARTOSC_NETTO_WALUTA", "WARTOSC_NETTO_PLN", "WARTOSC_VAT_PLN", "WARTOSC_BRUTTO_PLN"});
}
