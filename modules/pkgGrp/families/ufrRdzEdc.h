// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRdzEdc and TfrRelEdc: the edit form of a family (MI_RDZ) and of a family element (MI_REL):
// code, the product group shown by its code (a picker without a button, skipped by Tab: the group
// comes from the list or the caller, the not-applicable group by default), name and description.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

// What the two forms share, but their titles.
class TfrRodzinaEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    void PrzypiszKontrolki() override;

    TvynEditId2 *Grupa() const { return m_grupa; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ButtonEdit *edFk_Gpr = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;

protected:
    TfrRodzinaEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner,
                  const char *nazwa, const char *tytul);
    ~TfrRodzinaEdc() override;

private:
    TvynEditId2 *m_grupa = nullptr;
};

class TfrRdzEdc : public TfrRodzinaEdc
{
    Q_OBJECT
public:
    TfrRdzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};

class TfrRelEdc : public TfrRodzinaEdc
{
    Q_OBJECT
public:
    TfrRelEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
