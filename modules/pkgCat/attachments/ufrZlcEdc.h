// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZlcEdc: the edit form of an attachment version (MI_ZLC) or of a saved view layout
// (ANALIZY_UKLADY "1"): code, description, the read-only file name and readable size, the private
// flag (changeable only with UPR_QVR_OPR) and, for a layout, the default-layout flag. The size is
// never saved; NOWY_UKLAD "1" makes the logged-in user the owner.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CheckBoxEdit;
class LabelEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrZlcEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrZlcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::TextEdit *edRozmiar_Pliku = nullptr;
    vyn::widgets::TextEdit *edNazwa_Pliku = nullptr;
    vyn::widgets::LabelEdit *laWlasciciel = nullptr;
    vyn::widgets::CheckBoxEdit *ckPrywatny = nullptr;
    vyn::widgets::CheckBoxEdit *ckStatus = nullptr;

private:
    bool uklad() const;
    // The title, the controls kept at least as wide.
    void tytul(const QString &tekst);
};
