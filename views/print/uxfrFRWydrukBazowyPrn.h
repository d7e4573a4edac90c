// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrFRWydrukBazowyPrn: the base of every report print form. It owns the report (frxReport1)
// with its preview (pvPodglad), the main query iqMain filled by rdMain from the view (or table)
// of the identifier, restricted to the record or records asked for, the company query iqFrm,
// the report variables and the templates stored in the database (WYDRUKI_GRUPY,
// WYDRUKI_SCHEMATY). Derived forms add their queries, datasets and design, then go through the
// two-step creation that the print opener makes (uxfrWydrukOtwieracz.h):
//     auto form = std::make_unique<TfrXPrn>(id, IDX("MI_X"), tytul, owner, &params, &zmienne);
//     form->AfterCreate();          // template choice, data, first preparation
//     if (!form->Anulowano) { form->BeforeShow(); form->exec(); }
// Both maps belong to the caller and must outlive the form; null gives the form maps of its own.

#include "pkgXViews_export.h"

#include <QDialog>
#include <QString>

#include <bitset>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;
class TvynRefreshData;
class TxfrDaneRaportu;

namespace vyn::fb {
class FbQuery;
}
namespace vyn::report {
class Report;
class ReportPreview;
}   // namespace vyn::report

using TAppMapa = std::map<QString, QString>;

class PKGXVIEWS_EXPORT TxfrFRWydrukBazowyPrn : public QDialog
{
    Q_OBJECT

public:
    // Positions of the designer's restriction set (the fourteen of the original designer).
    enum Ograniczenie {
        ogWstawianieObiektow = 0,
        ogUsuwanieStron = 1,
        ogNoweStrony = 2,
        ogOpcjeStrony = 3,
        ogNowyRaport = 4,
        ogOtworzRaport = 5,
        ogZapiszRaport = 6,
        ogPodgladRaportu = 7,
        ogZmienne = 8,
        ogOpcjeRaportu = 9,
        ogDaneRaportu = 10,
        ogOstatniePliki = 11,
        ogSkrypt = 12,
        ogDaneWewnetrzne = 13,
        ogLiczba = 14
    };
    using TOgraniczenia = std::bitset<ogLiczba>;

    TxfrFRWydrukBazowyPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                          TAppMapa *zmienne);
    ~TxfrFRWydrukBazowyPrn() override;

    // ---- Virtual operations, in this order; overrides call the base ----
    virtual void AfterCreate();
    virtual void BeforeShow();
    virtual void UstawBandy();
    virtual void BeforePreview();

    void RefreshPreview();
    void CentrujTytul();
    // Describes the template datasets for the template edit form and list (keeps existing keys).
    void SetParams(TAppMapa *cel) const;
    // The built-in layout from a plug-in's resource (the file its group's default template is stored
    // from); one that cannot be read or loaded is logged and leaves the layout as it was.
    void WczytajUkladWbudowany(const QString &zasob);
    void WczytajSchemat(int id);
    void ZapiszSchemat(bool zapiszJako);
    void BlokujPierwsza();
    void BlokujOstatnia();
    // Expands (tag 1) or collapses every drill-down group and shows the report again.
    // A print with a layout of its own may expand or collapse only some groups.
    virtual void ExpandCollapseAll(const QAction *sender);
    // The caller's value of a report variable; false when the map has none.
    bool GetAdditionalValue(const QString &nazwa, QVariant &wartosc) const;
    // The value of a report variable as the report asks for it; false when nothing answers.
    bool WartoscZmiennej(const QString &nazwa, QVariant &wartosc) const;

    // The template choice popup (a click on "Szablony"): built from the group's active
    // templates; none: a message, one: loaded at once, more: shown at the mouse position.
    void PokazSchematy();
    // "Edytuj szablon": the designer on the report, then marked as changed and shown again.
    void EdytujSzablon();
    // "Wyślij": the report as PDF attached to a new e-mail.
    void Wyslij();

    // The designer that "Edytuj szablon" opens, modal on the form's report; replaceable (the
    // default is the report engine's designer with the form's restrictions). Returns the
    // previous function.
    using TProjektant = std::function<void(vyn::report::Report &raport, TxfrFRWydrukBazowyPrn &form)>;
    static TProjektant UstawProjektanta(TProjektant projektant);

    // ---- Members ----
    int IdRekordu = 0;
    int Grupa = 1;
    int IdSchematu = 0;
    int WybranySchemat = 0;
    bool Anulowano = false;
    bool Wydrukowano = false;   // the report went to a printer, from the preview or without it
    bool Zmieniony = false;
    TAppMapa RekordGrupy;
    TAppMapa RekordSchematu;
    TAppMapa *Parametry = nullptr;
    TAppMapa *Zmienne = nullptr;
    TxfrDaneRaportu *DataSetMain = nullptr;
    TxfrDaneRaportu *DataSetDetail = nullptr;
    TxfrDaneRaportu *DataSetDetail2 = nullptr;
    // What the designer does not allow this user.
    TOgraniczenia Ograniczenia;

    // ---- Components ----
    vyn::report::Report *frxReport1 = nullptr;
    vyn::report::ReportPreview *pvPodglad = nullptr;
    QWidget *paTitle = nullptr;
    QLabel *stxTytul = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbPierwsza = nullptr;
    QToolButton *sbPoprzednia = nullptr;
    QToolButton *sbNastepna = nullptr;
    QToolButton *sbOstatnia = nullptr;
    QToolButton *sbRozmiar = nullptr;
    QToolButton *sbThumbnails = nullptr;
    QToolButton *sbOutline = nullptr;
    QToolButton *sbEksport = nullptr;
    QToolButton *sbDrukuj = nullptr;
    QToolButton *sbSchemat = nullptr;
    QToolButton *sbWyslij = nullptr;
    QToolButton *sbZamknij = nullptr;
    QMenu *puRozmiar = nullptr;
    QMenu *pmEksport = nullptr;
    QMenu *pmSchemat = nullptr;
    QMenu *apmSchematy = nullptr;
    QMenu *pmPreview = nullptr;
    QAction *miListaSzablonow = nullptr;
    QAction *miEdytujSzablon = nullptr;
    QAction *mniEdytujdefinicjszablonu1 = nullptr;
    QAction *miZapiszSzablon = nullptr;
    QAction *miZapiszSzablonJako = nullptr;
    vyn::fb::FbQuery *iqMain = nullptr;
    vyn::fb::FbQuery *iqFrm = nullptr;
    TxfrDaneRaportu *dsMain = nullptr;
    TxfrDaneRaportu *dsFrm = nullptr;
    TvynRefreshData *rdMain = nullptr;
    TvynRefreshData *rdDetail = nullptr;
    TvynRefreshData *rdDetail2 = nullptr;

protected:
    void reject() override;
    void showEvent(QShowEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void budujPrzyciski();
    void budujMenu();
    void ustawRdMain(int identyfikator);
    void czytajFirme();
    void ustawOgraniczenia();
    void krokSzablonow();
    TxfrDaneRaportu *komponentDanych(const QString &nazwa);
    void ustawPoleceniaSchematu();
    void pokazListeSzablonow();
    void edytujDefinicje();
    void eksportuj(int format);
    void zapytajOZapis();
    void sprobujWczytacSzablon(const QString &szablon);

    TAppMapa m_parametry;
    TAppMapa m_zmienne;
    int m_doWczytania = 0;
    bool m_brakKomponentuZgloszony = false;   // the binding told of a missing data set already
};
