// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSdzLst: the maintenance schedule (MI_SDZ over the activities' logic and view, MI_SRWDZL): the
// scheduled activities of a period, with employee assignment, date shift, plan generation, work-time
// registration and the work-list print; opened with FK_SRW and HIDE_BUTTONS "1" it is the chooser
// of one order's activities. With EDIT_GRID_FIELD "1" the execution date DATA and the result
// WYKONANO are edited in the grid and saved through the logic object.

#include "uMchOkres.h"
#include "uxfmLista.h"

#include <QList>
#include <QStringList>
#include <memory>

class QCheckBox;
class QDateEdit;
class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}

class TfmSdzLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSdzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSdzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSdzLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void DodajWarunki() override;
    // Adds one activity to an object through the logic (DO_MASZYNY "1").
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    // Deletes the selected rows after one question, which warns when any of them is executed: the
    // current key (a row of the plan: the delete's result); 0 when "Nie" is answered or there is no
    // current row.
    int UsunRekord(int id, TAppMapa *params) override;

    // The keys in comma-separated batches of at most 500.
    static QStringList Paczki(const QList<int> &klucze);
    // The number of the keys' activities that are executed, read batch by batch.
    int Wykonanych(const QList<int> &klucze);

    void cbPczChange();
    void sbZmienDatyClick();
    void sbPlanujClick();
    void sbRealizujClick();
    void sbDrukujClick();
    // Saves a cell of DATA or WYKONANO (source row) through the logic object when it changed.
    bool ZapiszKomorke(int wiersz, const QString &pole, const QVariant &wartosc);

    bool Zajety = false;   // the period box is setting the dates
    std::unique_ptr<TvynComboBoxId2> Okresy;

    QToolButton *sbDodajPracownikow = nullptr;
    QToolButton *sbUsunPracownikow = nullptr;
    QToolButton *sbZmienDaty = nullptr;
    QToolButton *sbPlanuj = nullptr;
    QToolButton *sbRealizuj = nullptr;
    vyn::widgets::ComboBoxEdit *cbPcz = nullptr;
    QCheckBox *ckOd = nullptr;
    QCheckBox *ckDo = nullptr;
    QDateEdit *dtOd = nullptr;
    QDateEdit *dtDo = nullptr;

private:
    void zbuduj();
    void zbudujFiltry();
    void odswiezGdyWolny();
    mch::TFiltrOkresu okres() const;
};
