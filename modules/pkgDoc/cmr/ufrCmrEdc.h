// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCmrEdc: the edit form of a CMR consignment note (MI_CMR), always opened on a stored row inside
// the note's own transaction (LogCmr). Tab "Szczegóły" holds the note's boxes, tab "Dokumenty" the
// documents attached to it (TfmCmrDokLst, reading through the note's transaction). Two buttons
// fill boxes from the attachments: the consignee and the place of destination from the oldest
// attachment, the documents box from the numbers of all of them. A new note (NOWY 1) shows the
// firm's city as the places of loading and issue; every save writes NOWY 0.

#include "uxfrEdycja.h"

class QToolButton;
namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class DateEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrCmrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrCmrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrCmrEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    // The title of a new or an edited note, replacing the caller's; the firm's city for a new one.
    void BeforeShow() override;

    // Both memos from the oldest attachment's two contractors, three lines each; cleared without one.
    void GenerujOdbiorce();
    // The numbers of the attached documents joined by ", ", cut to the box's 500 characters.
    void GenerujDokumenty();
    void btGenerujOdbiorceClick();
    void btGenerujDokumentyClick();

    vyn::widgets::TextEdit *edMiejsce_Zaladunku = nullptr;
    vyn::widgets::DateEdit *dtData_Zaladunku = nullptr;
    vyn::widgets::MemoEdit *meDokumenty = nullptr;
    vyn::widgets::MemoEdit *meInstrukcje_Nadawcy = nullptr;
    vyn::widgets::MemoEdit *mePrzewozne = nullptr;
    vyn::widgets::CheckBoxEdit *ckPrzewozne_Zaplacone = nullptr;
    vyn::widgets::CheckBoxEdit *ckPrzewozne_Niezaplacone = nullptr;
    vyn::widgets::CalcEdit *edZaplata = nullptr;
    vyn::widgets::MemoEdit *meKolejni_Przewoznicy = nullptr;
    vyn::widgets::DateEdit *dtData_Wystawienia = nullptr;
    vyn::widgets::TextEdit *edMiejsce_Wystawienia = nullptr;
    vyn::widgets::MemoEdit *mePostanowienia_Specjalne = nullptr;
    vyn::widgets::MemoEdit *meMiejsce_Przeznaczenia = nullptr;
    vyn::widgets::MemoEdit *meOdbiorca = nullptr;
    vyn::widgets::MemoEdit *mePrzewoznik = nullptr;
    QToolButton *btGenerujOdbiorce = nullptr;
    QToolButton *btGenerujDokumenty = nullptr;
    vyn::widgets::LayoutGroup *lcgPc = nullptr;
    vyn::widgets::LayoutGroup *lcgSzczegoly = nullptr;

private:
    void zbuduj();
};
