// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDokumentyLst: the list every module's document register derives from. It adds a warehouse
// filter (by the user's rights), the user's issue-date window of the document group, pre-filtering
// by a document kind's signature and the document actions of the button bar, each carried out by
// the logic object of MI_DEW through its published operations:
//     0 approve, 15 after an approval, 5 print (and duplicate), 17 item list by location,
//     6 correction, 10 back to draft, 12 send by e-mail.
// A derived list writes its keys into the parameters and then calls this AfterCreate:
//     void TfmDewMgzWdLst::AfterCreate() {
//         SetParam("FK_MGZ", "1"); SetParam("DKM_KIERUNEK", "-1"); SetParam("DKM_TYP", kind);
//         TfmDokumentyLst::AfterCreate();
//     }
// Keys read: FK_MGZ (not empty: a warehouse list), MAGAZYN_CZESCI_UR, DKM_GRUPA ("0" warehouse,
// "1" trade, "3" orders), DKM_KIERUNEK, DKM_TYP (kind of a new document), DKMNALST (kind whose
// signature pre-filters the grid, "0" none).
// The details open on the page tsSpecyfikacja, which a derived list fills with the document's items
// (in RamkiZalezne, as TxfmLista shows).

#include "pkgXTarvo_export.h"
#include "uxfmLista.h"

#include <QDateTime>
#include <functional>
#include <memory>

class TvynComboBoxId2;
namespace vyn::widgets {
class ComboBoxEdit;
}

class PKGXTARVO_EXPORT TfmDokumentyLst : public TxfmLista
{
    Q_OBJECT

public:
    // Operation slots of the document logic object.
    enum Operacja {
        opZatwierdz = 0,
        opDrukuj = 5,
        opKorekta = 6,
        opBrudnopis = 10,
        opWyslij = 12,
        opPoZatwierdzeniu = 15,
        opLokalizacje = 17,
    };

    TfmDokumentyLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDokumentyLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDokumentyLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void DodajWarunki() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    // Issues a correction of the current document with the arguments (PI_RODZAJ_KOREKTY); a trade
    // list then moves onto the new document.
    void Korekta(TAppMapa *params);

    // The warehouse condition (" WHERE ...", "" for every warehouse) for the two rights, the
    // spare-parts switch and the user's default warehouse.
    static QString WarunekMagazynow(bool wszystkie, bool czesci, bool tylkoCzesciUr, const QString &domyslny);

    // ---- handlers ----
    void sbZatwierdzDokumentClick();
    void sbDrukujClick();
    void mniDrukujduplikat1Click();
    void miDrukujspecyfikacjewglokalizacjiClick();
    void sbKorektaClick();
    void mnKorektaIlosciClick(const QAction *item);
    void sbDoBrudnopisuClick();
    void sbWyslijPrzezEmailClick();
    void sbEdytujUwagiClick();
    void cbFk_MgzPropertiesChange();

    // ---- the form ----
    QToolButton *sbZatwierdzDokument = nullptr;
    QToolButton *sbDoBrudnopisu = nullptr;
    QToolButton *sbWyslijPrzezEmail = nullptr;
    QToolButton *sbKorekta = nullptr;
    QToolButton *sbEdytujUwagi = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    QToolButton *sbPrzedzialyCzasowe = nullptr;
    QWidget *tsSpecyfikacja = nullptr;   // the active page of pcDetails
    QMenu *pmDrukujDokument = nullptr;
    QAction *mniDrukujduplikat1 = nullptr;
    QAction *miDrukujspecyfikacjewglokalizacji = nullptr;
    QMenu *pmKorekta = nullptr;
    QAction *mnKorektaIlosci = nullptr;
    QAction *mnKorektaIlosciWydanie = nullptr;
    QAction *mnKorektaWartosci = nullptr;
    QAction *mnKorektaVat = nullptr;
    std::unique_ptr<TvynComboBoxId2> Magazyny;
    // The moment the date window is computed for; replaceable, e.g. by tests.
    std::function<QDateTime()> Teraz = [] { return QDateTime::currentDateTime(); };

private:
    void zbudujDokumenty();
    // Runs operation k of the document logic object on record id; -1 without the object.
    int operacja(int k, TAppMapa argumenty, int id);
    // The date window of the user's period for the document group; false when none applies.
    bool oknoDat(QString &od, QString &do_) const;
    void filtrSygnatury();
};
