// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrFnnEdc: the edit form of a financial operation (MI_FNN) over the document header. The
// register follows from the report; the register's kind and currency decide the amount's caption,
// the change calculator, the accounts page and the rate group; an alert with "Dodaj" shows while
// the report is closed or does not cover the issue date. The settlement flag is written at once;
// everything else is validated and stored by the logic object. Its pages host the operation's
// settlements and the contractor's bank accounts.

#include "ufrDokumentyEdc.h"

#include <QList>

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class TfrFnnEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrFnnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrFnnEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;
    void UstawKontrolki() override;

    // Chooses the register and report: the row's report when editing, else the caller's or the
    // user's default one.
    void UstawComboBoxy();
    // 1: the rate from the rates table; 2: the issue date changed; 3: the register changed
    // (currency labels, reports).
    void ControlsDep(int sekcja);
    void WczytajRaporty();
    void PokazPrzyciskRbn();
    static bool CzyRaportJestOtwarty(const QString &raport);
    static bool PoprawnaData(const QString &raport, const QDate &data);
    void UstawSerieDlaRaportu();
    // The contractor's name, address and bank account (the default active one, else the first).
    void ZmienKontrahenta();
    // The operation's amount, what is settled of it and what is left (called back by the list).
    void KwotyRozliczenia();
    // A new operation's contractor, amount and date written into its provisional row as they are
    // chosen (a saved one's contractor when its settlements page opens), so that a settlement added
    // before the save offers that contractor's receivables and takes the amount shown.
    void ZapiszDlaRozliczen(bool stronaRozliczen = false);

    void btRbnLstClick();
    void imgAlertClick();
    void meKwotaChange();
    void meWplataChange();
    void ckStatusPropertiesChange();
    void edFk_KntPropertiesButtonClick(int przycisk);
    void edRachunekPropertiesButtonClick();
    void edNazwaPropertiesButtonClick();
    void cbFk_TkrPropertiesChange();
    void btKursClick();

    int Rejestr() const;
    QString DaneRejestru(const QString &kolumna) const;

    vyn::widgets::ComboBoxEdit *cbFk_Rbn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Rkb = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Tkr = nullptr;
    vyn::widgets::ComboBoxEdit *cbGrupa = nullptr;
    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dew_ = nullptr;
    vyn::widgets::TextEdit *edNumer_Obcy = nullptr;
    vyn::widgets::CheckBoxEdit *ckStatus = nullptr;
    vyn::widgets::CheckBoxEdit *ckZaliczka = nullptr;
    vyn::widgets::CalcEdit *meKwota = nullptr;
    vyn::widgets::CalcEdit *meWplata = nullptr;
    vyn::widgets::CalcEdit *meReszta = nullptr;
    vyn::widgets::CalcEdit *meWaluta_Kurs = nullptr;
    vyn::widgets::DateEdit *dtWaluta_Data_Kurs = nullptr;
    vyn::widgets::MemoEdit *meUwagi2 = nullptr;
    vyn::widgets::ButtonEdit *edRachunek = nullptr;
    vyn::widgets::ButtonEdit *edNazwa = nullptr;
    vyn::widgets::MemoEdit *meDaneKnt = nullptr;
    vyn::widgets::CalcEdit *meDoRozliczenia = nullptr;
    vyn::widgets::CalcEdit *meRozliczono = nullptr;
    vyn::widgets::CalcEdit *mePozostalo = nullptr;
    QLabel *laRachunek = nullptr;
    QToolButton *imgAlert = nullptr;
    QToolButton *btRbnLst = nullptr;
    QToolButton *btKurs = nullptr;
    vyn::widgets::LayoutGroup *lcMainGroup3 = nullptr;
    vyn::widgets::LayoutItem *lciRozliczeniaLista = nullptr;
    vyn::widgets::LayoutItem *lciRachunkiLista = nullptr;
    vyn::widgets::LayoutItem *lciKwota = nullptr;
    vyn::widgets::LayoutGroup *lcgKursy = nullptr;
    vyn::widgets::LayoutGroup *lcgReszta = nullptr;

private:
    // Settlements of this operation exist.
    bool MaRozliczenia() const;

    TvynComboBoxId2 *m_rejestr = nullptr;
    TvynComboBoxId2 *m_raport = nullptr;
    TvynComboBoxId2 *m_typKursu = nullptr;
    TvynEditId2 *m_kontrahent = nullptr;
    TvynEditId2 *m_dokument = nullptr;
    QList<QLabel *> m_waluty;
    bool m_gotowy = false;
    // Cleared while the form itself checks the settlement box again.
    bool m_flagaStatusu = false;
};
