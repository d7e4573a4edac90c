// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmObrazek: a ready picture field for forms: the picture beside a narrow bar of buttons to load
// it from a file, remove it, print it (a hook for derived frames), centre it, stretch it and show
// it enlarged. The path of the shown picture changes only when a picture loaded.

#include "pkgXViews_export.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

class PKGXVIEWS_EXPORT TxfmObrazek : public QWidget
{
    Q_OBJECT

public:
    explicit TxfmObrazek(QWidget *owner = nullptr);
    ~TxfmObrazek() override;

    // Asks for a picture file and loads it; a file that does not load changes nothing (debug log).
    virtual void WskazObrazek();
    // Loads the picture of an existing file; a missing file or one that does not load changes nothing.
    virtual void WczytajObrazek(const QString &sciezka);
    virtual void UsunObrazek();
    virtual QString SciezkaObrazka();
    // Nothing here: a hook for derived frames.
    virtual void DrukujObrazek();
    // Hands the picture to the free form FFI_PKZOBR ("SAFE_IDX", "_@TITLE"); while no module registers
    // that form, shows it in a window of the frame's own.
    virtual void PokazObrazekWOknie();

    void WysrodkujObrazek();
    void RozciagnijObrazek();

    const QImage &Obrazek() const { return m_obraz; }
    bool Wysrodkowany() const;
    bool Rozciagniety() const;


    QLabel *imMain = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbUsun = nullptr;
    QToolButton *sbRozciagnij = nullptr;
    QToolButton *sbDrukuj = nullptr;
    QToolButton *sbWysrodkuj = nullptr;
    QToolButton *sbPowieksz = nullptr;

private:
    bool wczytaj(const QString &sciezka, QString *blad);
    void pokaz();

    QImage m_obraz;
    QString m_sciezka;   // the file name of the picture dialog
    bool m_wysrodkowany = false;
    bool m_rozciagniety = false;
};
