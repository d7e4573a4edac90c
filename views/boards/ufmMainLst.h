// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMainLst: the production main list of the boards ("MI_MAIN"). One frame class shows, by the
// variant "MAINLSTID", the piece-work groups ("AGR"), their employees ("APR"), employees ("PRC"),
// employees with their groups ("PRCGPR"), employees assigned to production ("PPR"), production
// orders and items waiting for assignment ("ZPR", "PRD"), work-time records ("ML_ECZ", "PRC_TRM"),
// groups of an employee ("AGRPRC"), products assigned to an employee ("ZPR_PRC") and the members
// of a work group ("WKN"). The variant table (conditions, columns with widths, buttons) is data in
// ufmMainLst.cpp. The view and the logic object come from "_@SQL_INDEX" and "_@LOGIC_INDEX":
//     TAppMapa p{{"MAINLSTID", "AGR"}, {"_@DRAGDROPID", "DRAG_PRODUKCJA_AGR"}};
//     AppIF->fmLista(IConst("MI_MAIN"), IConst("MI_AGR"), IConst("MI_AGR"), &p, parent);
// Drops: employees on a piece-work group (membership rows of "MI_APR"), production orders or
// their items on an employee (the named function "Ppr_Przydziel").

#include "uxfmLista.h"

class QMenu;

class PKGXVIEWS_EXPORT TfmMainLst : public TxfmLista
{
    Q_OBJECT

public:
    TfmMainLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMainLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMainLst() override;

    // The variant's conditions, then the base's creation.
    void AfterCreate() override;
    // The variant's columns and buttons, then the base's (an unknown variant: a plain message).
    void BeforeShow() override;
    // The base's delete; "PPR" then refreshes the open employees list ("MI_PRCMAIN").
    int UsunRekord(int id, TAppMapa *params) override;
    // "FIXED_CONDITIONS": each (field, value) replaces the field's conditions by field IN value
    // ("NULL": none); 1. Any other command: 0. Nothing is refreshed.
    int ExecCmd(const QString &command, TAppMapa *values) override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;
    // The base's columns; "PRD" then its terminal look and status editors.
    void CreateColumns() override;

    // "Zakończ dzień": ends the work of the selected groups' employees (slot 6 of "MI_ECZ").
    void sbZakonczClick();
    // The production list of the current row's employee ("PI_PRCPRD").
    void Listaprodukcyjnadlapracownikw1Click();
    // Fills pmNsr with the active label templates; one template or none prints at once.
    void pmNsrPopup();
    // Prints the labels of the current row's employee with the template (0: none).
    void DrukujNsr(int templateId);

    // ---- the form ----
    QToolButton *sbZakoncz = nullptr;
    QToolButton *sbNsr = nullptr;
    QMenu *pmDrukuj = nullptr;
    QAction *Listaprodukcyjnadlapracownikw1 = nullptr;
    QMenu *pmNsr = nullptr;

private:
    void zbudujMainLst();
    void dodajWarunki();
    void ustawWariant();
    void ustawKolumnyPrd();
    int poleBiezace(const QString &field) const;
};
