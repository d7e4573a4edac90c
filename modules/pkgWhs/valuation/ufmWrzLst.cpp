// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmWrzLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uStnKomorki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uWhsSloty.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QFrame>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;

const QString kWrzTytul = QStringLiteral("_@TITLE");
const QString kWrzBezEdycji = QStringLiteral("_@DISABLE_EDITING");

// The caller's value stays; only an absent key gets the list's own.
void wrzDomyslnie(TxfmListaBazowa &lista, const QString &klucz, const QString &wartosc)
{
    // Presence counts, not content: a key the caller set to an empty text is kept as well.
    if (lista.Params && lista.Params->count(klucz) == 0)
        lista.SetParam(klucz, wartosc);
}

}   // namespace

// ---- the valuation runs ----

namespace {

// The count under DATA_WYCENY counts every run, one without a date too (a run recorded by another
// writer or carried over): it counts the key, which is never empty, not the date.
void liczKazdyPrzebieg(w::GridTableView &tv)
{
    // Works on the summaries StopkaListy() has made, so it has to run after it. The changed items
    // are set for the footer and again for the group footers, so both count in the same way.
    std::vector<w::SummaryItem> pozycje = tv.footerSummaries();
    for (w::SummaryItem &p : pozycje)
        if (p.kind == w::SummaryKind::Count)
            p.field = QStringLiteral("ID");
    tv.setFooterSummaries(pozycje);
    tv.setGroupSummaries(w::groupSummariesOf(pozycje, {w::GroupSummaryPlace::GroupFooter}));
}

}   // namespace

TfmWrzLst::TfmWrzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    wrzDomyslnie(*this, kWrzTytul, QStringLiteral(" · WYCENA MAGAZYNÓW · "));
    zbuduj();
}

// The path of the frame creator. It sets no title here; AfterCreate() does so for both paths.
TfmWrzLst::TfmWrzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmWrzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmWrzLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DATA_WYCENY", 120},
                  {"DATA_OD", 90},
                  {"DATA_DO", 90},
                  {"LICZBA_WYCENIONYCH_POZYCJI", 110, true, true, "cxerIloscCalkowita"},
                  {"EKSPORT", 60, true, true, "imWrzEksport"}});
    // The column is looked up by name, so the columns have to be added before this.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA_OD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "DATA_WYCENY", {{"LICZBA_WYCENIONYCH_POZYCJI", "# ##0"}}, {true, false});
    liczKazdyPrzebieg(*tvMain);

    whs::zastosujEdytory(*tvMain, {whs::obrazki("imWrzEksport", {{0, QString(), 70}, {1, QString(), 69}}, true)});

    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    // The list's own buttons go right behind the print button. indexOf() gives -1 for a widget
    // that is not in the layout, and they would then start at position 0.
    int pozycja = uklad->indexOf(sbDrukuj) + 1;
    // The button helper is given the layout too, so a widget is taken out before it goes to its
    // place. The position moves on with each call, which makes the order of the calls below the
    // order on the bar.
    const auto dodaj = [&](QWidget *k) {
        uklad->removeWidget(k);
        uklad->insertWidget(pozycja++, k);
    };
    // Takes the handler as a member pointer, so creating, placing and connecting a button stay one
    // step.
    const auto przycisk = [&](const vyn::views::Przycisk &p, void (TfmWrzLst::*klik)()) {
        QToolButton *b = vyn::views::przycisk(paButtons, uklad, p);
        dodaj(b);
        connect(b, &QToolButton::clicked, this, [this, klik] { (this->*klik)(); });
        return b;
    };
    sbWycen = przycisk({"sbWycen", "Wyceń", "Wyceń dokumenty rozchodu", true}, &TfmWrzLst::sbWycenClick);
    sbAnuluj = przycisk({"sbAnuluj", "Anuluj", "Anuluj wycenę dokumentów rozchodu", true}, &TfmWrzLst::sbAnulujClick);
    sbSymulacja =
        przycisk({"sbSymulacja", "Analiza", "Analiza danych nieobjętych wyceną", true}, &TfmWrzLst::sbSymulacjaClick);
    auto *bevel = new QFrame(paButtons);
    bevel->setObjectName(QStringLiteral("bvlEksport"));
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    dodaj(bevel);
    bvlEksport = bevel;
    sbEksport = przycisk({"sbEksport", "Eksport dokumentów", "Eksport dokumentów magazynowych", true},
                         &TfmWrzLst::sbEksportClick);
}

