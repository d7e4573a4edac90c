// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMain (global frMain): the main window, made in two steps. Its constructor only builds the
// widgets; Utworz runs the creation chain (dictionary, registration, login, help links, screen
// height) and reports whether the program may go on. On its first show it creates the frame
// controller "MAIN" over its tab widget cxPageControl1; closing it closes the tabs, then frees the
// logic objects.

#include <QMainWindow>

class QTabWidget;

class TfrMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrMain(QWidget *parent = nullptr);
    ~TfrMain() override;

    // False when the login or the workstation's registration did not succeed.
    bool Utworz();

    QTabWidget *cxPageControl1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pokazPrzyciskZamykania(int aktywna);
    void zamknijZakladki();

    bool m_pokazany = false;
    bool m_zamkniety = false;
};

extern TfrMain *frMain;
