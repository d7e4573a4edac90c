// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrcEdc: the employee card (PRACOWNICY, MI_PRC), opened by LogPrc inside the employee's own
// transaction. A header (code, masked identifier with its show and generate buttons, inactive) and
// seven tabs: personal data, company data, settlements (not in the ZUNO variant), the work calendar
// with its template, leave, attachments and rights. About forty fields are bound by one table of
// the source. The leave days, the template and each right are written at once through the
// employee table record's current back-end, so the logic's commit or rollback decides them.

#include "uxfrEdycja.h"

#include <memory>

class QTabWidget;
class TvynComboBoxId2;
class TvynEditId2;
class TvynFrame;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class CalcEdit;
class ImageList;
class LayoutGroup;
class TextEdit;
class TreeList;
class TreeListNode;
}   // namespace vyn::widgets

class TfrPrcEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrcEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // A new identifier from the employee logic into "Id" (empty when it answers none).
    void GenerujIdPracownika();
    void btIdClick();
    void btGenerujClick();
    void edBankPropertiesButtonClick(int przycisk);

    // Leave: the totals recomputed and both fields written at once; the guard on leaving a field.
    void ObliczDniWolne();
    void ceUrlopEnter();
    void ceUrlopExit();
    void ceUrlopZaleglyEnter();
    void ceUrlopZaleglyExit();

    // The template chooser: 0 chooses from the template list, 1 clears.
    void cxButtonEdit1PropertiesButtonClick(int przycisk);
    // The template procedure (not for the null marker), FK_PRC_KPS at once, the calendar refreshed.
    void UstawSzablonPracownikowi(const QString &szablon);

    // The state of a right's node: 0 cleared, 1 checked, 2 partly checked.
    int CalcIndex(const vyn::widgets::TreeListNode *wezel) const;
    // A click on the state picture of the node switches its right through the employee logic.
    void dbtlUprawnieniaClick(vyn::widgets::TreeListNode *wezel);

    // Parts the tests reach.
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;
    QTabWidget *pcKalendarz = nullptr;
    vyn::widgets::TreeList *dbtlUprawnienia = nullptr;
    TvynComboBoxId2 *Grupa = nullptr;
    TvynEditId2 *Szablon = nullptr;
    TvynEditId2 *Bank = nullptr;
    TvynFrame *Kalendarz = nullptr;
    vyn::fb::FbQuery *Uprawnienia() const { return iqUprawnienia.get(); }

protected:
    bool eventFilter(QObject *obiekt, QEvent *event) override;

private:
    void zbudujNaglowek();
    void zbudujZakladki();
    QWidget *zbudujUrlopy();
    QWidget *zbudujKalendarz();
    QWidget *zbudujUprawnienia();
    void utworzKalendarz();
    void zapiszPola(const TMapa &pola) const;
    void odswiezStany();
    void otworzUprawnienia();
    void wejscie(vyn::widgets::CalcEdit *pole, QString &zapamietany);
    void wyjscie(vyn::widgets::CalcEdit *pole, QString &zapamietany);
    vyn::widgets::CalcEdit *liczba(const char *nazwa) const;

    vyn::widgets::TextEdit *edNumer_Seryjny = nullptr;
    std::unique_ptr<vyn::fb::FbQuery> iqUprawnienia;
    std::unique_ptr<vyn::rtl::DataSource> dsUprawnienia;
    std::unique_ptr<vyn::widgets::ImageList> ilUztUpr;
    QString m_urlop, m_urlopZalegly;
    bool m_kontroler = false;
};
