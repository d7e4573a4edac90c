// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszDoZrobieniaTree.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"

#include <QBoxLayout>
#include <QDate>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Registers 1 to 4 are the orders, one for each kind. DodajWarunki, OnGetTreeDbRecord and OnAction
// test for 5 and 6 and treat every other number as an order register, so a new register of another
// sort needs a branch in all three.
constexpr int kZgloszeniaMszDoZrobieniaTree = 5;
constexpr int kPowiadomienia = 6;

// LogSrw's operations the actions call.
constexpr int kZlecenieZeZgloszeniaMszDoZrobieniaTree = 0;
constexpr int kWykonajZlecenieMszDoZrobieniaTree = 1;
// This operation takes the notifications as a list of keys in the parameter PWD_IDS, not as a
// record identifier.
constexpr int kZlecenieZPowiadomien = 4;

const QString kStatus = QStringLiteral("STATUS");

struct Akcja
{
    const char *nazwa;
    const char *tytul;
    int rodzaj;   // 0 on the register node, 1 on its records
    int obrazek;
};

// The action names are matched as text in OnAction; a name that has no branch there does nothing
// when chosen. The three order registers beside repairs share this table too.
const Akcja kWykonaj[] = {{"EA_WYKONAJ", "Wykonaj", 1, 88}};
const Akcja kZgloszenie[] = {{"EA_SZG_ZLECENIE", "Utwórz zlecenie serwisowe", 1, 33}};
const Akcja kPowiadomienie[] = {{"EA_PWD_ZLECENIE", "Utwórz zlecenie serwisowe", 1, 33},
                                {"EA_PWD_OZNACZ_JAKO_WYKONANE", "Oznacz jako wykonane", 1, 88},
                                {"EA_PWD_SPRAWDZ", "Sprawdź powiadomienia", 0, 86}};

// Used by inspections, overhauls and maintenance; repairs have their own list because they add
// SZG_NUMER, the number of the failure report.
const char *const kSzczegolyZlecen = "NUMER,MSZ_KOD,MSZ_NAZWA,DATA_PLANOWANA,DATA_WYKONANIA,STATUS_TXT";

// One register: number, caption, source identifier, logic identifier (0 none), node text column,
// image, order type (-1 none), detail columns, actions, several records selectable.
struct EwidencjaMszDoZrobieniaTree
{
    int numer;
    const char *tytul;
    int zrodlo;
    int logika;
    const char *pole;
    int obrazek;
    int typ;
    const char *szczegoly;
    std::span<const Akcja> akcje;
    bool wielokrotny = false;
};

// The register number and the order kind are different things: "PRZEGLĄDY" is register 2 but holds
// orders of TYP 1, and "NAPRAWY" is register 1 with TYP 0. Notifications have no logic (0), and
// only they allow several records to be selected.
const EwidencjaMszDoZrobieniaTree kEwidencjeMszDoZrobieniaTree[] = {
    {kZgloszeniaMszDoZrobieniaTree, "ZGŁOSZENIA AWARII", IDX("MI_SZG"), IDX("MI_SZG"), "NUMER", 90, -1,
     "NUMER,DATA,PRC_KOD,MSZ_KOD,MSZ_NAZWA,DZL_OPIS,DZL_KOD,PRIORYTET,SAW_NAZWA", kZgloszenie},
    {1, "NAPRAWY", IDX("MI_SRW"), IDX("MI_SRW"), "NUMER", 33, 0,
     "NUMER,MSZ_KOD,MSZ_NAZWA,DATA_PLANOWANA,DATA_WYKONANIA,STATUS_TXT,SZG_NUMER", kWykonaj},
    {2, "PRZEGLĄDY", IDX("MI_SRW"), IDX("MI_SRW"), "NUMER", 40, 1, kSzczegolyZlecen, kWykonaj},
    {3, "REMONTY", IDX("MI_SRW"), IDX("MI_SRW"), "NUMER", 7, 2, kSzczegolyZlecen, kWykonaj},
    {4, "KONSERWACJE", IDX("MI_SRW"), IDX("MI_SRW"), "NUMER", 61, 3, kSzczegolyZlecen, kWykonaj},
    {kPowiadomienia, "POWIADOMIENIA", IDX("MI_PWD"), 0, "ID", 79, -1,
     "DATA,STAN_LICZNIKA,MSZ_KOD,MSZ_NAZWA,LNE_KOD,LNE_NAZWA,DZL_OPIS,DZL_KOD,RODZAJ_CZYNNOSCI,UWAGI", kPowiadomienie,
     true},
};

