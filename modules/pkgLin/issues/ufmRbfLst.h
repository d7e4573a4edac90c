// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRbfLst: the issue and sale lines of one document (MI_RBF), " · SPECYFIKACJA DOKUMENTU · ".
// Above the grid the document and its recipient and, when the document has a price list, the list
// with its currency and gross flag, the discount box and "Przelicz", which writes the discount into
// the selected lines (all lines of the document when none is selected). The code field adds lines
// by product code or barcode (mode 1) or serial number (mode 2). A sales document that already has
// a document linked by kind 1 can neither add nor delete lines. Removed lines stay hidden.

#include "ufmLinieLst.h"

#include <memory>

class QToolButton;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
}   // namespace vyn::widgets

class TfmRbfLst : public TfmLinieLst
{
    Q_OBJECT
public:
    TfmRbfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRbfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRbfLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    // The code field focused: adds by its code, false; the discount box focused: false; else true
    // for a list with lines ("Nie można zatwierdzić pustego dokumentu." otherwise).
    bool Potwierdz() override;
    // "get_dew": FK_DEW, RABAT and CENA_BRUTTO into values, 1; any other command refused, 0.
    int ExecCmd(const QString &command, TAppMapa *values) override;

    // The discount of the box (as -p) into the selected lines, else every line of the document;
    // 100 or more refused.
    void sbPrzeliczClick();
    void WczytajOpisy();
    // The price list's gross flag ("BRUTTO").
    QString CennikBrutto() const;
    int Cennik() const;

    QLabel *laDokument = nullptr;
    QLabel *laKontrahent = nullptr;
    QLabel *laCennik = nullptr;
    QLabel *laBrutto = nullptr;
    QLabel *laRabat = nullptr;
    vyn::widgets::CalcEdit *meRabat = nullptr;
    QLabel *laProcent = nullptr;
    QToolButton *sbPrzelicz = nullptr;
    vyn::widgets::ButtonEdit *edFk_Cnn = nullptr;

private:
    void zbuduj();
    QString tekstRabatu() const;

    std::unique_ptr<TvynEditId2> m_cennik;
};