void TfmWrzLst::AfterCreate()
{
    // Opened by the frame creator (the menu), too, the list has its own title.
    wrzDomyslnie(*this, kWrzTytul, QStringLiteral(" · WYCENA MAGAZYNÓW · "));
    // Set before the base's AfterCreate(), so that the base already finds both parameters. Runs
    // are changed by the operations behind the buttons, not by editing rows.
    wrzDomyslnie(*this, kWrzBezEdycji, AppLog::kJeden);
    TxfmLista::AfterCreate();
}

// Without a logic object the answer is 0, which the buttons take as nothing done, so the list is
// not refreshed.
int TfmWrzLst::operacja(int k, int id)
{
    TAppMapa parametry;
    return LogicObject ? LogicObject->Operacja(k, &parametry, this, id, nullptr) : 0;
}

void TfmWrzLst::sbWycenClick()
{
    if (operacja(sloty::wrz::kWycenRozchod, 0) > 0)
        Refresh(0);
}

void TfmWrzLst::sbAnulujClick()
{
    // The selected run only proposes the day to cancel from; with no row selected the logic
    // proposes the current date.
    if (operacja(sloty::wrz::kAnulujWycene, BiezaceId()) > 0)
        Refresh(0);
}

void TfmWrzLst::sbSymulacjaClick()
{
    // Any other result needs nothing here: a positive one means the tab was newly registered, 0 or
    // a failure that there are no new findings to show.
    if (operacja(sloty::wrz::kSymulacjaWycenyRozchodu, 0) != sloty::wrz::kSymulacjaOtwarta || !AppIF)
        return;
    // The login's test tab was open and is in front with fresh findings: read them.
    if (TxfmListaBazowa *testy = AppIF->OpenLists.Val(IDX("MI_TWCRZ")))
        testy->Refresh(0);
}

void TfmWrzLst::sbEksportClick()
{
    TAppMapa parametry;
    // The export belongs to the logic of MI_MGZ and not to this list's own, so it is called
    // through the static entry with that object's index. The list is read again only after a
    // positive result.
    if (TLog::OperacjaObiektu(IDX("MI_MGZ"), sloty::mgz::kEksportDoSymfoni, &parametry, this, BiezaceId(), nullptr) > 0)
        Refresh(0);
}

// ---- the findings of the analysis ----

TfmTwcrzLst::TfmTwcrzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    // Only a default: SymulacjaWycenyRozchodu() passes a title of its own with the frame's
    // parameters.
    wrzDomyslnie(*this, kWrzTytul, QStringLiteral(" · RAPORT ANALIZY DOKUMENTÓW · "));
    zbuduj();
}

TfmTwcrzLst::TfmTwcrzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmTwcrzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmTwcrzLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DEW_KOD", 130},
                  {"DATA_EWIDENCJI", 90},
                  {"LP", 40, false},
                  {"PRD_KOD", 130},
                  {"PRD_NAZWA", 200, false},
                  {"OPIS", 500}});
    // Comes last, since it works on the columns added above.
    w::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
}

void TfmTwcrzLst::AfterCreate()
{
    wrzDomyslnie(*this, kWrzBezEdycji, AppLog::kJeden);
    // An absent or non-numeric FK_LGW becomes 0, and the list then opens without this restriction.
    // Opened by the simulation with login 7, it shows only the rows with FK_LGW = 7.
    const int login = kluczParametru(QStringLiteral("FK_LGW")).toInt();
    if (login > 0)
        rdMain->Conditions.insert(
            {QStringLiteral("FK_LGW"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(login), QString(), false, false)});
    // The condition is in place before the base's part runs, so it already holds for whatever the
    // base reads there.
    TxfmLista::AfterCreate();
}
