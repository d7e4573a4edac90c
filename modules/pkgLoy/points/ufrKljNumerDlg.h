// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKljNumerDlg (DI_KLJNUMER): the loyalty card of one sales document. It shows the document's code
// and value with the points it would earn; with cards required (PLJ_KARTY_WYMAGANE "1") the card's
// number is typed and checked by Enter, which shows the card's balance and opens "Nalicz punkty",
// "Wykorzystaj zgromadzone punkty" and the confirm button; any change of the number closes confirm
// again. Without cards the number stays closed and points are awarded. The caller's value map is
// replaced on confirmation by exactly the seven bound keys: DEW_KOD, DEW_WARTOSC, DEW_BRUTTO,
// NUMER, ID (the card of the last successful check), NALICZ and UZYJ ("1" or "0").

#include "uxfrDialog.h"

class QLabel;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKljNumerDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrKljNumerDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKljNumerDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    // Nothing while the number field has the focus, so that an Enter there never confirms.
    void Zatwierdz() override;

    // The card check of the typed number: 1 when an active card was found (its balance shown, the
    // choices and confirm opened), 0 after its message otherwise.
    int SprawdzKarte(const QString &tekst);
    // The number field's text as typed (not yet taken into its value).
    QString TekstNumeru() const;

    // " = " + floor(value ÷ converter) + " punktów"; 0 points for a converter that is empty, no
    // number, 0 or negative.
    static QString Podglad(const QString &wartosc, const QString &przelicznik);

    vyn::widgets::TextEdit *edDew_Kod = nullptr;
    vyn::widgets::CalcEdit *meDew_Wartosc = nullptr;
    vyn::widgets::LabelEdit *laBrutto = nullptr;
    QLabel *laPunkty = nullptr;
    vyn::widgets::TextEdit *edNumer = nullptr;
    vyn::widgets::LabelEdit *laKljId = nullptr;
    vyn::widgets::CalcEdit *meStan = nullptr;
    vyn::widgets::CheckBoxEdit *ckNalicz = nullptr;
    vyn::widgets::CheckBoxEdit *ckUzyj = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    bool numerMaFokus() const;
    void wlaczWybory(bool nalicz);
};
