// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSmgPrdLst.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgSloty.h"
#include "uOczekujaceSloty.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "DataSetModel.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

// Shows the batches of one warehouse and issues the focused one to a document. Both constructors
// build the columns, filter bar and buttons; AfterCreate then sets the fixed conditions and fills
// the selectors, and BeforeShow applies a warehouse given by the opener. A change of warehouse
// reads the rows again and then the open documents, which depend on it. For an issue, BiezaceId
// puts the keys of the focused row into the parameters, the click handlers copy them into the map
// for the line logic, and the document key that comes back is selected for the next item.
const QString kZero = QStringLiteral("0");
// The selector entry with key 0, so Dokument() == 0 means that no existing document is chosen.
const QString kNowy = QStringLiteral("NOWY DOKUMENT");
const QString kMagazynSmgPrdLst = QStringLiteral("FK_MGZ");

bool uprawniony(const char *kod)
{
    return LogCommon::Uprawnienie(QLatin1String(kod), QString());
}

// The "NOWY DOKUMENT" entry counts too. An editor whose input is not a QComboBox gives 0, which
// cbFk_Dew_Odswiez treats like a list without documents.
int liczbaPozycji(vyn::widgets::ComboBoxEdit *edycja)
{
    const auto *combo = qobject_cast<const QComboBox *>(edycja->inputWidget());
    return combo ? combo->count() : 0;
}

// A label of the filter bar before its editor.
QLabel *etykieta(QWidget *panel, const char *nazwa, const QString &tekst)
{
    auto *l = new QLabel(tekst, panel);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

}   // namespace

TfmSmgPrdLst::TfmSmgPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSmgPrdLst::TfmSmgPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Defined here because the header only forward-declares TvynComboBoxId2, and the unique_ptr
// members need the complete type to delete it.
TfmSmgPrdLst::~TfmSmgPrdLst() = default;

// Shared by both constructors. Everything AfterCreate touches, the selectors above all, has to
// exist when this returns.
void TfmSmgPrdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSmgPrdLst"));
    // The rows need the batch fields whatever view the opener passed (the products window passes
    // the serial-number view): the batch-and-document view is the list's own.
    SqlIndex = IDX("MI_PDK");
    // Its rows led by the batch, so that a sort by number reads the first block through an index.
    WidokOdczytu = QStringLiteral("V_SMG_PARTIE");
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 200},
                  {"PRD_OPIS", 200, false},
                  {"PRD_TYP", 70, false},
                  {"NUMER_PARTII", 110},
                  {"PRT_ILOSC_PRZYJETA", 80, false, true, "cxerIlosc"},
                  {"PRT_ILOSC_WYDANA", 80, false, true, "cxerIlosc"},
                  {"PRT_ILOSC_ZAREZERWOWANA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_POZOZSTALO", 80, true, true, "cxerIlosc"},
                  {"KOD", 120},
                  {"KNT_KOD", 110},
                  {"KNT_NAZWA", 200, false},
                  {"DEW_ZO_KOD", 120},
                  {"DEW_ZO_DOKUMENT_KOD", 120, false},
                  {"DEW_ZO_KNT_KOD", 110},
                  {"DEW_ZO_KNT_NAZWA", 200, false},
                  {"DEW_ZO_KNT2_KOD", 110},
                  {"DEW_ZO_KNT2_NAZWA", 200, false},
                  {"NUMER_KOMPLETU", 100},
                  {"UWAGI_DO_PRODUKCJI", 200}});
    StopkaListy(*tvMain, "ID", {}, {true, false});
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // The buttons and the menu actions are separate objects, so both sets are hidden; otherwise a
    // command without its button could still be chosen from the menu.
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
    for (QAction *a : {miDodajRekord, miKlonujRekord, miUsunRekord})
        a->setVisible(false);
    zbudujFiltry();
    zbudujPrzyciski();
    // Only the empty page is made here; RamkiZalezne attaches its contents.
    tsHistoria = new QWidget(pcDetails);
    tsHistoria->setObjectName(QStringLiteral("tsHistoria"));
    pcDetails->addTab(tsHistoria, QStringLiteral("Historia"));
}

