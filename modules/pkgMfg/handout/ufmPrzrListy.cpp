// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrzrListy.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLog.h"
#include "uMfgListy.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynPozycjeDoWydania.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "uxfmSumyListy.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

using vynSqlGlobal::woEqual;
using vynSqlGlobal::woIn;

// These two ids must match the "_@DRAGDROPID" values the two-panel dialog gives its left and right
// list. A literal changed on one side only makes the lists turn the drop away without a message.
const QString kZrodloPrzr = QStringLiteral("DRAG_PRACOWNICY_REZERWACJE_ZPRPZ");
const QString kCelPrzr = QStringLiteral("DRAG_PRACOWNICY_REZERWACJE_PRZR");

// Trimmed, so a parameter of blanks counts as empty in the tests below.
QString parametrListy(const TxfmLista &lista, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(lista.Params, QLatin1String(klucz), domyslna).trimmed();
}

// A whole number as it is, anything else as "NULL" (no row has it).
QString kluczLubNull(const QString &tekst)
{
    // Exactly one key counts: "12" gives 12, while "12,13" has two keys and gives NULL just as an
    // empty text does.
    const QStringList k = vyn::views::KluczeCalkowite(tekst);
    return k.size() == 1 ? k.front() : QStringLiteral("NULL");
}

// The dragged keys of the dialog's materials list onto this list; empty (with a log line) otherwise.
QString przeciagniete(const TxfmLista &lista, const char *kto, const QString &zrodlo, const QString &ids)
{
    // The list's own drag id is tested too, so a list opened outside the two-panel dialog under
    // another id takes no drop. This exit writes no log line; only a key list that cannot be read
    // does.
    if (lista.DragDropId != kCelPrzr || zrodlo != kZrodloPrzr)
        return QString();
    const QStringList klucze = vyn::views::KluczeCalkowite(ids);
    if (klucze.isEmpty())
        vyn::views::BladListyKluczy(QLatin1String(kto), QStringLiteral("_@PK_LIST"), ids);
    // The text is joined anew from the parsed keys, so the procedures get these keys and not the
    // raw text of the drag.
    return klucze.join(u',');
}

// The worker the drop is for; 0 after the message.
int pracownikUpuszczenia(const TPracownikListy &p)
{
    // The callers ask for the worker only after the keys have passed, so a foreign or unreadable
    // drop brings no message about a worker.
    const int prc = p.Id();
    if (prc <= 0 && AppIF)
        AppIF->Kom(QStringLiteral("Nie wybrano pracownika."), vynKmn::kmnInformacja, 0);
    return std::max(prc, 0);
}

}   // namespace

// ---- the worker combo ----

TPracownikListy::TPracownikListy(TxfmLista &lista)
{
    using namespace vyn::widgets;
    // The lists hold this object as a member with an initializer, so it is built after the
    // TxfmLista base and before the constructor's body, which may already use cbFk_Prc. When the
    // filter panel has no horizontal layout, the label and the combo are still created but put in
    // no layout.
    auto *filtry = lista.paFilters ? qobject_cast<QHBoxLayout *>(lista.paFilters->layout()) : nullptr;
    auto *etykieta = new QLabel(QStringLiteral("Pracownik"), lista.paFilters);
    etykieta->setObjectName(QStringLiteral("laFk_Prc"));
    cbFk_Prc = createEditorAs<ComboBoxEdit>(std::make_shared<EditItem>(QStringLiteral("cbFk_Prc"), EditKind::ComboBox),
                                            lista.paFilters);
    cbFk_Prc->setObjectName(QStringLiteral("cbFk_Prc"));
    cbFk_Prc->setMinimumWidth(160);
    if (filtry) {
        // Positions 0 and 1 put the label and its combo in front of the filters the bar already
        // has.
        filtry->insertWidget(0, etykieta);
        filtry->insertWidget(1, cbFk_Prc);
    }
    // Wraps the combo made above, so it has to come after it. The key "0" means no worker.
    m_combo = std::make_unique<TvynComboBoxId2>(cbFk_Prc, QStringLiteral("0"), false);
}

// Defined here because the header only declares TvynComboBoxId2, and the unique_ptr needs the full
// type to delete it.
TPracownikListy::~TPracownikListy() = default;

