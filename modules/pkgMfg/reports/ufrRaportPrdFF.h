// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRaportPrdFF: the production report (" · RAPORT Z PRODUKCJI · ") reached through the action
// RAPORT_PRODUKCJI. A period ("Okres", the periods of PRZEDZIALY_CZASOWE but the first) fills the
// dates "od" and "do"; "Generuj" hands both to the five report lists on the tabs of lcgDetails
// (products, products in detail, workers, raw materials used, the consumption's corrections), each
// through "ZMIEN_DATE" to the list that last entered itself as the open list of its identifier. The
// lists are made when the form is first shown and stay empty until then.

#include "uxfrFreeForm.h"

#include <QPointer>
#include <array>
#include <map>
#include <memory>

class TvynComboBoxId2;
class TvynFrame;
namespace vyn::widgets {
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
}   // namespace vyn::widgets

class TfrRaportPrdFF : public TxfrFreeForm
{
    Q_OBJECT
public:
    TfrRaportPrdFF(QWidget *owner, TMapa *params);
    ~TfrRaportPrdFF() override;

    // Nothing: the window keeps its own size.
    void AfterCreate() override;
    // The five lists on their tabs, the first tab shown.
    void BeforeShow() override;
    void RamkiZalezne();

    // The period's dates into "od" and "do"; a period of number "0" leaves them, one the date
    // ranges do not know sets both to the zero date.
    void cbFk_OkresPropertiesChange();
    void sbGenerujClick();

    // The frame embedded in the layout item of the name (lciProdukty ...); null before BeforeShow.
    TvynFrame *Ramka(const QString &pozycja) const;

    vyn::widgets::ComboBoxEdit *cbFk_Okres = nullptr;
    vyn::widgets::DateEdit *dtOd = nullptr;
    vyn::widgets::DateEdit *dtDo = nullptr;
    QPushButton *sbGeneruj = nullptr;
    vyn::widgets::LayoutGroup *lcgDetails = nullptr;

    std::unique_ptr<TvynComboBoxId2> IdOkresu;
    // The list frames by layout item; each frame belongs to the form.
    std::map<QString, QPointer<TvynFrame>> Zakladki;

private:
    TMapa daty() const;
    // Each list keeps its map for its whole life.
    std::array<TMapa, 5> m_parametry;
};
