// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmListaObokDrzewa.h"

#include "GridControl.h"
#include "uAppLog.h"
#include "uDrzewoObokListy.h"
#include "uLog.h"

namespace {

// Joins a list to a dictionary tree whose focused node narrows it. AfterCreate builds the tree and
// may focus a node, Refresh puts the node into the list's conditions before the base class
// refreshes, and DodajRekord presets it in a new record. m_drzewo is made in the constructors, so
// a Refresh before AfterCreate finds no node rather than a null pointer.
const QString kTytul = QStringLiteral("_@TITLE");

}   // namespace

TfmListaObokDrzewa::TfmListaObokDrzewa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner,
                                       const TOpisListyObokDrzewa &opis)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_opis(opis),
      m_drzewo(std::make_unique<TDrzewoObokListy>())
{
    cxgrMain->show();
}

TfmListaObokDrzewa::TfmListaObokDrzewa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner,
                                       const TOpisListyObokDrzewa &opis)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_opis(opis),
      m_drzewo(std::make_unique<TDrzewoObokListy>())
{
    cxgrMain->show();
}

// The tree goes before the list's base part.
TfmListaObokDrzewa::~TfmListaObokDrzewa()
{
    m_drzewo.reset();
}

void TfmListaObokDrzewa::AfterCreate()
{
    // A title already among the parameters wins over the default one.
    if (!Params || !Params->count(kTytul))
        SetParam(kTytul, QString::fromUtf8(m_opis.tytul));
    m_drzewo->Utworz(*this, m_opis.drzewo, 220);
    // A missing parameter reads as 0, which Pokaz ignores.
    if (m_opis.wezel)
        m_drzewo->Pokaz(AppLog::vynIntValue(Params, QLatin1String(m_opis.wezel), 0));
    TxfmLista::AfterCreate();
}

void TfmListaObokDrzewa::Refresh(int id)
{
    m_drzewo->Filtruj(*this, QLatin1String(m_opis.kolumna));
    TxfmLista::Refresh(id);
}

int TfmListaObokDrzewa::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    m_drzewo->Ustaw(values, QLatin1String(m_opis.kolumna));
    if (!LogicObject)
        return TxfmLista::DodajRekord(values, params);
    // Dodaj takes the parameters first and the values second, the reverse of this method. Both
    // have the same type, so the compiler would not notice a swap.
    return LogicObject->Dodaj(params, values, this);
}
