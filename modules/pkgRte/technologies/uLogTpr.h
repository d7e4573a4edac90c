// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogTpr: production technologies (TECHNOLOGIA_PRODUKCJI, MI_TPR). A new technology is an empty row
// inserted first and then edited in the form, a copy is made by the database's copy procedure and
// then edited; both, and an edit, run in a transaction of their own, so that a cancelled form leaves
// nothing behind. Assembly technologies (KOMPLETACJA 1) are neither edited nor deleted here. The
// technology wizard calls the two hooks by number.

#include "uLog.h"

class LogTpr : public TLog
{
public:
    // The hooks, by slot (an interface: the wizard calls them by number).
    static constexpr int sSprawdzUnikalnosc = 0;
    static constexpr int sDodajRecepture = 1;

    LogTpr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A code no other technology holds (-205), no stage on a work-centre type without work centres
    // (-201), at least one stage (-204); always 1 for a deletion.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The row with only the given columns, unvalidated: its new key, or the insert's refusal.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // The group (chosen unless the values carry one), the empty row, then the form on it: the form's
    // result, 0 for a cancelled choice, or the refusal.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The copy made by the database, edited in the form.
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    // The records technology work touches: technologies, stages, links, the stages' work centres and
    // the three procedures.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The number of technologies whose code is params "KOD"; -1 when the query fails.
    int SprawdzUnikalnosc(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // A recipe chosen in the recipe list copied into technology params "FK_TPR" without a product:
    // the copy's result, 0 when nothing was chosen.
    int DodajRecepture(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // Whether the technology is an assembly one.
    bool kompletacja(int id) const;
    // The edit form of MI_TPR on the technology, in edit mode.
    int formularz(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
};
