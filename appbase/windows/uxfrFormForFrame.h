// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrFormForFrame: the modal window that shows the registered frame of an identifier outside the
// main window's tabs (TAppInterface::ShowFormForFrame). It registers a tabbed frame controller over
// its own tabs under MAIN_FROM_FRAME (action CREATE_CXPC_FRAME_CONTROLLER) and lets FRAME_REGISTER
// open the frame creator "MI_<n>_FRAME_CREATE" in it.
//
//     TAppMapa params{{"_@SIZE", "M"}};
//     int wynik = AppIF->ShowFormForFrame(QStringLiteral("MI_KALENDARZ"), &params, this);
//     // 1 closed by "Zamknij", "Wstecz do menu" or Esc; 2 closed from the title bar
//
// Keys of the caller's map (kept by pointer; it must outlive the window): _@SIZE "M", "S", "XS" or
// empty (80 % of the main window), _@POSITION "LT" or empty (centred), _@WIDTH, _@HEIGHT,
// _@LEFT_OFFSET and _@TOP_OFFSET (removed after reading), _@STAY_ON_TOP_FORM, TYP, and the terminal
// keys TERMINAL_PPR_ID, TERMINAL_EPR_ID, TERMINAL_ADMIN. The window adds _@TL_FILTER_OPEN = "1".
//
// A window opened while another has MAIN_FROM_FRAME registered takes the name over and gives it back
// when it closes. The controller made over the window's tabs belongs to the window and goes with it.

#include "pkgAppBase_export.h"

#include <QDialog>
#include <QRect>
#include <QString>
#include <map>

class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TvynFrameController;

// The size and place a window hosting a frame takes from its opener's keys: _@SIZE "M", "S", "XS"
// (another text keeps the window's size; empty: 80 % of the main window), _@POSITION "LT" (20
// pixels into the main window's corner; another text keeps the place; empty: centred), then the
// shift by _@LEFT_OFFSET and _@TOP_OFFSET, which are removed from the map. The two windows that
// use it differ where their rules say.
struct PKGAPPBASE_EXPORT TUlozenieOkna
{
    QSize rozmiarM;                     // the size "M" gives
    bool wymiaryZMapy = false;          // _@WIDTH and _@HEIGHT, when positive, replace the size
    bool srodekOdRoguOkna = true;       // centred: the main window's corner added (else from 0, 0)
    bool srodekEkranuBezOkna = false;   // centred on the screen when there is no main window

    // The geometry for a window now at `biezacy`; glowne may be null.
    QRect Uloz(std::map<QString, QString> *mapa, const QWidget *glowne, const QRect &biezacy) const;
};

class PKGAPPBASE_EXPORT TxfrFormForFrame : public QDialog
{
    Q_OBJECT

public:
    using TMapa = std::map<QString, QString>;

    static constexpr int kZamknij = 1;
    static constexpr int kAnuluj = 2;

    // Builds the window and opens the frame; does not show it. A null map counts as an empty one.
    TxfrFormForFrame(const QString &nazwa, TMapa *mapa, QWidget *owner);
    ~TxfrFormForFrame() override;

    // Shows the window modally and destroys it; 1 or 2 as above, -1 when it could not be built.
    static int Pokaz(const QString &nazwa, TMapa *mapa, QWidget *owner);

    // The main window the sizes and positions refer to: the program's main window, else the owner's.
    static QWidget *OknoGlowne(QWidget *owner);

    void btZamknijClick();
    void btWsteczClick();
    // Asks for the window to be freed on close when it stays on top.
    void FormClose();

    void done(int wynik) override;
    void reject() override;

    QWidget *paMain = nullptr;
    QTabWidget *cxPageControl1 = nullptr;
    QToolButton *btWstecz = nullptr;
    QWidget *paButtons = nullptr;
    QPushButton *btZamknij = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void zbuduj();
    void ustawRozmiarIPolozenie(QWidget *glowne);
    void otworzRamke(const QString &nazwa, QWidget *glowne);

    TMapa m_wlasna;   // stands in for a null map
    TMapa *m_mapa;
    TvynFrameController *m_poprzedni = nullptr;   // MAIN_FROM_FRAME before this window
    TvynFrameController *m_wlasny = nullptr;      // registered over cxPageControl1
};