// The node text's parts of a register: label ("" none) and column; the order register's number
// part is "#" before its number.
struct Czesc
{
    const char *etykieta;
    const char *kolumna;
};

// The activity is read from DZL_GLOWNA_OPIS here, whereas reports and notifications use DZL_OPIS.
const Czesc kCzesciZlecenia[] = {
    {"Obiekt", "MSZ_KOD"}, {"Czynność", "DZL_GLOWNA_OPIS"}, {"Data", "DATA_PLANOWANA"}, {"Status", "STATUS_TXT"}};
const Czesc kCzesciZgloszenia[] = {
    {"", "NUMER"}, {"Data zgł.", "DATA"}, {"Zgłosił", "PRC_KOD"}, {"Awaria", "DZL_OPIS"}};
// A notification names its object too: one activity may fall due on several objects at once.
const Czesc kCzesciPowiadomienia[] = {{"Data", "DATA"},
                                      {"Obiekt", "MSZ_KOD"},
                                      {"Stan licznika", "STAN_LICZNIKA"},
                                      {"Rodzaj", "RODZAJ_CZYNNOSCI"},
                                      {"Czynność", "DZL_OPIS"}};

// Null when there is no interface or no order logic; OnAction tests the result before each
// operation.
TLog *zlecenia()
{
    return AppIF ? AppIF->Logs.Val(IDX("MI_SRW")) : nullptr;
}

// The second value serves woBetween, where the two are the ends of the range; the other operators
// leave it empty.
TvynDbWhereConditions warunekMszDoZrobieniaTree(vynSqlGlobal::vynWhereOperators op, const QString &wartosc,
                                                const QString &wartosc2 = QString())
{
    return TvynDbWhereConditions(op, wartosc, wartosc2, false, false);
}

}   // namespace