void TPracownikListy::Przygotuj()
{
    m_combo->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    m_combo->SetView(vyn::views::Tabela(IDX("MI_PRC")), QStringLiteral("KOD"),
                     QStringLiteral(" WHERE SYSTEMOWY = 0 AND NIEAKTYWNY = 0"), QStringLiteral("KOD"));
    // Starting at 0 makes the user pick a worker before the first drop, as pracownikUpuszczenia
    // refuses 0.
    m_combo->ChangeId(0);
}

void TPracownikListy::Pokaz(TxfmLista &lista)
{
    // This shows or hides the whole filter panel, so without the parameter the list's other
    // filters are hidden along with the combo.
    if (lista.paFilters)
        lista.paFilters->setVisible(parametrListy(lista, "PRC_COMBO") == AppLog::kJeden);
}

int TPracownikListy::Id() const
{
    return m_combo->GetId();
}

// ---- TfmPrzrLst ----

namespace {

// Both constructors call this, so the columns are the same whichever way the list is opened.
void zbudujPrzr(TfmPrzrLst &l)
{
    mfg::UstawListe(l, {"fmPrzrLst", mfg::pbEdytuj | mfg::pbKlonuj},
                    {{"ID", 60, false, false},
                     {"DATA", 130},
                     {"ILOSC", 90, true, true, "cxerIlosc", "# ##0.0000"},
                     {"TYP", 60},
                     {"SUR_KOD", 120},
                     {"SUR_NAZWA", 200, false},
                     {"PRC_KOD", 100},
                     {"PRC_IMIE_NAZWISKO", 160, false},
                     {"MGZ_KOD", 90},
                     {"ZPR_KOD", 120},
                     {"ZPR_DATA_WYSTAWIENIA", 100}});
    StopkaListy(*l.tvMain, "TYP");
}

}   // namespace

TfmPrzrLst::TfmPrzrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbudujPrzr(*this);
}

TfmPrzrLst::TfmPrzrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbudujPrzr(*this);
}

TfmPrzrLst::~TfmPrzrLst() = default;

void TfmPrzrLst::AfterCreate()
{
    mfg::TytulDomyslny(*this, " · SUROWCE POBRANE/ZWROCONE PRZEZ PRACOWNIKÓW · ");
    // At the terminal the list is held to one worker and one item. A key that is missing there
    // arrives as "NULL", stays NULL in kluczLubNull, and an SQL comparison with NULL matches no
    // row, so the list is empty instead of showing other workers' rows.
    if (parametrListy(*this, "ZUZYCIE_TERMINAL") == AppLog::kJeden) {
        mfg::WarunekListy(*this, "FK_PRZR_PRC", woEqual, kluczLubNull(parametrListy(*this, "FK_PRZR_PRC", "0")));
        mfg::WarunekListy(*this, "FK_PRZR_ZPRPZ", woEqual, kluczLubNull(parametrListy(*this, "FK_PRZR_ZPRPZ", "0")));
    }
    Pracownik.Przygotuj();
    // Only a positive number narrows the list: "57" gives TEMP_ID = 57, while an empty text, "0"
    // or a text that is no number adds no condition.
    if (const int temp = parametrListy(*this, "TEMP_ID").toInt(); temp > 0)
        mfg::WarunekListy(*this, "TEMP_ID", woEqual, QString::number(temp));
    // The base class runs last, when the title, the combo and the conditions are in place.
    TxfmLista::AfterCreate();
}

void TfmPrzrLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    Pracownik.Pokaz(*this);
}

int TfmPrzrLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // Stands in for a missing map of values, so that the temporary id can be written and passed on
    // in either case. It lives until Dodaj returns.
    TAppMapa puste;
    TAppMapa &w = values ? *values : puste;
    if (const QString temp = parametrListy(*this, "TEMP_ID"); !temp.isEmpty())
        w[QStringLiteral("TEMP_ID")] = temp;
    // A list opened without a logic object, as in the terminal dialog, adds nothing and returns 0.
    return LogicObject ? LogicObject->Dodaj(params, &w, this) : 0;
}

bool TfmPrzrLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    // Both ids have to fit, so neither rows of another list nor rows dragged within this one are
    // taken.
    return targetId == kCelPrzr && sourceId == kZrodloPrzr;
}

