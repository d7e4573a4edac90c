// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSrwBaza: what the service order's edit form and its execution form share. Their fields are
// made and bound from a table; the id pickers choose in the list windows of their identifiers;
// the group "Na podstawie awarii" shows the failure report the order is based on and folds up on
// a click on its caption; the title names the order's kind and number; "Pokaż kartę maszyny"
// opens the object's own form; the dependent tabs come from a table too.

#include "uxfrEdycja.h"

#include <map>
#include <memory>
#include <span>

class TvynEditId2;
class TxfmListaZalezna;

class TfrSrwBaza : public TxfrEdycja
{
    Q_OBJECT
public:
    enum class Kontrolka { Wybor, WyborBezPrzyciskow, Tekst, TekstDoOdczytu, Memo, DataCzas, Status };
    enum class Miejsce { Naglowek, Kolumna1, Kolumna2, Awaria, Uwagi };

    // One bound field: control, place, component name (after "lci"), layout caption, binding
    // caption and length; a picker's identifier, whether it shows the view (else the table) and
    // which column; the list's title when choosing.
    struct Pole
    {
        const char *pole;
        Kontrolka kontrolka;
        Miejsce miejsce;
        const char *nazwa;
        const char *etykieta;
        int slownik = 0;
        bool widok = false;
        const char *kolumna = "";
        const char *tytulWyboru = "";
    };

    // One dependent list: the tab it lies on (component name after "lcg", caption; lists of one tab
    // lie one under the other), its layout item, main, logic and SQL identifier, the key field, up to
    // four further parameters; whether it is refreshed when its tab becomes active; a list made by
    // the list-frame creator directly has no main index.
    struct Zakladka
    {
        const char *zakladka;
        const char *etykieta;
        const char *element;
        int glowny, logika, sql;
        const char *poleKlucza;
        std::pair<const char *, const char *> parametry[4];
        bool odswiezana = false;
        bool bezIndeksu = false;
    };

    TfrSrwBaza(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner,
               std::span<const Pole> pola, std::span<const Zakladka> zakladki, const QString &grupaAwarii);
    ~TfrSrwBaza() override;

    void PrzypiszKontrolki() override;
    void RamkiZalezne() override;

    // Fills the failure group from the chosen report: its texts, and its failure, cause and effect
    // into those pickers that are still empty. Without a report: "Data zgłoszenia" hidden.
    void UstawAwarie();
    // Folds the failure group up or opens it, then fits the form.
    void ZwinAwarie(bool zwin);
    bool AwariaZwinieta() const;
    // The object's own form (the logic of MI_MSZ), when an object is chosen.
    void PokazKarteMaszyny();

    TvynEditId2 *Wybor(const QString &pole) const;
    QWidget *Edytor(const QString &pole) const;
    // The dependent list of the tab's layout item; null while its list has no creator.
    TxfmListaZalezna *ListaZakladki(const char *element) const;

protected:
    // Button 0 chooses in the list window, button 1 clears; a positive choice replaces the id.
    virtual void Wybierz(const QString &pole, int przycisk);
    // Further parameters of a chooser.
    virtual void ParametryWyboru(const QString &pole, TMapa &params) const;
    // The "Awaria" picker changed after the form was created; nothing here.
    virtual void ParametrAwarii();
    // Reads the stored order; sets the title from the four prefixes by kind and appends NUMER.
    void UstawTytulZlecenia(const char *const (&przedrostki)[4]);
    // The failure group collapsed without a report, filled with one.
    void PokazAwarie();
    // The stored order, read by UstawTytulZlecenia.
    TMapa Zlecenie;

private:
    struct Uklad;
    void zbudujUklad();
    void zbudujGrupeAwarii(vyn::widgets::LayoutGroup *grupa);
    void odswiezZakladke(int indeks);

    QString m_grupaAwarii;
    std::span<const Pole> m_pola;
    std::span<const Zakladka> m_zakladki;
    std::unique_ptr<Uklad> m_uklad;
};
