// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrEdycja: the base of every edit form. It shows one record of one entity in bound controls
// and saves it through the entity's logic object (TLog::Zapisz, or ZapiszWiele for the records of
// "_@PK_LIST" in multi-record mode). Add, edit and clone differ only in the constructor's edit flag
// and record id; "_@DODAJ" keeps the form open after each save, "_@ZAMKNIJ" shows only a close
// button, "_@PODGLAD" shows the record read-only (UstawPodglad). JakiWynik is the saved record's id, 0 when cancelled, or the last failure code.
//
// Created in two steps; the openers run (OtworzEdycje does it for a class):
//     constructor, Inicjalizuj (runs PrzypiszKontrolki), AfterCreate, BeforeShow, exec, JakiWynik.
// A derived form puts its editors into lcgMainHeaderControls / lcgMainControls, binds them in
// PrzypiszKontrolki and calls RejestrujKontrolki:
//     void PrzypiszKontrolki() override {
//         TvynDbControlLinks2 m;
//         m["KOD"] = {new TvynDbControl2(edKod, "", 0), "Kod", 35, false};
//         RejestrujKontrolki(&m);
//     }
// Both maps belong to the caller and outlive the form.

#include "pkgXViews_export.h"
#include "uvynDbControls2.h"
#include "uxfrOknoBazowe.h"

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class TLog;
class TvynZakladki;

class PKGXVIEWS_EXPORT TxfrEdycja : public TxfrOknoBazowe
{
    Q_OBJECT
public:
    using TMapa = std::map<QString, QString>;

    TxfrEdycja(int logicIndex, bool edycja, const QString &idRekordu, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TxfrEdycja() override;

    // The second creation step: the logic object, PrzypiszKontrolki, caption and header image.
    void Inicjalizuj();

    // ---- virtual operations, in slot order ----
    virtual void RamkiZalezne();
    virtual void Refresh();
    virtual int Zatwierdz();
    virtual void PrzypiszKontrolki();
    virtual void WczytajWartosci(TMapa *wartosci);
    virtual void Uprawnienia();
    virtual void AfterCreate();
    virtual void BeforeShow();

    int JakiWynik() const { return Wynik; }
    void RejestrujKontrolki(TvynDbControlLinks2 *linki);
    // With "_@PODGLAD" the record is only read: no save, every editor and every command of the form
    // and of its tabs' lists disabled (their rows stay to be read), the close button alone. The last
    // step before the form is shown.
    void UstawPodglad();
    void WypelnijKontrolki();
    void SetFormWeightAndHeight();
    // The auxiliary operation: item 0 of a tabbed group active and offsets 2 (fixed groups kept).
    void ZmienWlasciwosciKontrolki(QObject *komponent);

    void FormActivate();
    void stxTytulDblClick();
    void btZatwierdzClick() override;
    void btAnulujClick();

    // Runs a form made by the factory as the openers do; the form's result, -1 on any exception.
    static int Uruchom(const std::function<std::unique_ptr<TxfrEdycja>()> &utworz);

    // ---- fields ----
    TLog *LogicObject = nullptr;
    int Wynik = 0;
    int LogicIndex;
    // Created by a derived form in RamkiZalezne; deleted (with its lists) before the widgets.
    std::unique_ptr<TvynZakladki> Zakladki;
    bool Nowy = false;
    bool TrybEdycji;
    bool Utworzony = false;
    bool Podglad = false;
    QString IdRekordu;
    QString PkValue;
    std::unique_ptr<TvynDbControls2> Kontrolki;
    TMapa *Wartosci;
    TMapa *Params;
    TMapa DaneRekordu;

    vyn::widgets::LayoutGroup *lcgMainHeaderControls = nullptr;
    vyn::widgets::LayoutGroup *lcgMainControls = nullptr;
    QCheckBox *ckNowy = nullptr;

protected:
    void Anulowano() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

    bool parametrWlaczony(const QString &klucz) const;

private:
    bool m_aktywowany = false;
    QString m_zapamietany;   // the key of the record noted with the logic object
    // Bindings registered while there is no logic object to bind them to: kept, unbound, for the
    // form's life (the form may still use them), then freed.
    std::unique_ptr<TvynDbControls2> m_niezwiazane;
};

// The edit opener of a form class, of the shape of TEditFormOpener: a null parameter map becomes
// an empty one.
template <class T>
int OtworzEdycje(int indeks, bool edycja, const QString &id, std::map<QString, QString> *params,
                 std::map<QString, QString> *wartosci, QWidget *owner)
{
    std::map<QString, QString> pusta;
    std::map<QString, QString> *p = params ? params : &pusta;
    return TxfrEdycja::Uruchom([&] { return std::make_unique<T>(indeks, edycja, id, wartosci, p, owner); });
}
