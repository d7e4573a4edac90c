// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPismaSlownikLst.h"

#include "TreeList.h"
#include "uLog.h"
#include "uPismaSlowniki.h"
#include "uxfmKolumny.h"

#include <QToolButton>

#include <array>

namespace w = vyn::widgets;

namespace {

// Shows a letter dictionary as a tree list, with the differences between the dictionaries taken
// from a TSlownikPism. opis() turns it into the settings of the tree base, zbuduj() then names the
// form and adds the record columns, and the two subclasses only choose kGrupyPism or
// kRodzajeSzablonow. The descriptor is kept by reference, so it must outlive the form.
const std::array<w::TreeListColumn, 3> kKolumnyGrup = {{
    {QStringLiteral("tlGpuID"), QStringLiteral("ID"), QStringLiteral("ID"), 40, false},
    {QStringLiteral("tlGpuNAZWA"), QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 311},
    {QStringLiteral("tlGpuOPIS"), QStringLiteral("OPIS"), QStringLiteral("Opis"), 406},
}};

TxfmListaDrzewo::Opis opis(const TSlownikPism &s)
{
    // OPIS has to stay the last entry: a dictionary without a description takes just the first
    // two. The span points into the namespace-level array, so it remains valid after the return.
    const std::span<const w::TreeListColumn> kolumny(kKolumnyGrup.data(), s.opis ? 3 : 2);
    return {QString::fromLatin1(s.rodzic), kolumny, QString::fromUtf8(s.tytulListy), QStringLiteral("NAZWA")};
}

}   // namespace

TfmPismaSlownikLst::TfmPismaSlownikLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner,
                                       const TSlownikPism &slownik)
    : TxfmListaDrzewo(logIndex, sqlIndex, params, owner, opis(slownik)),
      m_slownik(slownik)
{
    zbuduj();
}

TfmPismaSlownikLst::TfmPismaSlownikLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner,
                                       const TSlownikPism &slownik)
    : TxfmListaDrzewo(std::move(params), std::move(objects), owner, opis(slownik)),
      m_slownik(slownik)
{
    zbuduj();
}

TfmPismaSlownikLst::~TfmPismaSlownikLst() = default;

void TfmPismaSlownikLst::zbuduj()
{
    // Skips the first three characters of the identifier: "MI_PSR" would give "fmpsrLst".
    setObjectName(QStringLiteral("fm") + QString::fromLatin1(m_slownik.identyfikator + 3).toLower() + u"Lst");
    if (m_slownik.opis)
        DodajKolumny(*this, {{"NAZWA", 311}, {"OPIS", 406}});
    else
        DodajKolumny(*this, {{"NAZWA", 311}});
}

void TfmPismaSlownikLst::AfterCreate()
{
    TxfmListaDrzewo::AfterCreate();
    if (!m_slownik.klonowanie)
        sbKlonuj->hide();
}

int TfmPismaSlownikLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    // Without a logic object the clone goes to TxfmLista directly. Klonuj takes params before
    // values, the reverse of this method.
    if (!LogicObject)
        return TxfmLista::KlonujRekord(values, params);
    return LogicObject->Klonuj(BiezaceId(), params, values, this);
}

TfmPgrLst::TfmPgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmPismaSlownikLst(logIndex, sqlIndex, params, owner, kGrupyPism)
{}

TfmPgrLst::TfmPgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmPismaSlownikLst(std::move(params), std::move(objects), owner, kGrupyPism)
{}

TfmPsrLst::TfmPsrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmPismaSlownikLst(logIndex, sqlIndex, params, owner, kRodzajeSzablonow)
{}

TfmPsrLst::TfmPsrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmPismaSlownikLst(std::move(params), std::move(objects), owner, kRodzajeSzablonow)
{}
