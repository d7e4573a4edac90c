// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKwlLst: the exchange rates (KURSY_WALUT, MI_KWL) of the currency the list is bound to
// (_@FK_FIELD/_@FK_VALUE, or the master row of a tab), sorted on the day; FK_TKR other than "0"
// keeps the rates of that type only. Titled " · TABELA KURSÓW DLA WALUTY <code> · " when bound to a
// currency, " · TABELA KURSÓW · " otherwise. "Dodany przez" names the user who saved a rate, "System"
// for the national bank's download.

#include "uxfmListaZalezna.h"

class TfmKwlLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmKwlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKwlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKwlLst() override;

    void AfterCreate() override;
    void OnShow() override;

private:
    void zbuduj();
};
