// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLgw: the login window. The user types the login and the password and picks the database
// definition; everything comes in and goes out through the login parameter map, which the caller
// keeps ("LAST_OPENED", "CAPTION", "LOGIN", "HASLO", "_@CZEKAJ_MS" read; "LOGIN", "HASLO", "BAZA"
// written). The window checks nothing; after too many wrong attempts it counts down the wait the
// login names ("_@CZEKAJ_MS") and takes no attempt of that login until the count ends, while the
// window stays usable. TAppInterface::Logowanie shows one for each login attempt:
//     const int r = AppIF->Logowanie(definicje, &params, owner);   // 1 "Zatwierdź", 0 otherwise

#include "pkgAppBase_export.h"

#include <QDialog>
#include <QStringList>
#include <map>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TvynInterface;

class PKGAPPBASE_EXPORT TfrLgw : public QDialog
{
    Q_OBJECT

public:
    using TMapa = std::map<QString, QString>;

    // Fills the list with the definitions in their order and selects "LAST_OPENED" when it is one
    // of them, else the first; the list is enabled only with more than one definition.
    TfrLgw(TvynInterface *registry, const QStringList &bazy, TMapa *params, QWidget *owner = nullptr);
    ~TfrLgw() override;

    // 1 after "Zatwierdź", 0 otherwise.
    int Wynik() const { return m_wynik; }

    QFrame *paTytul = nullptr;
    QLabel *stxTytul = nullptr;
    QFrame *paMain = nullptr;
    QLabel *im2 = nullptr;
    QLabel *la7 = nullptr;
    QLineEdit *edLogin = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *edHaslo = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *cbBazy = nullptr;
    QFrame *LMDPanelFill1 = nullptr;
    QPushButton *btZatwierdz = nullptr;
    QPushButton *btAnuluj = nullptr;
    QLabel *laCzekaj = nullptr;
    // Ticks once a second while a wait is counted down.
    QTimer *tmOdliczanie = nullptr;

    // The seconds left of the wait; 0 when none.
    int PozostaloSekund() const { return m_sekundy; }

public Q_SLOTS:
    void btZatwierdzClick();
    void btAnulujClick();
    // Escape: as "Anuluj".
    void reject() override;
    // One second of the wait gone (the timer's tick).
    void Odlicz();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    QString parametr(const QString &klucz) const;
    void UstawOczekiwanie();
    // A wait is counted down for the login typed.
    bool Czeka() const;

    TvynInterface *m_if;
    TMapa *m_params;
    int m_wynik = 0;
    int m_sekundy = 0;
    QString m_czekajacy;   // the login the wait is for, case-folded
};
