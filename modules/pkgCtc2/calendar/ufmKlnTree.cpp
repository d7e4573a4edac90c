// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKlnTree.h"

#include "Convert.h"
#include "Identifiers.h"
#include "PluralForms.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKlnPrzypomnienia.h"
#include "uKlnZegar.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QAction>
#include <QDateTime>
#include <QSplitter>
#include <QToolButton>
#include <cstdlib>

namespace {

// Shows reminders as two tree groups that share one set of actions and differ only in how the
// event's start compares with the clock. zbuduj declares the groups with their columns and actions
// while the form is constructed, DodajWarunki sets each group's filter, and OnGetTreeDbRecord
// writes the text of a record line from the row. OnAction turns an action's code into a call to
// the kln functions, which get this form as their last argument. Group ids other than the two are
// ignored throughout.
const QString kStartZdarzenia = QStringLiteral("DATA_ROZPOCZECIA");
const QString kCzasPrzypomnienia = QStringLiteral("DATA_PRZYPOMNIENIA");
const QString kOdwolajWszystkie = QStringLiteral("EA_ODWOLAJ_WSZYSTKIE");

struct GrupaPrzypomnien
{
    int id;
    const char *tytul;
};

// zbuduj declares the groups in this order and AfterCreate expands them from the same table. The
// ids also choose the comparison in DodajWarunki and the wording in OnGetTreeDbRecord.
constexpr GrupaPrzypomnien kGrupy[] = {{TfmKlnTree::kNadchodzace, "NADCHODZĄCE"}, {TfmKlnTree::kZalegle, "ZALEGŁE"}};

// The distance's units from the largest, each with its length in milliseconds and its three
// counted forms; below the last one the text is "Poniżej minuty".
struct Jednostka
{
    qint64 ms;
    const char *jedna;
    const char *kilka;
    const char *wiele;
};

constexpr qint64 kMinuta = 60'000;
constexpr qint64 kGodzina = 60 * kMinuta;
constexpr qint64 kDzien = 24 * kGodzina;
// OpisCzasu takes the first unit that fits, so the order must stay from largest to smallest. With
// these lengths 30 days still reads as days, while 31 days is already one month.
constexpr Jednostka kJednostki[] = {
    {kDzien * 365 + kDzien / 4, "rok", "lata", "lat"},                    // 365.25 days
    {kDzien * 30 + kDzien * 7 / 16, "miesiąc", "miesiące", "miesięcy"},   // 30.4375 days
    {kDzien, "dzień", "dni", "dni"},
    {kGodzina, "godzina", "godziny", "godzin"},
    {kMinuta, "minuta", "minuty", "minut"},
};

bool grupaPrzypomnien(int ewId)
{
    return ewId == TfmKlnTree::kNadchodzace || ewId == TfmKlnTree::kZalegle;
}

}   // namespace

