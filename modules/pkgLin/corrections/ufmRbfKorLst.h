// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of the lines of one issue-side correction document, on the correction lists' base:
// TfmRbfKorLst the quantity corrections (MI_RBFKOR), TfmRbfSprKorLst the sales corrections
// (MI_RBFSPRKOR). Lines are made by the correction itself: adding and cloning are hidden.
//
// A quantity correction that issues more (kind "4") keeps its grid layout apart from the other
// kinds' ("_@MASTER_MI") and shows the quantities before and after; the other kinds show the
// returned quantities and only lines with something returned. A sales correction of an advance
// invoice (the corrected document's kind "FZA") has no delete button and edits in the advance form.

#include "ufmKorektyLst.h"

class QCheckBox;

class TfmRbfKorLst : public TfmKorektyLst
{
    Q_OBJECT
public:
    TfmRbfKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRbfKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRbfKorLst() override;

    void AfterCreate() override;
    // The columns of the other kind hidden and out of the column chooser.
    void BeforeShow() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    // "Nie można zatwierdzić pustego zwrotu." without a shown line.
    bool Potwierdz() override;

private:
    void zbuduj();
    bool dalszeWydanie() const;
};

class TfmRbfSprKorLst : public TfmKorektyLst
{
    Q_OBJECT
public:
    TfmRbfSprKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRbfSprKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRbfSprKorLst() override;

    void AfterCreate() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    // "Nie można zatwierdzić pustej korekty." without a line.
    bool Potwierdz() override;

    // Ticked when the corrected document is an advance invoice; never shown.
    QCheckBox *ckKorekta_Do_Zaliczki = nullptr;

private:
    void zbuduj();
};