void TfmSmgPrdLst::zbudujFiltry()
{
    // The cast is unchecked: the panel must keep a box layout, or insertWidget below would run on
    // the wrong type.
    auto *filtry = static_cast<QBoxLayout *>(paFilters->layout());
    const auto selektor = [&](const char *nazwa) {
        auto *c = vyn::views::Edytor<w::ComboBoxEdit>(QLatin1String(nazwa), w::EditKind::ComboBox);
        c->setParent(paFilters);
        c->setMinimumWidth(150);
        return c;
    };
    // Counting from 0 puts the controls, in the order of the list below, ahead of whatever the
    // panel's layout already holds.
    int pozycja = 0;
    const auto dodaj = [&](QWidget *kontrolka) { filtry->insertWidget(pozycja++, kontrolka); };
    laFk_Mgz = etykieta(paFilters, "laFk_Mgz", QStringLiteral("Magazyn "));
    cbFk_Mgz = selektor("cbFk_Mgz");
    laFk_Dew = etykieta(paFilters, "laFk_Dew", QStringLiteral("Wydaj na dok."));
    cbFk_Dew = selektor("cbFk_Dew");
    laTypDokumentu = etykieta(paFilters, "laTypDokumentu", QStringLiteral("Typ"));
    cbTypDokumentu = selektor("cbTypDokumentu");
    sbAutowydanie = new QToolButton(paFilters);
    sbAutowydanie->setObjectName(QStringLiteral("sbAutowydanie"));
    sbAutowydanie->setText(QStringLiteral("Automatyczne tworzenie dokumentów"));
    sbAutowydanie->setCheckable(true);
    for (QWidget *k : std::initializer_list<QWidget *>{laFk_Mgz, cbFk_Mgz, laFk_Dew, cbFk_Dew, laTypDokumentu,
                                                       cbTypDokumentu, sbAutowydanie})
        dodaj(k);
    paFilters->show();

    // Two pointers to one object: the unique_ptr owns it until RejestrujKontrolkiWarunkowe hands
    // it over, while m_magazyn keeps reaching it afterwards.
    m_wlasnyMagazyn = std::make_unique<TvynComboBoxId2>(cbFk_Mgz, kZero, false);
    m_magazyn = m_wlasnyMagazyn.get();
    m_dokument = std::make_unique<TvynComboBoxId2>(cbFk_Dew, kZero, false);
    m_rodzaj = std::make_unique<TvynComboBoxId2>(cbTypDokumentu, kZero, false);
    // Connected after the three wrappers are made, because the handlers read the warehouse and the
    // document through them.
    connect(cbFk_Mgz, &w::EditorWidget::valueChanged, this, [this] { cbFk_MgzPropertiesChange(); });
    connect(cbFk_Dew, &w::EditorWidget::valueChanged, this, [this] { cbFk_DewPropertiesChange(); });
    connect(sbAutowydanie, &QToolButton::clicked, this, [this] { sbAutowydanieClick(); });
}

void TfmSmgPrdLst::zbudujPrzyciski()
{
    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    sbWydaj = vyn::views::przycisk(paButtons, uklad, {"sbWydaj", "Wydaj", "Wydaj produkt", true});
    pmWydaj = new QMenu(sbWydaj);
    pmWydaj->setObjectName(QStringLiteral("pmWydaj"));
    Wydajzapomoc1 = pmWydaj->addAction(QStringLiteral("Wydaj za pomocą czytnika"));
    Wydajzapomoc1->setObjectName(QStringLiteral("Wydajzapomoc1"));
    Wydajzapomoc2 = pmWydaj->addAction(QStringLiteral("Wydaj za pomocą czytnika 2"));
    Wydajzapomoc2->setObjectName(QStringLiteral("Wydajzapomoc2"));
    sbWydaj->setMenu(pmWydaj);
    // The main part of the button runs sbWydajClick; only its arrow opens the menu with the reader
    // items.
    sbWydaj->setPopupMode(QToolButton::MenuButtonPopup);
    dbKartaProduktu =
        vyn::views::przycisk(paButtons, uklad, {"dbKartaProduktu", "Karta", "Karta produktu [F12]", true});
    miKartaProduktu = pmGrid->addAction(QStringLiteral("Pokaż kartę produktu"));
    miKartaProduktu->setObjectName(QStringLiteral("miKartaProduktu"));
    miKartaProduktu->setShortcut(QKeySequence(Qt::Key_F12));
    // With this context the key works while the focus is in the list or its children, and only
    // because the action is also added to the list itself below, not just to the popup menu.
    miKartaProduktu->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(miKartaProduktu);

    connect(sbWydaj, &QToolButton::clicked, this, [this] { sbWydajClick(); });
    connect(Wydajzapomoc1, &QAction::triggered, this, [this] { Wydajzapomoc1Click(1); });
    connect(Wydajzapomoc2, &QAction::triggered, this, [this] { Wydajzapomoc1Click(2); });
    // The toggle can change between two openings, so the visibility of the second item is worked
    // out each time the menu is about to show.
    connect(pmWydaj, &QMenu::aboutToShow, this, [this] { pmWydajPopup(); });
    connect(dbKartaProduktu, &QToolButton::clicked, this, [this] { dbKartaProduktuClick(); });
    connect(miKartaProduktu, &QAction::triggered, this, [this] { miKartaProduktuClick(); });
}