TfmKlnTree::TfmKlnTree(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmTreeListaBazowa(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKlnTree::TfmKlnTree(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmTreeListaBazowa(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKlnTree::~TfmKlnTree() = default;

// Runs from the constructors, so the groups and their actions exist before AfterCreate looks for
// their nodes.
void TfmKlnTree::zbuduj()
{
    setObjectName(QStringLiteral("fmKlnTree"));
    for (QToolButton *b : {sbDodaj, sbEdytuj, sbKlonuj, sbUsun})
        b->hide();
    for (QAction *a : {miDodajRekord, miEdytujRekord, miKlonujRekord, miUsunRekord})
        a->setVisible(false);
    paDetails->show();
    splDetails->show();
    const int kln = IDX("MI_KLN");
    for (const GrupaPrzypomnien &g : kGrupy) {
        TTreeEwidencja *e = DodajEwidencje(g.id, kln, kln, QStringLiteral("TEMAT"), QString::fromUtf8(g.tytul), {}, {},
                                           {{QStringLiteral("IMAGE_INDEX"), QStringLiteral("33")}});
        e->DetailFields = QStringLiteral("TEMAT,TRESC,DATA_ROZPOCZECIA,DATA_ZAKONCZENIA,KONTRAHENT,OSOBA_KONTAKTOWA");
        e->OrderBy = QStringLiteral("DATA_ROZPOCZECIA DESC");
        // Both groups get the same actions; rodzaj decides whether one is added for a record or
        // for the whole group. OnAction later receives these codes, so a new entry that has no
        // minutes also needs a branch there.
        for (const kln::AkcjaPrzypomnienia &a : kln::AkcjePrzypomnien()) {
            const QString kod = QLatin1String(a.kod);
            const QString tytul = QString::fromUtf8(a.tytul);
            if (a.rodzaj == kln::Rodzaj::Rekord)
                e->AddRecAction(kod, tytul, a.obraz);
            else
                e->AddEwAction(kod, tytul, a.obraz);
        }
    }
}

// The base class goes first, and a group without a node is skipped.
void TfmKlnTree::AfterCreate()
{
    TxfmTreeListaBazowa::AfterCreate();
    for (const GrupaPrzypomnien &g : kGrupy)
        if (TreeListNode *n = EwidencjaNodeById(g.id))
            treeMain->expand(n);
}

void TfmKlnTree::DodajWarunki(TTreeEwidencja *ewidencja)
{
    if (!ewidencja || !grupaPrzypomnien(ewidencja->Id))
        return;
    using namespace vynSqlGlobal;
    // The clock is read once, so the reminder conditions and the start condition describe the same
    // moment.
    const QDateTime teraz = kln::Teraz();
    // Assigning replaces the conditions of the previous call, and the start condition is then
    // added to the fresh set. Inserting first would lose it.
    ewidencja->RefreshConditions = kln::WarunkiPrzypomnien(kln::Uzytkownik(), teraz);
    const vynWhereOperators op = ewidencja->Id == kNadchodzace ? woGreater : woLessOrEqual;
    ewidencja->RefreshConditions.insert(
        {kStartZdarzenia, TvynDbWhereConditions(op, vyn::rtl::DateTimeToStr(teraz), QString(), false, false)});
}

void TfmKlnTree::RefreshAll()
{
    TxfmTreeListaBazowa::RefreshAll();
    TvynParametry p;
    if (IF)
        IF->Exe(QStringLiteral("REFRESH_PRZYPOMNIENIA"), &p);
}

QString TfmKlnTree::OpisCzasu(const QDateTime &poczatek)
{
    // The sign is dropped, so one text serves both time left and delay. For 90 minutes the first
    // unit that fits is the hour, and the whole division gives "1 godzina"; the other 30 minutes
    // are not shown.
    const qint64 odleglosc = std::abs(kln::Teraz().msecsTo(poczatek));
    for (const Jednostka &j : kJednostki)
        if (odleglosc >= j.ms) {
            const qint64 n = odleglosc / j.ms;
            return QString::number(n) + u' '
                + vyn::rtl::pluralForm(n, QString::fromUtf8(j.jedna), QString::fromUtf8(j.kilka),
                                       QString::fromUtf8(j.wiele));
        }
    return QStringLiteral("Poniżej minuty");
}

void TfmKlnTree::OnGetTreeDbRecord(int ewId, int, QString &text, TvynRecord &row)
{
    if (!grupaPrzypomnien(ewId))
        return;
    const QString poczatek = AppLog::vynValue(&row, kStartZdarzenia);
    // What is left counts to the event's start; a delay from the reminder's own time, so that one
    // that has just come due is not late by the hours between its event and its reminder.
    const QString przypomnienie = AppLog::vynValue(&row, kCzasPrzypomnienia);
    // The condition groups as (upcoming or no reminder time), then the start, else the reminder.
    // For an event begun at 08:00 with its reminder at 08:50, a clock of 09:00 gives a delay of 10
    // minutes.
    const QString odKiedy = ewId == kNadchodzace || przypomnienie.isEmpty() ? poczatek : przypomnienie;
    QDateTime start;
    // An empty or unreadable time leaves this false, and the distance is then passed on as an
    // empty string.
    const bool jestStart = !odKiedy.isEmpty() && vyn::rtl::TryStrToDateTime(odKiedy, start) && start.isValid();
    text = AddStrIfNotEmpty(QString(), poczatek) + QStringLiteral(" - ")
        + AddStrIfNotEmpty(QString(), AppLog::vynValue(&row, QStringLiteral("DATA_ZAKONCZENIA")))
        + AddStrIfNotEmpty(QStringLiteral("Temat"), AppLog::vynValue(&row, QStringLiteral("TEMAT")))
        + AddStrIfNotEmpty(ewId == kNadchodzace ? QStringLiteral("Pozostało") : QStringLiteral("Opóźnienie"),
                           jestStart ? OpisCzasu(start) : QString());
}

int TfmKlnTree::OnAction(const QString &action, int ewId, int recId, const QString &)
{
    if (!grupaPrzypomnien(ewId))
        return 0;
    // Tested before the check on recId, because this action concerns the group and must work
    // without a selected record.
    if (action == kOdwolajWszystkie) {
        if (AppIF
            && AppIF->Kom(QStringLiteral("Czy na pewno odwołać wszystkie zdarzenia?"), vynKmn::kmnZapytanie)
                == vynKmn::odpTak)
            kln::OdwolajWszystkie(recId, this);
        return 0;
    }
    if (recId <= 0)
        return 0;
    // "Akcja" runs the first action, the cancelling: a click that removes the reminder asks first.
    if (action == u"RA_ODWOLAJ") {
        if (AppIF
            && AppIF->Kom(QStringLiteral("Czy na pewno odwołać to przypomnienie?"), vynKmn::kmnZapytanie)
                == vynKmn::odpTak)
            kln::Odwolaj(recId, this);
        return 0;
    }
    // Only entries with a positive number of minutes postpone; a code that matches none of them
    // does nothing.
    for (const kln::AkcjaPrzypomnienia &a : kln::AkcjePrzypomnien())
        if (a.minuty > 0 && action == QLatin1String(a.kod)) {
            kln::Uspij(recId, a.minuty, this);
            break;
        }
    return 0;
}
