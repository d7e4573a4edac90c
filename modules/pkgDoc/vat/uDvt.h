// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VAT lines of a document (MI_DVT, DOKUMENTY_VAT): their summary rows (DOKUMENT 1) are written
// by the database with the document's value; here they are listed and their amounts corrected.
// LogDvt: the logic object, keys from G_DVT_ID. TfmDvtLst: the rows of the document "FK_DEW" (of
// all documents without it), by the rate's code; no adding, cloning or deleting; the two amounts in
// the document's currency are gone for a document in the base currency (PODSTAWOWA 1). TfrDvtEdc:
// one row's five amounts, the rate shown read-only; for a document whose currency code is not
// "PLN" the two currency amounts too (the form 50 pixels taller), else they take the base-currency
// net and gross on saving. Neither the rate nor the document is ever written.

#include "uLogPrawaDokumentow.h"
#include "uxfmLista.h"
#include "uxfrEdycja.h"

class QFrame;
class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class LabelEdit;
class LayoutGroup;
}   // namespace vyn::widgets

class LogDvt : public TLogPozycjiDokumentu
{
public:
    LogDvt();
    QString NewPKValue() override;
};

class TfmDvtLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDvtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDvtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void BeforeShow() override;

private:
    void zbuduj();
};

class TfrDvtEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDvtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDvtEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    vyn::widgets::LabelEdit *laFk_Dew = nullptr;
    vyn::widgets::ButtonEdit *edFk_Svt = nullptr;
    vyn::widgets::CalcEdit *meWartosc_Netto = nullptr;
    vyn::widgets::CalcEdit *meWartosc_Vat = nullptr;
    vyn::widgets::CalcEdit *meWartosc_Brutto = nullptr;
    vyn::widgets::CalcEdit *meWartosc_Netto_Waluta = nullptr;
    vyn::widgets::CalcEdit *meWartosc_Brutto_Waluta = nullptr;
    QLabel *lclWlt_Kod1 = nullptr;
    QLabel *lclWlt_Kod2 = nullptr;
    vyn::widgets::LayoutGroup *lcgMainGroup4 = nullptr;
    vyn::widgets::LayoutGroup *lcgMainGroup5 = nullptr;
    QFrame *lcsMainSeparatorItem1 = nullptr;

private:
    TvynEditId2 *m_stawka = nullptr;
    bool m_waluta = true;   // the currency amounts shown
};
