// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDokumentyEdc: the base of the edit forms of numbered document headers. It holds the document
// kind (a DOKUMENTY row) that drives the title, the numbering and the code, and the shared
// controls: issue date, series, number with its automatic-numbering switch, the code and the
// remarks. A derived form builds its own controls and calls the shared steps:
//     void PrzypiszKontrolki() override {
//         TvynDbControlLinks2 m;
//         PrzypiszKontrolkiWspolne(m);
//         m["FK_KNT"] = {...};
//         RejestrujKontrolki(&m);
//     }
//     void UstawKontrolki() override { UstawKontrolkiWspolne(); ... }
//     void WczytajWartosci(TMapa *w) override { TxfrEdycja::WczytajWartosci(w); WczytajWartosciWspolne(*w); }
// The number shown is a proposal: the document's save locks the kind's numbering
// (LogCommon::ZablokujNumeracje) and numbers in its own transaction.

#include "pkgXTarvo_export.h"
#include "uxfrEdycja.h"

class QToolButton;
class TvynTable;
namespace vyn::widgets {
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class PKGXTARVO_EXPORT TfrDokumentyEdc : public TxfrEdycja
{
    Q_OBJECT

public:
    // idx: the logic object's identifier; id: the edited header's key ("0" for a new one);
    // rodzajDomyslny: the kind of a new document whose parameters name none; tabela: the
    // identifier number of the header table.
    TfrDokumentyEdc(int idx, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, int rodzajDomyslny,
                    int tabela, QWidget *owner);
    ~TfrDokumentyEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    // The derived form's controls; it calls UstawKontrolkiWspolne. Empty here.
    virtual void UstawKontrolki();

    void UstawKontrolkiWspolne();
    void PrzypiszKontrolkiWspolne(TvynDbControlLinks2 &linki);
    void WczytajWartosciWspolne(TMapa &wartosci) const;
    void UstawNumer();
    int GenerujNumerDokumentu();
    void GenerujKodDokumentu();
    QString KodDokumentu(const QString &numer);
    void WczytajDefinicjeDokumentu();

    void sbAutonumerowanieClick();
    void dtData_WystawieniaExit();
    // Offers the series the headers use, once: when the series field is first used (reading them
    // at the opening read every header), its text kept.
    void WczytajSerie();
    void FormShow();

    // The issue date of the date editor (invalid when empty).
    QDateTime DataWystawienia() const;

    int RodzajDomyslny;
    TvynTable *Naglowki = nullptr;
    TMapa &Rodzaj = DaneRekordu;   // the document kind's row

    vyn::widgets::DateEdit *dtData_Wystawienia = nullptr;
    vyn::widgets::ComboBoxEdit *cbSeria = nullptr;
    vyn::widgets::CalcEdit *meNumer = nullptr;
    QToolButton *sbAutonumerowanie = nullptr;
    vyn::widgets::TextEdit *edNumer = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::LabelEdit *laFk_Dkm = nullptr;
    vyn::widgets::LabelEdit *laFk_Mgz = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void zbuduj();
    bool m_pokazany = false;
    bool m_serieWczytane = false;
};
