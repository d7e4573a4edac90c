// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKalendarz (MI_KALENDARZ): a scheduler over one calendar kind (parameter TYP): service orders
// of a variant (optionally of one machine and its related ones), production orders (a double click
// on a day picks it for the document form: ZPR_WYBOR_DATA), work-time registrations (timed) or
// work-calendar days. It loads the kind's query on creation and on every refresh; a frame without
// a kind says so. With _@TRANSACTION "1" it reads through the back-end the MI_KND view is on at
// construction (the employee form's transaction).
//
// The work-calendar kind (ufmKalendarzSzablony.cpp) edits one template's days: without FK_PRC the
// template panel chooses the template and saves, copies or lists templates, and the legend shows
// the template's colours; with FK_PRC the frame shows the employee's template and leave, and the
// first change asks once whether the shared template may change.

#include "uvynFrame.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class ButtonEdit;
class ComboBoxEdit;
class Scheduler;
class SchedulerDbStorage;
struct SchedulerEventRef;
struct SchedulerHit;
enum class SchedulerView;
}   // namespace vyn::widgets

class TfmKalendarz : public TvynFrame
{
    Q_OBJECT
public:
    static constexpr int iKOLORY = 9;

    TfmKalendarz(int logIndeks, int sqlIndeks, const std::map<QString, QString> *params, QWidget *owner);
    TfmKalendarz(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKalendarz() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void Refresh(int) override;

    // Reloads the kind's query; a non-empty text replaces the query first.
    void Odswiez(const QString &sql = QString());
    void ZmienWidok(int pozycja);
    // The query text of the last load (empty before one).
    QString Zapytanie() const { return m_tekst; }
    bool Ostrzezenie() const { return m_ostrzezenie; }
    int Szablon() const;
    // The legend of the chosen template from a colour list (numbers as text, in their order): the
    // first nine each in its box, with the label of the template's first day in that colour; a
    // colour without such a day keeps its box without a label; the other pairs hidden.
    void WypelnijLegende(const QStringList &kolory);

    // Buttons and handlers.
    void sbDodajClick();
    void EdytujZdarzenie();
    void Usun();
    void sbWyczyscClick();
    void sbPomocClick();
    void btZaznaczClick();
    void cxButton1Click();
    void btKopiujDoInnegoSzablonuClick();
    void btSzablonLstClick();
    void edFk_MszPropertiesButtonClick(int przycisk);
    void PokazDzien();
    void DodajZdarzenie(bool calodzienne);
    void dwuklik(const vyn::widgets::SchedulerHit &hit);

    QLabel *stxTytul = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbEdytuj = nullptr;
    QToolButton *sbUsun = nullptr;
    QToolButton *sbRefresh = nullptr;
    QToolButton *sbWyczysc = nullptr;
    QToolButton *sbPomoc = nullptr;
    QComboBox *cbWidok = nullptr;
    vyn::widgets::ButtonEdit *edFk_Msz = nullptr;
    QCheckBox *cbUrzadzeniaPowiazane = nullptr;
    QWidget *paPrc = nullptr;
    vyn::widgets::ComboBoxEdit *cbSzablony = nullptr;
    QToolButton *cxButton1 = nullptr;
    QToolButton *btSzablonLst = nullptr;
    QToolButton *btZaznacz = nullptr;
    QToolButton *btKopiujDoInnegoSzablonu = nullptr;
    QWidget *paLegenda = nullptr;
    std::array<QLabel *, iKOLORY> ccbKolor{};
    std::array<QLabel *, iKOLORY> laKolor{};
    vyn::widgets::Scheduler *schMain = nullptr;
    QMenu *pmKln = nullptr;
    QMenu *pmDayView = nullptr;

private:
    void zbuduj();
    void zbudujPrzyciski();
    void zbudujFiltry();
    void zbudujSzablony();
    void widokZmieniony(vyn::widgets::SchedulerView widok);
    void czytaj();
    QString pomoc() const;
    bool tryb(const char *typ) const;
    bool trybPracownika() const;

    // The work-calendar kind (ufmKalendarzSzablony.cpp).
    void PokazLegende();
    void UstawLegende(int pozycja, int kolor);
    void szablonPracownika();
    void wypelnijSzablony(int id);
    bool ostrzez();
    bool wybranySzablon(int id);
    void dodajDni();
    void edytujDzien(int id);
    int idZdarzenia() const;
    QDate doDnia() const;

    QString m_typ;
    QString m_wariant;
    QString m_pracownik;
    QString m_tekst;
    QString m_szablonPracownika;
    bool m_gotowy = false;
    bool m_ostrzezenie = false;
    std::unique_ptr<TvynEditId2> m_maszyna;
    std::unique_ptr<TvynComboBoxId2> m_szablony;
    // With _@TRANSACTION "1": the employee form's transaction (a copy shares it).
    bool m_obca = false;
    std::unique_ptr<vyn::fb::FbTransaction> m_transakcja;
    // The read-only transaction of a load of committed rows.
    std::unique_ptr<vyn::fb::FbTransaction> m_wlasna;
    std::unique_ptr<vyn::fb::FbQuery> m_zapytanie;
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    vyn::widgets::SchedulerDbStorage *m_tabela = nullptr;
};
