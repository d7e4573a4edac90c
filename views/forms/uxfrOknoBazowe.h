// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrOknoBazowe: what the base edit form and the base dialog share. The window of both: a title
// panel (stxTytul, the help button btPomoc), a header image beside the header controls, the
// controls group, a button panel ("Zatwierdź", "Anuluj") and the hidden panel paMain, laid out in
// a layout control whose content decides the window's size. At its first showing the window grows
// to its content's size where that fits the screen (a size set in code never hides the buttons
// behind scroll bars) unless RosnieDoTresci was cleared. Cancel goes in two steps: while
// btAnuluj has not the focus, Escape or reject() only moves the focus to it. The close box closes
// at once. The help key is the component name: the class name without the leading "T".
//
// The shared helpers serve the other form bases too (free form, dependent list).

#include "pkgXViews_export.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <map>

class QLabel;
class QPushButton;

namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

// Component names of the window's layout groups and items, which differ between the form kinds.
struct TxfrNazwyUkladu
{
    const char *root;
    const char *tytul;
    const char *tytulElement;
    const char *glowna;
    const char *przyciski;
    const char *przyciskiElement;
    const char *naglowek;
    const char *naglowekObrazek;
    const char *obrazekElement;    // holds img
    const char *obrazek2Element;   // holds im2
    bool obrazek2Pierwszy;         // im2's item comes before img's
    const char *naglowekKontrolki;
    const char *kontrolki;
};

class PKGXVIEWS_EXPORT TxfrOknoBazowe : public QDialog
{
    Q_OBJECT
public:
    ~TxfrOknoBazowe() override;

    // ---- shared helpers ----
    // The class name without its leading "T": the component name and help key of a form.
    static QString NazwaKomponentu(const QObject *obiekt);
    // The help-page link of the component name ("SST_HELP_LINKS"); empty for a name without one.
    static QString LinkPomocy(const QString &nazwa);
    // Whether a help button is shown for the link: neither empty nor "0".
    static bool JestPomoc(const QString &link);
    // Runs "Sst_Pomoc" with "LINK" = link; the result is ignored.
    static void PokazPomoc(const QString &link);
    // The client height for a content height: cut to 80 % of "WYSOKOSC_EKRANU" (700 when
    // missing or no integer) when the content is taller than that.
    static int WysokoscDlaTresci(int tresc);
    // Component names that ZmienWlasciwosciGrupy of the free forms and of the auxiliary operation
    // leave as they are.
    static bool GrupaStala(const QString &nazwa);
    // Parts of the windows: a group of one captionless item holding the widget; the title
    // label " OPIS " (bold Tahoma of that size) on its panel; a bold 100 x 30 button.
    static vyn::widgets::LayoutGroup *GrupaZElementem(const char *grupa, const char *element, QWidget *widget);
    // Fills the window with the layout control (scrolling when cut) above the panel paMain,
    // which it returns.
    static QWidget *Osadz(QWidget *okno, vyn::widgets::LayoutGroup *tresc);
    static QLabel *EtykietaTytulu(QWidget *panel, int punkty);
    // The label's text from "_@TITLE" of the map, when that is not empty.
    static void UstawTytul(QLabel *etykieta, const std::map<QString, QString> *params);
    static QPushButton *Przycisk(const QString &nazwa, const QString &tekst, QWidget *rodzic);
    // In debug mode " K: " + the window's class name after the label's and the window's title.
    static void DopiszKlase(QWidget *okno, QLabel *tytul);
    // Runs an opener's work: its result, or -1 and an ERROR line when it throws.
    static int BezWyjatkow(const QString &kto, const std::function<int()> &praca);

    void CentrujTytul();
    // Captions of visible items right-aligned, first tab of tabbed groups active, recursively.
    void ZmienWlasciwosciGrupy(vyn::widgets::LayoutGroup *grupa);
    QString LinkPomocy() const;
    // The size the layout control's content asks for.
    QSize RozmiarTresci() const;
    static QSize RozmiarTresci(QWidget *tresc);

    void paTytulResize();
    void btPomocClick();

    // ---- components ----
    vyn::widgets::LayoutGroup *lcMain = nullptr;   // the root group
    QWidget *paTytul = nullptr;
    QLabel *stxTytul = nullptr;
    QPushButton *btPomoc = nullptr;
    QWidget *LMDPanelFill1 = nullptr;
    QPushButton *btZatwierdz = nullptr;
    QPushButton *btAnuluj = nullptr;
    QLabel *img = nullptr;
    QLabel *im2 = nullptr;
    QWidget *paMain = nullptr;

protected:
    TxfrOknoBazowe(const TxfrNazwyUkladu &nazwy, const QSize &rozmiar, QWidget *owner);

    // The two-step cancel; Anulowano then sets the result before the window closes.
    void reject() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *obiekt, QEvent *event) override;
    virtual void Anulowano() = 0;
    virtual void btZatwierdzClick() = 0;
    // Closes the window with the dialog code, bypassing the two-step cancel.
    void Zamknij(int kod);

    // The group of the component name made by the constructor.
    vyn::widgets::LayoutGroup *Grupa(const char *nazwa) const;
    // The layout pass of AfterCreate: ZmienWlasciwosciGrupy on the root, then paMain hidden.
    void PrzebudujUklad();
    // Help button visible by the link; in debug mode " K: " + class name after both titles.
    void UstawPomoc();
    void DopiszKlase();
    // The title label's text from "_@TITLE" of the map, when that is not empty.
    void UstawTytul(const std::map<QString, QString> *params);
    // Writes a map to the debug log under class name + suffix.
    void ZapiszMape(const QString &przyrostek, const std::map<QString, QString> *mapa) const;
    // Grows the window to the content's size, bounded by WysokoscDlaTresci and the screen.
    void DopasujDoTresci();

    // Cleared by a form that keeps its designed size.
    bool RosnieDoTresci = true;

private:
    void zbudujUklad(const TxfrNazwyUkladu &nazwy);

    bool m_zamyka = false;
    bool m_pokazany = false;
};
