// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmTreeWspolne.h"

#include "FbQuery.h"
#include "FbTransaction.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uvynRefreshData.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLayout>

namespace vyn::views::tree {

// True only when AppData exists and the user's VYN value converts to 1. Missing or non-numeric
// text converts to 0, so the answer is then false.
bool uzytkownikSerwisowy()
{
    return AppData && AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("VYN")).toInt() == 1;
}

// Hands back two things: the new panel through the reference, and the panel's own layout as the
// result, to which callers add their content. The frame must not have a layout yet, because Qt
// refuses a second one.
QVBoxLayout *panelRamki(QWidget *ramka, QWidget *&panel, const QString &nazwa)
{
    auto *uklad = new QVBoxLayout(ramka);
    uklad->setContentsMargins(0, 0, 0, 0);
    panel = new QWidget(ramka);
    panel->setObjectName(nazwa);
    uklad->addWidget(panel);
    auto *ukladPanelu = new QVBoxLayout(panel);
    ukladPanelu->setContentsMargins(0, 0, 0, 0);
    ukladPanelu->setSpacing(0);
    return ukladPanelu;
}

PanelPrzyciskow panelPrzyciskow(QWidget *rodzic)
{
    // Value-initialised, so any member not assigned below starts out null or zero.
    PanelPrzyciskow p{};
    p.panel = new QWidget(rodzic);
    p.panel->setObjectName(QStringLiteral("paButtons"));
    p.uklad = new TUkladPrzyciskow(p.panel, 44);
    p.uklad->setContentsMargins(4, 2, 4, 2);
    p.uklad->setSpacing(2);
    p.dodaj = przycisk(p.panel, p.uklad, {"sbDodaj", "Dodaj", "Dodaj nowy rekord", true});
    p.edytuj = przycisk(p.panel, p.uklad, {"sbEdytuj", "Edytuj", "Edytuj bieżący rekord", true});
    p.klonuj = przycisk(p.panel, p.uklad, {"sbKlonuj", "Klonuj", "Klonuj bieżący rekord", true});
    p.usun = przycisk(p.panel, p.uklad, {"sbUsun", "Usuń", "Usuń bieżący rekord", true});
    auto *bevel = new QFrame(p.panel);
    bevel->setObjectName(QStringLiteral("bvl1"));
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    p.uklad->addWidget(bevel);
    p.bevel = bevel;
    return p;
}

namespace {

// A finger's button caption: larger than the desk's.
void czcionkaDotykowa(QAbstractButton *b)
{
    // font() gives a copy, so the new size takes effect only through setFont; family and weight
    // stay as they were.
    QFont f = b->font();
    f.setPixelSize(16);
    b->setFont(f);
}

}   // namespace

void przyciskiDotykowe(QWidget *panel)
{
    if (!panel)
        return;
    // Only direct children are resized; a button nested in a sub-panel keeps its size.
    for (QAbstractButton *b : panel->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        b->setMinimumHeight(kWysokoscDotykowa);
        czcionkaDotykowa(b);
    }
    // A panel without a layout counts as having zero margins. With the top and bottom margins of 2
    // set by panelPrzyciskow, the height becomes kWysokoscDotykowa + 8.
    const QMargins m = panel->layout() ? panel->layout()->contentsMargins() : QMargins();
    panel->setFixedHeight(kWysokoscDotykowa + m.top() + m.bottom() + 4);
}

void przyciskiDotykoweBoczne(QWidget *panel)
{
    if (!panel)
        return;
    for (QAbstractButton *b : panel->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        // Both dimensions are fixed, so a long caption cannot widen the column beyond the width
        // set below.
        b->setFixedSize(kWysokoscDotykowa, kWysokoscDotykowa);
        czcionkaDotykowa(b);
    }
    const QMargins m = panel->layout() ? panel->layout()->contentsMargins() : QMargins();
    panel->setFixedWidth(kWysokoscDotykowa + m.left() + m.right());
}

// The transaction is created once and reused by later calls, while the query is replaced on each
// call. Raw pointers to the previous query dangle afterwards, including a MainQuery set by
// odswiezanieListy. The query is built on the transaction, so the transaction has to outlive it.
void zapytanieListy(std::unique_ptr<vyn::fb::FbTransaction> &transakcja, std::unique_ptr<vyn::fb::FbQuery> &zapytanie,
                    const QString &sql)
{
    if (AppDM && AppDM->AppDb) {
        if (!transakcja)
            transakcja = std::make_unique<vyn::fb::FbTransaction>(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
        zapytanie = std::make_unique<vyn::fb::FbQuery>(*transakcja, sql);
    } else {
        // Without a database the query still carries its SQL text but has no transaction, and
        // transakcja is left untouched.
        zapytanie = std::make_unique<vyn::fb::FbQuery>();
        zapytanie->setSql(sql);
    }
}

std::unique_ptr<TvynRefreshData> odswiezanieListy(vyn::fb::FbQuery *zapytanie)
{
    auto rd = std::make_unique<TvynRefreshData>();
    rd->setObjectName(QStringLiteral("rdMain"));
    rd->MainDb = AppDM ? AppDM->DbT : nullptr;
    // Stored as a raw pointer: whoever holds the query must keep it alive while this object uses
    // it.
    rd->MainQuery = zapytanie;
    rd->Active = true;
    rd->SortData = true;
    rd->UseFilters = true;
    return rd;
}

}   // namespace vyn::views::tree
