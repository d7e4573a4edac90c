// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPzm: the variables of a letter (PISMA_ZMIENNE, MI_PZM), one value per name; adding opens the
// variable's form for a new row.
// TfmPzmLst: the variables of one letter, values typed in the grid and written at once (the name
// is not edited in place); after a row is deleted, the host hears its name (PoUsunieciu).
// TfrPzmEdc: one variable: "Wartość" and "Nazwa"; the letter's key travels hidden.

#include "uLog.h"
#include "uxfmListaZalezna.h"
#include "uxfrEdycja.h"

#include <functional>

namespace vyn::widgets {
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class LogPzm : public TLog
{
public:
    LogPzm();

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};

class TfmPzmLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPzmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPzmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    int UsunRekord(int id, TAppMapa *params) override;

    // The value posted in a cell of the source row, written at once: false when refused.
    bool ZapiszWartosc(int wiersz, const QVariant &wartosc);

    // Called after a deletion with NAZWA of the deleted row (not for an empty name).
    std::function<void(const TAppMapa &usuniety)> PoUsunieciu;

private:
    void zbuduj();
};

class TfrPzmEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPzmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPzmEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edWartosc = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::LabelEdit *laFk_Pzm_Psm = nullptr;
};
