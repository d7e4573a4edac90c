// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTrmSzc (MI_TRMSZC): the terminal's stage detail, shown modally for the focused row of the
// production terminal (TERMINAL_PPR_ID of V_TRM_PRODUKTY, or TERMINAL_EPR_ID of V_TRM_EPR without
// login). Pages: the item's production progress, its raw materials, the notes and product
// description, the attachments; the serial-number label prints, the consumption correction, the
// machine assignment and "Wprowadź na magazyn". The page and rights table is in ufmTrmSzc.cpp.

#include "uvynFrame.h"

#include <map>
#include <memory>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TfmTrmSzc : public TvynFrame
{
    Q_OBJECT

public:
    using TAppMapa = std::map<QString, QString>;

    TfmTrmSzc(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTrmSzc(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTrmSzc() override;

    void AfterCreate() override;
    void OnShow() override {}
    void Refresh(int) override {}

    void PobierzRekordZTerminala();
    void UstawOpisy();
    void StanFormatki();
    int ZwrocIdAdminaLubPracownika() const;
    bool CzyUprawnienieKorektaZuzycja() const;
    bool CzyUprawnienieZamiennik() const;
    void ShowList(TvynFrame *ramka);
    void DrukujNsr(int szablon);

    // ---- the pages and actions ----
    void PrzebiegProdukcji();
    void btSurowceClick();
    void btUwagiClick();
    void btZalacznikiClick();
    void pmWydrukiPopup();
    void btKorektaClick();
    void btGoraDolClick(int krok);
    void btPrzypiszMaszyneClick();
    void btWprowadzNaMagazynClick();

    // The shown list frame (progress, materials or attachments); null before one is shown.
    TvynFrame *Lista() const { return m_lista.get(); }
    QWidget *Element(const QString &nazwa) const;

    TAppMapa Rekord;
    bool TrybBezLogowania = false;
    QString Zakladka;

    QLineEdit *edZpr = nullptr;
    QLineEdit *edNumerSeryjny = nullptr;
    QLineEdit *edProdukt = nullptr;
    QPlainTextEdit *meUwagi = nullptr;
    QPlainTextEdit *meOpis = nullptr;
    QMenu *pmWydruki = nullptr;

private:
    void zbuduj();
    bool prawo(const char *kod) const;
    QString pole(const char *kolumna) const;
    // The page's list of the frame identifier n over m_parametryListy, shown in the list area.
    void otworzListe(int n, int logika, int sql);
    std::map<QString, QWidget *> m_elementy;
    std::unique_ptr<TvynFrame> m_lista;
    QWidget *m_siatka = nullptr;
    TAppMapa m_parametryListy;
};