// Erasing first leaves a single condition on the column; insert alone would keep an earlier one in
// force.
void TfmSmgPrdLst::warunekStaly(const QString &pole, const QString &wartosc)
{
    rdMain->Conditions.erase(pole);
    rdMain->Conditions.insert({pole, TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
}

void TfmSmgPrdLst::AfterCreate()
{
    m_dokument->SetProperty(QStringLiteral("FIRST_POSITION"), kNowy);
    // The rights are defaults: a value already passed by the opener is kept.
    for (const char *klucz : {"_@UR_INSERT", "_@UR_UPDATE"})
        if (Params && Params->count(QLatin1String(klucz)) == 0)
            SetParam(QLatin1String(klucz), QStringLiteral("UPR_MGZ_ASR_EDC"));
    if (Params && Params->count(QStringLiteral("_@UR_DELETE")) == 0)
        SetParam(QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_MGZ_ASR_USW"));
    SetParam(QStringLiteral("_@DEFAULT_FILTERS"), AppLog::kJeden);
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA PARTII W MAGAZYNIE · "));
    rdMain->Conditions.insert({QStringLiteral("PRT_ILOSC_POZOZSTALO"),
                               TvynDbWhereConditions(vynSqlGlobal::woGreater, kZero, QString(), false, false)});
    warunekStaly(QStringLiteral("PRD_PRODUKT_KONCOWY"), AppLog::kJeden);

    if (AppIF) {
        // The right adds group 1 to the kinds offered. A user with neither this right nor the one
        // below gets GRUPA IN (0) together with NIEOBROTOWY = 0.
        const QString grupy = uprawniony("UPR_SPR_WDK") ? QStringLiteral("0,1") : QStringLiteral("0");
        QString rodzaje =
            QStringLiteral(" WHERE GRUPA IN (%1) AND KIERUNEK = -1 AND TYLKO_AUTOMAT = 0 AND KOREKTA = 0").arg(grupy);
        if (!uprawniony("UPR_SPR_WSZ"))
            rodzaje += QStringLiteral(" AND NIEOBROTOWY = 0");
        m_rodzaj->SetView(AppIF->Tables.Val(IDX("MI_DKM")), QStringLiteral("SYGNATURA"), rodzaje,
                          QStringLiteral("SYGNATURA"));
        m_magazyn->SetView(AppIF->Tables.Val(IDX("MI_MGZ")), QStringLiteral("KOD"), QString(), QStringLiteral("KOD"));
        // Starts at the session's warehouse, or 0 when there is no AppData; BeforeShow replaces it
        // when the opener gave one.
        m_magazyn->ChangeId(
            vyn::rtl::StrToIntDef(AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString(), 0));
    }
    // Without this right the user stays in the warehouse set above.
    cbFk_Mgz->setEnabled(uprawniony("UPR_MGZ_WSZ"));

    // The batch-and-document view has no base product: that filter waits for a view that has it.
    const TvynView *widok = AppIF ? AppIF->Views.Val(SqlIndex) : nullptr;
    for (const char *pole : {"FK_PRD", "FK_PRD_BAZOWY"}) {
        const QString wartosc = parametr(QLatin1String(pole));
        if (wartosc.isEmpty() || !widok || !widok->FieldExists(QLatin1String(pole)))
            continue;
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ EGZEMPLARZ · "));
        const QString klucz = kluczParametru(QLatin1String(pole));
        // A parameter that is present but yields no key is compared with 0 instead of being
        // dropped, so a bad value does not open the list unfiltered.
        warunekStaly(QLatin1String(pole), klucz.isEmpty() ? QStringLiteral("0") : klucz);
    }
    TxfmLista::AfterCreate();
    // The batches follow the receipts and issues saved or approved in other tabs.
    PokazujeDane({IDX("MI_DEWMGZDS"), IDX("MI_DEWMGZWD")});

    // A missing parameter counts as "1", so only an explicit "0" takes the issue controls away.
    // The warehouse selector stays in both cases.
    if (parametr(QStringLiteral("WYDAJ"), AppLog::kJeden) == kZero) {
        for (QWidget *k : std::initializer_list<QWidget *>{sbWydaj, laFk_Dew, cbFk_Dew, laTypDokumentu, cbTypDokumentu,
                                                           sbAutowydanie})
            k->hide();
    } else if (AppIF) {
        // The descending order matters: cbFk_Dew_Odswiez relies on the newest document coming
        // first.
        m_dokument->SetViewNoFill(AppIF->Views.Val(IDX("MI_DEW")), QStringLiteral("KOD"), QString(),
                                  QStringLiteral("ID DESC"));
        // A given warehouse's documents are read once it is set, before the first show.
        if (parametr(kMagazynSmgPrdLst).isEmpty())
            odswiezDokumenty();
    }
    // Has to follow the refill above, which may select a document, whereas UstawCombo puts the
    // selector back to 0.
    if (AppData && AppData->Val(mapy::kUzytkownik, QStringLiteral("AUTOMATYCZNE_TWORZENIE_DOK")) == AppLog::kJeden) {
        sbAutowydanie->setChecked(true);
        // setChecked does not emit clicked, so the work of the click handler is called directly.
        UstawCombo();
    }
}

void TfmSmgPrdLst::BeforeShow()
{
    // A given warehouse is set before the base's first refresh reads the rows.
    const QString magazyn = parametr(kMagazynSmgPrdLst);
    if (!magazyn.isEmpty()) {
        m_magazyn->ChangeId(vyn::rtl::StrToIntDef(magazyn, 0));
        // A warehouse given by the opener is fixed, even for a user with the right to all
        // warehouses.
        cbFk_Mgz->setEnabled(false);
    }
    TxfmLista::BeforeShow();
    // The document query contains the warehouse key, so it runs only after the selector has been
    // changed.
    if (!magazyn.isEmpty())
        odswiezDokumenty();
}

void TfmSmgPrdLst::odswiezDokumenty()
{
    if (parametr(QStringLiteral("WYDAJ"), AppLog::kJeden) != kZero)
        cbFk_Dew_Odswiez();
}

void TfmSmgPrdLst::RejestrujKontrolkiWarunkowe()
{
    // Ownership can be handed over once; on a later call the pointer is empty and the existing
    // filter set stays.
    if (!m_wlasnyMagazyn)
        return;
    TvynDbWhereControlMap2 kontrolki{
        {kMagazynSmgPrdLst, TvynDbWhereControl2(m_wlasnyMagazyn.release(), vynSqlGlobal::woEqual, kZero)}};
    // From here the filter set owns the warehouse wrapper, so replacing WhereControls would leave
    // m_magazyn dangling.
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

// The focused row is a position in the view, so it is translated to the source row before the
// model is read. No focus, a row that is not a data row and an unknown field all give an empty
// text.
QString TfmSmgPrdLst::pole(const QString &nazwa) const
{
    const int r = tvMain->focusedRow();
    if (!mdMain || r < 0 || !tvMain->isDataRow(r))
        return QString();
    const int kolumna = mdMain->fieldIndex(nazwa);
    return kolumna < 0 ? QString() : mdMain->value(tvMain->sourceRow(r), kolumna).toString();
}

// The base answers the batch key, this override the product key, and the "__" parameters are
// written on the way. Callers that need them must call this first; without a current row it
// returns 0 and leaves the earlier values standing.
int TfmSmgPrdLst::BiezaceId()
{
    const int partia = TxfmLista::BiezaceId();
    if (partia <= 0)
        return 0;
    int nsr = vyn::rtl::StrToIntDef(pole(QStringLiteral("FK_NSR")), 0);
    // A row without a serial number gets the system's "NSR_ND" key, so __FK_NSR is not left at 0
    // for want of one in the row.
    if (nsr == 0)
        nsr = AppLog::System(QStringLiteral("NSR_ND"));
    SetParam(QStringLiteral("__FK_NSR"), QString::number(nsr));
    SetParam(QStringLiteral("__FK_ZPRPZ"), pole(QStringLiteral("FK_ZPRPZ")));
    SetParam(QStringLiteral("__FK_PRT"), QString::number(partia));
    return vyn::rtl::StrToIntDef(pole(QStringLiteral("FK_PRD")), 0);
}

void TfmSmgPrdLst::RefreshRecord(int id, TAppMapa *values)
{
    // The base version is named explicitly because the override answers a product, while rows are
    // found by batch.
    TxfmLista::RefreshRecord(id <= 0 ? TxfmLista::BiezaceId() : id, values);
}

void TfmSmgPrdLst::Refresh(int id)
{
    // With batch 57 of product 12 focused, the base call gives 57; the override would give 12 and
    // the position would be sought under the wrong key.
    if (id == 0)
        id = TxfmLista::BiezaceId();
    TxfmLista::Refresh(id == 0 ? -1 : id);
}

void TfmSmgPrdLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF || !AppIF->ListFrames.Val(IDX("MI_NSRHS")))
        return;
    // The frame is linked through the source batch and not the row's own ID, so batches that share
    // a source show the same history.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("PRT_ID_ZRODLO")},
                             {QStringLiteral("_@MASTERFIELD"), QStringLiteral("PRT_ID_ZRODLOWA")}};
    Zakladki->RejestrujRamke(dsMain.get(), IDX("MI_NSRHS"), -1, IDX("MI_NSRHS"), parametry, tsHistoria,
                             LogCommon::GetTabIndex(pcDetails, tsHistoria), QStringLiteral("PRT_ID_ZRODLOWA"));
}

int TfmSmgPrdLst::Magazyn() const
{
    return m_magazyn ? m_magazyn->GetId() : 0;
}

int TfmSmgPrdLst::Dokument() const
{
    return m_dokument->GetId();
}

int TfmSmgPrdLst::RodzajDokumentu() const
{
    return m_rodzaj->GetId();
}

// Releasing the toggle only enables the selector; key 0 stays selected until a document is chosen
// or the list is refilled.
void TfmSmgPrdLst::UstawCombo()
{
    if (sbAutowydanie->isChecked()) {
        m_dokument->ChangeId(0);
        cbFk_Dew->setEnabled(false);
    } else {
        cbFk_Dew->setEnabled(true);
        cbFk_Dew->update();
    }
    cbFk_DewPropertiesChange();
}

void TfmSmgPrdLst::cbFk_Dew_Odswiez()
{
    const int uzytkownik =
        vyn::rtl::StrToIntDef(AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString(), 0);
    // Restricted to the current user's documents with STATUS 1 in the selected warehouse, leaving
    // out corrections and kinds reserved for automatic use.
    m_dokument->ChangeWhere(QStringLiteral(" WHERE DKM_GRUPA IN (0,1) AND DKM_KIERUNEK = -1 AND STATUS = 1 AND "
                                           "FK_MGZ = %1 AND UZT_ID = %2 AND KOREKTA = 0 AND DKM_TYLKO_AUTOMAT = 0")
                                .arg(Magazyn())
                                .arg(uzytkownik));
    cbFk_Dew->setEnabled(!sbAutowydanie->isChecked());
    // The first entry is "NOWY DOKUMENT", so more than one means that a document exists. With
    // documents 41 and 57 the entries are new, 57, 41, and position 1 is 57.
    if (liczbaPozycji(cbFk_Dew) > 1)
        m_dokument->SetId(1);
    else
        m_dokument->ChangeId(0);
    cbFk_DewPropertiesChange();
}

// The document may have been created by the issue just made, so the list is read again before its
// key is selected; the refill alone would pick the newest one.
void TfmSmgPrdLst::wybierzDokument(int dew)
{
    cbFk_Dew_Odswiez();
    m_dokument->ChangeId(dew);
    cbFk_DewPropertiesChange();
}

// With document 0 the kind in FK_DKM describes the one to create. The automatic flag is added only
// while the toggle is pressed, so its absence means off.
TAppMapa TfmSmgPrdLst::parametryWydania() const
{
    TAppMapa p{{QStringLiteral("FK_DEW"), QString::number(Dokument())},
               {QStringLiteral("FK_DKM"), QString::number(RodzajDokumentu())},
               {kMagazynSmgPrdLst, QString::number(Magazyn())}};
    if (sbAutowydanie->isChecked())
        p[QStringLiteral("AUTOMATYCZNE_WYDANIE")] = AppLog::kJeden;
    return p;
}

void TfmSmgPrdLst::sbWydajClick()
{
    // Called before the map is filled, since it also writes the "__" parameters copied below.
    const int produkt = BiezaceId();
    if (produkt < 1)
        return;
    TAppMapa p = parametryWydania();
    // The prefix is dropped on the way: "__FK_PRT" of the list becomes "FK_PRT" for the line
    // logic.
    for (const char *klucz : {"FK_NSR", "FK_ZPRPZ", "FK_PRT"})
        p[QLatin1String(klucz)] = parametr(QStringLiteral("__") + QLatin1String(klucz));
    TAppMapa wynik;
    const int dew = TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kWydajAsortyment, &p, this, produkt, &wynik);
    // Without a document key nothing is selected or read again.
    if (dew <= 0)
        return;
    if (!sbAutowydanie->isChecked())
        wybierzDokument(dew);
    // Only the focused batch was issued, so its row alone is read again; key 0 stands for it.
    RefreshRecord(0, nullptr);
}

