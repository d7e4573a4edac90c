// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrintGridDlg: the grid print options of a list, asked before it prints its grid. Opened as
// "DI_PRN_GRID" (OtworzDialog<TfrPrintGridDlg>); after "Zatwierdź" the values map holds exactly
// TYT (the title, at most 50 characters), DET, ROZ and UWAGI ("1" or "0").
// Parameter keys: DETAILCHECKBOX "1" shows "Drukuj również powiązania"; ROZCHECKBOX "1" shows
// "Wydruk rozszerzony", which TYLKO_WYDRUK_ROZSZERZONY 1 then checks and locks; PRINT_GRID_MODE
// "1" makes a click on "Drukuj również powiązania" set "Wydruk rozszerzony" to the opposite and
// show it only while the first is unchecked.

#include "pkgXViews_export.h"
#include "uxfrDialog.h"

namespace vyn::widgets {
class CheckBoxEdit;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class PKGXVIEWS_EXPORT TfrPrintGridDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrPrintGridDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrintGridDlg() override;

    void PrzypiszKontrolki() override;
    void ckDetailClick();

    vyn::widgets::TextEdit *edTytul = nullptr;
    vyn::widgets::LayoutGroup *lcgOpcje = nullptr;
    vyn::widgets::CheckBoxEdit *ckKolumna = nullptr;
    vyn::widgets::CheckBoxEdit *ckDetail = nullptr;
    vyn::widgets::CheckBoxEdit *ckRoz = nullptr;
    vyn::widgets::LayoutItem *lciKolumna = nullptr;
    vyn::widgets::LayoutItem *lciDetail = nullptr;
    vyn::widgets::LayoutItem *lciRoz = nullptr;
};
