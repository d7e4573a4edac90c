// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKntLst: the contractors list over V_KONTRAHENCI. Over the main list it limits the rows by the
// carers the user may see, filters by a contractor group (with or without its subgroups), builds
// the dependent tabs of a contractor, prints the contractor card, registers an activity or a
// calendar event, imports contractors from a spreadsheet and keeps the groups from the tree.

#include "uxfmLista.h"

#include <functional>

class QToolButton;

class TfmKntLst : public TxfmLista
{
    Q_OBJECT

public:
    TfmKntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKntLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunkiDrzewko() override;
    void RamkiZalezne() override;

    void sbDrukujClick();
    void sbDodajZdarzenieClick();
    void sbDodajGrupeClick();
    void sbEdytujGrupeClick();
    void sbUsunGrupeClick();
    void sbAktywnoscClick();
    void sbImportClick();

    // ---- the form ----
    QToolButton *sbAktywnosc = nullptr;
    QToolButton *sbDodajZdarzenie = nullptr;
    QToolButton *sbImport = nullptr;
    QWidget *tsOkn = nullptr;
    QWidget *tsAkt = nullptr;
    QWidget *tsRozrachunki = nullptr;
    QWidget *tsWplaty = nullptr;
    QWidget *tsDokumenty = nullptr;
    QWidget *tsPrd = nullptr;
    QWidget *tsPod = nullptr;
    QWidget *tsPrz = nullptr;
    QWidget *tsKalendarz = nullptr;
    QWidget *tsAdr = nullptr;

private:
    void zbuduj();
    void prawaKontrolek();
    void filtrNip();
    // The group logic object (MI_KGR); null when not registered.
    static TLog *logikaGrup();
    // The work on the focused group (none for the root or no node), then the tree re-read.
    void naGrupie(const std::function<void(TLog &, int)> &praca);
};