void TfmSmgPrdLst::Wydajzapomoc1Click(int tag)
{
    // Besides requiring a current row, this call refreshes __FK_ZPRPZ, which the reader branch
    // takes below.
    if (BiezaceId() < 1 || !AppIF)
        return;
    TAppMapa p = parametryWydania();
    if (tag == 2) {
        TAppMapa wartosci;
        AppIF->Dialog(IDX("DI_NSR2"), &wartosci, &p, this);
        // The dialog's answer is not used: the list is read again in case documents were added,
        // and the selector goes back to 0.
        cbFk_Dew_Odswiez();
        m_dokument->ChangeId(0);
        cbFk_DewPropertiesChange();
    } else {
        p[QStringLiteral("FK_ZPRPZ")] = parametr(QStringLiteral("__FK_ZPRPZ"));
        TAppMapa wynik;
        // The product key is 0 here, unlike in sbWydajClick; of the focused row only the
        // production-order line is passed on.
        const int dew = TLog::OperacjaObiektu(IDX("MI_DPZ"), sloty::dpz::kWydajCzytnikiem, &p, this, 0, &wynik);
        if (dew > 0)
            wybierzDokument(dew);
    }
    // Nothing returned here tells which batches were issued, so all rows are read again, even when
    // no document came back.
    Refresh(0);
}

