// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGprcLst: the employee groups (V_GRUPY_PRACOWNIKOW, MI_GPRC) with the tab of the focused group's
// employees, "Rozlicz" (the settlement of the group's employees for a period, for holders of
// UPR_PRC_EPR_RZL) and the drop of employees dragged from an employee list onto a group.

#include "uxfmLista.h"

class QToolButton;

class TfmGprcLst : public TxfmLista
{
    Q_OBJECT
public:
    static const QString kZrodloPrzeciagania;   // "DRAG_PRODUKCJA_PRC"
    static const QString kCelPrzeciagania;      // "DRAG_PRODUKCJA_GPRC"

    TfmGprcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGprcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGprcLst() override;

    void BeforeShow() override;
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;
    void RamkiZalezne() override;
    void sbRozliczClick();

    QToolButton *sbRozlicz = nullptr;
    QWidget *tsPracownicy = nullptr;

private:
    void zbuduj();
};