TfmMszDoZrobieniaTree::TfmMszDoZrobieniaTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmTreeListaBazowa(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMszDoZrobieniaTree::TfmMszDoZrobieniaTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListaBazowa(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMszDoZrobieniaTree::~TfmMszDoZrobieniaTree() = default;

// Both constructors come here. The filter is made before the registers, and the registers are
// built entirely from kEwidencjeMszDoZrobieniaTree.
void TfmMszDoZrobieniaTree::zbuduj()
{
    setObjectName(QStringLiteral("fmMszDoZrobieniaTree"));
    sbDodaj->hide();
    sbKlonuj->hide();
    miDodajRekord->setVisible(false);
    miKlonujRekord->setVisible(false);

    auto pozycja = std::make_shared<w::EditItem>(QStringLiteral("rgFiltr"), w::EditKind::RadioGroup);
    pozycja->changeProperties([](w::EditProperties &e) {
        for (const auto &[wartosc, opis] :
             {std::pair{-1, "Zaległe"}, {0, "Dziś"}, {1, "3 dni"}, {2, "Tydzień"}, {3, "Wszystko"}})
            e.choices.push_back(w::EditChoice{wartosc, QString::fromUtf8(opis), -1});
        e.extra[QStringLiteral("Columns")] = QStringLiteral("5");
    });
    rgFiltr = w::createEditorAs<w::RadioGroupEdit>(std::move(pozycja), paButtons);
    rgFiltr->setObjectName(QStringLiteral("rgFiltr"));
    // Set to "Dziś" before the signal is connected, so this first value does not call RefreshAll
    // while the tree still has no registers.
    rgFiltr->setValue(0);
    // The cast is unchecked, so paButtons has to keep a box layout.
    static_cast<QBoxLayout *>(paButtons->layout())->addWidget(rgFiltr);
    connect(rgFiltr, &w::EditorWidget::valueChanged, this, &TfmMszDoZrobieniaTree::rgFiltrPropertiesChange);

    for (const EwidencjaMszDoZrobieniaTree &e : kEwidencjeMszDoZrobieniaTree) {
        TvynConditions stale;
        TAppMapa domyslne;
        // 0 is a real kind (repairs), so the test is for -1 and not for zero. The kind goes in
        // twice: as a fixed condition that limits the register to its orders, and as a default
        // value for the register's records.
        if (e.typ >= 0) {
            stale.insert(
                {QStringLiteral("TYP"), warunekMszDoZrobieniaTree(vynSqlGlobal::woEqual, QString::number(e.typ))});
            domyslne[QStringLiteral("TYP")] = QString::number(e.typ);
        }
        TTreeEwidencja *ewidencja =
            DodajEwidencje(e.numer, e.zrodlo, e.logika, QLatin1String(e.pole), QString::fromUtf8(e.tytul), stale,
                           domyslne, {{QStringLiteral("IMAGE_INDEX"), QString::number(e.obrazek)}});
        ewidencja->DetailFields = QLatin1String(e.szczegoly);
        for (const Akcja &a : e.akcje) {
            // Kind 1 puts the action on the records, anything else on the register's own node;
            // "Sprawdź powiadomienia" is the only one of the latter.
            if (a.rodzaj == 1)
                ewidencja->AddRecAction(QLatin1String(a.nazwa), QString::fromUtf8(a.tytul), a.obrazek);
            else
                ewidencja->AddEwAction(QLatin1String(a.nazwa), QString::fromUtf8(a.tytul), a.obrazek);
        }
        ewidencja->MultiSelect = e.wielokrotny;
    }
}

int TfmMszDoZrobieniaTree::Filtr() const
{
    const QVariant v = rgFiltr->value();
    // With no button selected the filter counts as 0, "Dziś".
    return vyn::rtl::VarIsNull(v) ? 0 : v.toInt();
}

void TfmMszDoZrobieniaTree::rgFiltrPropertiesChange()
{
    RefreshAll();
}

// The procedure gets no input and its result is not looked at, so a failed run does not stop the
// refresh that called it.
void TfmMszDoZrobieniaTree::generujPowiadomienia()
{
    TAppMapa wejscie;
    TAppMapa wyniki;
    AppLog::SPExecute(IDX("SPI_P_PWD_GENERUJ"), &wejscie, &wyniki);
}

void TfmMszDoZrobieniaTree::RefreshEwidencja(TTreeEwidencja *ewidencja, int focusId)
{
    // Comes before the base method so that notifications due by now are already in the table when
    // the register is read. It runs for a refresh of any register, orders and reports included.
    generujPowiadomienia();
    TxfmTreeListaBazowa::RefreshEwidencja(ewidencja, focusId);
}

// Adds the conditions that decide what still counts as to be done: the status first, then the
// period chosen in rgFiltr.
void TfmMszDoZrobieniaTree::DodajWarunki(TTreeEwidencja *ewidencja)
{
    if (!ewidencja)
        return;
    auto &warunki = ewidencja->RefreshConditions;
    // Notifications are limited by status alone. The early return keeps the period filter away
    // from them, so an open one shows under every setting.
    if (ewidencja->Id == kPowiadomienia) {
        warunki.insert({kStatus, warunekMszDoZrobieniaTree(vynSqlGlobal::woIn, QStringLiteral("0"))});
        return;
    }
    const bool zgloszenia = ewidencja->Id == kZgloszeniaMszDoZrobieniaTree;
    // The values of woIn are separated by a line break, so "0\n1" means status 0 or 1. An executed
    // order (status 2) therefore drops out of the tree, and a report stays only while its status
    // is 0.
    warunki.insert(
        {kStatus,
         warunekMszDoZrobieniaTree(vynSqlGlobal::woIn, zgloszenia ? QStringLiteral("0") : QStringLiteral("0\n1"))});
    // Reports are filtered by the date they were made, orders by the date they are planned for.
    const QString kolumna = zgloszenia ? QStringLiteral("SZG_DATA") : QStringLiteral("SRW_DATA_PLANOWANA");
    const QDate dzis = LogCommon::CurrentDate().date();
    const auto tekst = [](const QDate &d) { return vyn::rtl::DateToStr(d); };
    // If today is the 10th: -1 gives everything up to the 9th, 0 the 10th alone, 1 the 10th to the
    // 12th, and 2 the 10th to the 16th. Both ranges count today, hence 2 and 6 days added for 3
    // and 7 days. "Wszystko" (3) falls to the default and adds no date condition. Overdue records
    // appear only under -1 and 3.
    switch (Filtr()) {
    case -1:
        warunki.insert({kolumna, warunekMszDoZrobieniaTree(vynSqlGlobal::woLessOrEqual, tekst(dzis.addDays(-1)))});
        break;
    case 0: warunki.insert({kolumna, warunekMszDoZrobieniaTree(vynSqlGlobal::woEqual, tekst(dzis))}); break;
    case 1:
        warunki.insert(
            {kolumna, warunekMszDoZrobieniaTree(vynSqlGlobal::woBetween, tekst(dzis), tekst(dzis.addDays(2)))});
        break;
    case 2:
        warunki.insert(
            {kolumna, warunekMszDoZrobieniaTree(vynSqlGlobal::woBetween, tekst(dzis), tekst(dzis.addDays(6)))});
        break;
    default: break;
    }
}

// Replaces the node's text with parts chosen by register, in the order of the register's table of
// parts.
void TfmMszDoZrobieniaTree::OnGetTreeDbRecord(int ewId, int, QString &text, TvynRecord &row)
{
    std::span<const Czesc> czesci = kCzesciZlecenia;
    QString poczatek;
    if (ewId == kZgloszeniaMszDoZrobieniaTree) {
        czesci = kCzesciZgloszenia;
    } else if (ewId == kPowiadomienia) {
        czesci = kCzesciPowiadomienia;
    } else {
        const QString numer = AppLog::vynValue(&row, QStringLiteral("NUMER"));
        // An order numbered 12 starts with "#12", without a label. The empty case is handled apart
        // so that an order without a number does not show a lone "#".
        poczatek = AddStrIfNotEmpty(QString(), numer.isEmpty() ? QString() : u'#' + numer);
    }
    text = poczatek;
    for (const Czesc &c : czesci)
        text += AddStrIfNotEmpty(QString::fromUtf8(c.etykieta), AppLog::vynValue(&row, QLatin1String(c.kolumna)));
}

// Sorts the action by register first and by name second, and returns 0 in every case, whether or
// not something was done.
int TfmMszDoZrobieniaTree::OnAction(const QString &action, int ewId, int recId, const QString &selectedIds)
{
    TLog *logika = zlecenia();
    if (ewId == kZgloszeniaMszDoZrobieniaTree) {
        TAppMapa parametry;
        // Only a positive result, an order made from the report, sends REFRESH_AWARIE; after a
        // cancel or a failure nothing is announced.
        if (action == u"EA_SZG_ZLECENIE" && logika
            && logika->Operacja(kZlecenieZeZgloszeniaMszDoZrobieniaTree, &parametry, this, recId, nullptr) > 0) {
            TvynParametry p;
            IF->Exe(QStringLiteral("REFRESH_AWARIE"), &p);
        }
        return 0;
    }
    if (ewId != kPowiadomienia) {
        // The execution needs a real order, so a call without a record key is ignored.
        if (action == u"EA_WYKONAJ" && recId > 0 && logika) {
            TAppMapa parametry;
            TAppMapa wynik;
            logika->Operacja(kWykonajZlecenieMszDoZrobieniaTree, &parametry, this, recId, &wynik);
        }
        return 0;
    }
    // Keys as comma-separated text: "3,7" for two selected notifications, or the single record's
    // own key, such as "3", when no selection was passed.
    const QString klucze = selectedIds.isEmpty() ? QString::number(recId) : selectedIds;
    if (action == u"EA_PWD_ZLECENIE" && logika) {
        TAppMapa parametry{{QStringLiteral("PWD_IDS"), klucze}};
        TAppMapa wynik;
        // The record identifier is 0 because the keys travel in PWD_IDS; one call covers all the
        // selected notifications.
        logika->Operacja(kZlecenieZPowiadomien, &parametry, this, 0, &wynik);
    } else if (action == u"EA_PWD_SPRAWDZ") {
        generujPowiadomienia();
    } else if (action == u"EA_PWD_OZNACZ_JAKO_WYKONANE" && !klucze.isEmpty()
               && AppIF->Kom(QStringLiteral("Czy na pewno oznaczyć zaznaczone powiadomienia jako wykonane?"),
                             vynKmn::kmnZapytanie)
                   == vynKmn::odpTak) {
        TvynTable *tabela = AppIF->Tables.Val(IDX("MI_PWD"));
        // Each notification is updated on its own, directly through the table and not through a
        // logic class. With status 1 it no longer meets the status condition in DodajWarunki and
        // is gone from the tree at the next refresh.
        for (const QString &klucz : klucze.split(u',', Qt::SkipEmptyParts)) {
            // Created anew for each key, so whatever one update may leave in the map does not
            // reach the next row.
            TAppMapa wartosci{{kStatus, QStringLiteral("1")}};
            QString pole;
            if (tabela)
                tabela->UpdatePk(&wartosci, pole, klucz, false, false);
        }
    }
    return 0;
}

#include "moc_ufmMszDoZrobieniaTree.cpp"