void TfmSmgPrdLst::sbAutowydanieClick()
{
    UstawCombo();
}

void TfmSmgPrdLst::pmWydajPopup()
{
    Wydajzapomoc2->setVisible(sbAutowydanie->isChecked());
}

void TfmSmgPrdLst::dbKartaProduktuClick()
{
    // The base version only checks for a row here and leaves the "__" parameters untouched.
    if (TxfmLista::BiezaceId() <= 0)
        return;
    const int nsr = vyn::rtl::StrToIntDef(pole(QStringLiteral("FK_NSR")), 0);
    // No "NSR_ND" substitute as in BiezaceId: an item without its own serial number has no card to
    // open.
    if (nsr <= 0)
        return;
    TAppMapa p{{QStringLiteral("FK_NSR"), QString::number(nsr)},
               {QStringLiteral("FK_ZPRPZ"), pole(QStringLiteral("FK_ZPRPZ"))}};
    TLog::OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kPokazKarteProduktu, &p, this, nsr, nullptr);
}

void TfmSmgPrdLst::miKartaProduktuClick()
{
    dbKartaProduktuClick();
}

void TfmSmgPrdLst::cbFk_DewPropertiesChange()
{
    // A kind can be chosen only for a new document; an existing one already has its own.
    cbTypDokumentu->setEnabled(Dokument() == 0);
}

void TfmSmgPrdLst::cbFk_MgzPropertiesChange()
{
    Refresh(0);
    odswiezDokumenty();
}
