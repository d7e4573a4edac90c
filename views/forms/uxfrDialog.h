// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrDialog: the base of every dialog. Its bound controls take their default values and the
// values the caller passes; a confirm writes the controls' values back into the caller's value
// map, then runs the validation (SprawdzPoprawnosc) and the action (ZatwierdzAkcja) and closes when
// both succeed. JakiWynik is the validation's result, 0 when cancelled.
//
// Created in two steps; the openers run (OtworzDialog does it for a class):
//     constructor, Inicjalizuj (runs PrzypiszKontrolki), AfterCreate, then exec and JakiWynik, or
//     with "_@STAY_ON_TOP_FORM" "1" a show without waiting over copies of both maps (the opener
//     answers -1 and the dialog deletes itself when closed).
// Derived dialogs put their editors into lcMainGroupHeaderControls / lcMainGroupControls.

#include "pkgXViews_export.h"
#include "uvynDbControls2.h"
#include "uxfrOknoBazowe.h"

#include <functional>
#include <map>
#include <memory>

class PKGXVIEWS_EXPORT TxfrDialog : public TxfrOknoBazowe
{
    Q_OBJECT
public:
    using TMapa = std::map<QString, QString>;
    using Fabryka = std::function<std::unique_ptr<TxfrDialog>(TMapa *wartosci, TMapa *params)>;

    TxfrDialog(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TxfrDialog() override;

    // The second creation step: PrzypiszKontrolki and the header image.
    void Inicjalizuj();

    // ---- virtual operations, in slot order ----
    virtual void PrzypiszKontrolki();
    virtual void WczytajWartosci(TMapa *wartosci);
    virtual int SprawdzPoprawnosc();
    virtual void Zatwierdz();
    virtual int ZatwierdzAkcja();
    // Throws when "_@BITMAP" or "_@IF_REFRESH" is no integer (the opener answers -1).
    virtual void AfterCreate();

    int JakiWynik() const { return Wynik; }
    // The values the dialog was opened with, the bound controls' values over them (a dialog whose
    // caller reads its other values back unchanged).
    void WczytajWartosciNaWejsciowe(TMapa *wartosci);
    void RejestrujKontrolki(TvynDbControlLinks2 *linki);
    void WypelnijKontrolki();
    void SetFormWeightAndHeight();
    // The auxiliary operation over a button edit: its buttons' pictures, hints and read-only state.
    void ZmienWlasciwosciKontrolki(QObject *komponent);

    void btZatwierdzClick() override;
    void btAnulujClick();

    // Runs a dialog made by the factory as the openers do: a null parameter map becomes an empty
    // one; the dialog's result, -1 when shown without waiting or on any exception.
    static int Uruchom(const Fabryka &utworz, TMapa *wartosci, TMapa *params);

    // ---- fields ----
    int Wynik = 0;
    std::unique_ptr<TvynDbControls2> Kontrolki;
    TMapa *Wartosci;
    TMapa *Params;

    vyn::widgets::LayoutGroup *lcMainGroupHeaderControls = nullptr;
    vyn::widgets::LayoutGroup *lcMainGroupControls = nullptr;

protected:
    void Anulowano() override;

private:
    // The copies of the maps a dialog shown without waiting works on.
    std::unique_ptr<std::pair<TMapa, TMapa>> m_kopie;
};

// The dialog opener of a dialog class, of the shape of TDialogOpener.
template <class T>
int OtworzDialog(std::map<QString, QString> *wartosci, std::map<QString, QString> *params, QWidget *owner)
{
    return TxfrDialog::Uruchom([owner](std::map<QString, QString> *w,
                                       std::map<QString, QString> *p) { return std::make_unique<T>(w, p, owner); },
                               wartosci, params);
}
