// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrLista: the list window. It hosts one base list frame (RamkaAktywna) outside the main
// window's tabs, in one of three modes chosen by its constructor flags: browse ("Zamknij"), pick
// ("Wybierz", "Anuluj") or confirm ("Zatwierdź", an optional second confirm button, "Anuluj").
// Modules open it through the list-window opener of uvynOtwieracze.h:
//     AppIF->ListWindows.InsOvr(n, &OtworzListe<TfmMszLst, TxfrLista>);
// The result (JakiWynik): the picked id, 1 or 2 from the confirm buttons, 0 when closed without a
// choice. Add mode ("_@XFRLISTA_DODAJ") adds each pick to an open document and stays open; the
// feature drill-down ("WYDANIE" or "PRZYJECIE" = "1") shows a product's variants in the same window.
// The caller's map is read and written until ChangeParams gives the window its own copy.

#include "pkgXViews_export.h"

#include <QDialog>
#include <QString>
#include <map>

class QLabel;
class QPushButton;
class QToolButton;
class TxfmListaBazowa;

using TAppMapa = std::map<QString, QString>;

class PKGXVIEWS_EXPORT TxfrLista : public QDialog
{
    Q_OBJECT

public:
    // params may be null (an empty map of the window's own).
    TxfrLista(bool select, bool confirm, TAppMapa *params, QWidget *owner);
    ~TxfrLista() override;

    void ChangeParams();
    int JakiWynik() const { return Wynik; }
    // Replaces the hosted list by the list frame of identifier n; -2 for the logic or SQL number
    // stands for n.
    void ZmienRamkeAktywna(int n, int logIndeks, int sqlIndeks, TAppMapa *params);
    // Runs the hosted list's BeforeDestroy and releases it.
    void UsunRamkeAktywna();
    void Wybierz();
    void Zamknij(int wynik);
    void Zatwierdz(int wynik);
    // The feature drill-down: forward into the current product's variants, or pick it.
    void WyborCechy();
    bool Dalej();
    bool Cofnij();

    void btAnulujClick();
    // Escape: "Zamknij" when browsing, else the two-step cancel of btAnulujClick.
    void reject() override;
    void sbStanyClick();
    void sbProduktyClick();

    // ---- components ----
    QWidget *paButtons = nullptr;
    QLabel *laTest = nullptr;
    QPushButton *btZamknij = nullptr;
    QPushButton *btWybierz = nullptr;
    QPushButton *btAnuluj = nullptr;
    QPushButton *btZatwierdz = nullptr;
    QPushButton *btSecond = nullptr;
    QPushButton *btCofnij = nullptr;
    QWidget *paSelect = nullptr;
    QToolButton *sbStany = nullptr;
    QToolButton *sbProdukty = nullptr;

    // ---- state ----
    bool SelectMode = false;
    bool ConfirmMode = false;
    int Wynik = 0;
    bool AutoInserted = false;
    TAppMapa *Params = nullptr;
    int Poziom = -1;
    int IdPrdBazowy = 0;
    TAppMapa OwnParams;
    TxfmListaBazowa *RamkaAktywna = nullptr;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void zbuduj();
    void ustawRozmiarIPolozenie();
    void FormShow();
    void FormActivate();
    void ustawPrzyciski();
    void rozmiescPrzyciski();
    // The hosted list between the stock panel and the buttons.
    void ulozRamke();
    void dodajDoDokumentu(int numer);
    void pokazListeStanow();
    QString parametr(const char *klucz, const QString &domyslna = QString()) const;
    // A caption measured with laTest: its width + 44.
    int szerokoscNapisu(const QString &tekst) const;

    TAppMapa m_pusta;   // stands in for a null map
    int m_lewySecond = 10;
};