void TfmPrzrLst::OnDrop(const QString &sourceId, const QString &ids, const QString &)
{
    const QString klucze = przeciagniete(*this, "[TfmPrzrLst] OnDrop", sourceId, ids);
    if (klucze.isEmpty())
        return;
    const int prc = pracownikUpuszczenia(Pracownik);
    if (prc <= 0)
        return;
    // With items 11 and 12 dropped for worker 5, warehouse 2 and temporary id 57, the procedure
    // gets "11,12", "5", "2" and "57". The id is the one AfterCreate filters by. A missing
    // warehouse or temporary id goes as "0".
    AppLog::Procedura(IDX("SPI_P_ZPRPZ_WYDAJ_SUROWCE_PRAC"),
                      {{QStringLiteral("PI_ZPRPZ_IDS"), klucze},
                       {QStringLiteral("PI_PRC_ID"), QString::number(prc)},
                       {QStringLiteral("PI_MGZ_ID"), QString::number(parametrListy(*this, "MGZ_ID").toInt())},
                       {QStringLiteral("PI_TEMP_ID"), QString::number(parametrListy(*this, "TEMP_ID").toInt())}});
    // The procedure works in the database behind the list's back, so the rows have to be read
    // again.
    Refresh(0);
}

// ---- TfmRzwPrcLst ----

namespace {

void zbudujRzwPrc(TfmRzwPrcLst &l)
{
    constexpr const char *kIlosc = "# ##0.0000";
    mfg::UstawListe(l, {"fmRzwPrcLst", mfg::pbEdytuj | mfg::pbKlonuj},
                    {{"ID", 60, false, false},
                     {"ZPR_KOD", 120},
                     {"ZPR_DATA_WYSTAWIENIA", 100},
                     {"ZPR_STATUS", 70},
                     {"ZPRPZ_STATUS", 70},
                     {"PRDSUR_KOD", 120},
                     {"PRDSUR_NAZWA", 200},
                     {"PRD_KOD", 120},
                     {"PRD_NAZWA", 200},
                     {"NSR_NUMER_SERYJNY", 120},
                     {"DPZ_ILOSC", 90, true, true, "cxerIlosc", kIlosc},
                     {"RZW_ILOSC", 90, true, true, "cxerIlosc", kIlosc}});
    StopkaListy(*l.tvMain, "ZPR_KOD");
    // The worker combo drops down sixteen rows.
    l.Pracownik.cbFk_Prc->setDropDownRows(16);
}

}   // namespace

TfmRzwPrcLst::TfmRzwPrcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbudujRzwPrc(*this);
}

TfmRzwPrcLst::TfmRzwPrcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbudujRzwPrc(*this);
}

TfmRzwPrcLst::~TfmRzwPrcLst() = default;

void TfmRzwPrcLst::AfterCreate()
{
    // Set whatever title the opener passed, unlike the hand-outs list, which asks for a default
    // title.
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SUROWCE POBRANE/ZWROCONE PRZEZ PRACOWNIKÓW · "));
    Pracownik.Przygotuj();
    // A list that is no key list shows nothing.
    const QStringList pozycje = vyn::views::KluczeCalkowite(parametrListy(*this, "ID_ZPRPZ_LST"));
    // "7,8" limits the list to the items 7 and 8. IN needs at least one value, hence the "0" when
    // there is no key.
    mfg::WarunekListy(*this, "FK_ZPRPZ", woIn, pozycje.isEmpty() ? QStringLiteral("0") : pozycje.join(u','));
    TxfmLista::AfterCreate();
}

void TfmRzwPrcLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    Pracownik.Pokaz(*this);
}

bool TfmRzwPrcLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    return targetId == kCelPrzr && sourceId == kZrodloPrzr;
}

void TfmRzwPrcLst::OnDrop(const QString &sourceId, const QString &ids, const QString &)
{
    const QString klucze = przeciagniete(*this, "[TfmRzwPrcLst] OnDrop", sourceId, ids);
    if (klucze.isEmpty())
        return;
    const int prc = pracownikUpuszczenia(Pracownik);
    if (prc <= 0)
        return;
    // Takes the keys and the worker alone; no warehouse or temporary id goes along, as this list
    // is filtered by order items and not by an opening of the dialog.
    AppLog::Procedura(IDX("SPI_P_RZW_PRC_PRZYPISZ"),
                      {{QStringLiteral("PI_ZSR_IDS"), klucze}, {QStringLiteral("PI_PRC_ID"), QString::number(prc)}});
    Refresh(0);
}

#include "moc_ufmPrzrListy.cpp"
