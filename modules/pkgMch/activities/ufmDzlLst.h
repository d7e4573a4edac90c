// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDzlLst: the register of maintenance activities (V_DZIALANIA, MI_DZL), also the activity chooser
// of other windows. Beside the grid: the filter tree of kinds, groups and the activities
// recommended for a failure; on the filter bar an object picker (only the activities linked to that
// object) and "Tylko aktywne"; below, the recommended activities and the objects of the current
// activity. The opener narrows it with FK_MSZ, RODZAJ, BEZ_AWARII, AKTYWNE and ID_DZL_AWARIA.

#include "uxfmLista.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class TfmDzlFilterTree;
class TvynEditId2;
namespace vyn::widgets {
class ButtonEdit;
}

class TfmDzlLst : public TxfmLista
{
    Q_OBJECT

public:
    TfmDzlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDzlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDzlLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    // Adds through the logic object with the chosen object, the list's kind and, where the list
    // picks no objects itself, the question for the objects to link.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    void ckAktywneClick();
    // Button 0 chooses the object, button 1 clears it; the list follows.
    void edFk_MszPropertiesButtonClick(int przycisk);

    // The object whose activities are shown; 0 for all.
    int Obiekt() const;
    // Sets the object picker (0 clears it) and refreshes.
    void UstawObiekt(int obiekt);
    TfmDzlFilterTree *Drzewo() const;
    // The keys of the activities linked to the chosen object ("0" for none).
    const QString &DzialaniaObiektu() const { return m_dzialaniaObiektu; }

    // ---- the form ----
    QWidget *paTreeFilter = nullptr;
    vyn::widgets::ButtonEdit *edMsz = nullptr;
    QCheckBox *ckAktywne = nullptr;

private:
    void zbuduj();
    void utworzDrzewo();
    void warunekStaly(const QString &pole, int op, const QString &wartosc);
    void warunek(const QString &pole, int op, const QString &wartosc);
    // Reads the keys of the activities linked to the chosen object.
    void SetDzlLstId();

    std::unique_ptr<TvynEditId2> m_obiekt;
    QString m_dzialaniaObiektu = QStringLiteral("0");
    QPointer<TfmDzlFilterTree> m_drzewo;
    TAppMapa m_parametryDrzewa;   // the tree reads them again when reloaded
};
