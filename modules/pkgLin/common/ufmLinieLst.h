// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLinieLst: what the lists of a document's lines share. The frame is opened for one document
// ("_@FK_VALUE"); above the grid a panel with the document's description and below it the search:
// a mode button (caption and colour of the mode, F6 or a click moving to the next mode) and a code
// field, whose Up and Down keys move to the grid. The footer and every group footer show the count
// of lines and the sums of the three value columns. Removed lines (ILOSC 0) stay hidden.

#include "uxfmListaZalezna.h"

#include <QColor>
#include <span>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vyn::widgets {
class GridTableView;
}

namespace lin {
// The footer and group footers of a lines' grid: the count of `kod` ("# ##0 pozycji") and the sums
// of the value columns ("# ##0.00"), shown.
void sumyLinii(vyn::widgets::GridTableView *tv, const char *kod, std::initializer_list<const char *> wartosci);
}   // namespace lin

class TfmLinieLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    struct TTryb
    {
        const char *podpis;   // the line break as "\r\n"
        QColor kolor;
    };

    TfmLinieLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, std::span<const TTryb> tryby);
    TfmLinieLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, std::span<const TTryb> tryby);
    ~TfmLinieLst() override;

    void OnShow() override;
    // "Czy na pewno anulować wszystkie zmiany?": true for Yes.
    bool Anuluj() override;

    // Only while the search is shown: the mode (one above the last wraps to 1) with its caption
    // and colour, the focus to the code field (else the grid); without a mode the next one.
    void ZmienTrybWyszukiwania(int tryb);
    void ZmienTrybWyszukiwania();
    int TrybWyszukiwania() const { return m_tryb; }
    void btTrybWyszukiwaniaClick();
    void miZmien_Tryb_WyszukiwaniaClick();

    QWidget *paNaglowek = nullptr;
    QPushButton *btTrybWyszukiwania = nullptr;
    QLineEdit *edKod = nullptr;
    QAction *miZmien_Tryb_Wyszukiwania = nullptr;
    QLabel *laDkm_Grupa = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The footer and group footers: the count of `kod` and the sums of the three value columns.
    void UstawSumy(const char *kod, std::initializer_list<const char *> wartosci);
    // The start mode: the frame parameter "TRYB_WYSZUKIWANIA" (default 1).
    void UstawTrybPoczatkowy(int tryb) { m_tryb = tryby(tryb); }
    // A label of the header panel; bold for a value.
    QLabel *Etykieta(const char *nazwa, const char *podpis = "", bool wartosc = false);
    QBoxLayout *UkladNaglowka() const;
    bool KodDostepny() const;
    void FokusKodu();
    // "Odwołanie do niestniejącej komendy " + command + "." as an error; 0.
    int NieznanaKomenda(const QString &komenda);
    // The caption of the current mode with its line break as a space.
    QString PodpisTrybu() const;
    bool Pytanie(const char *tekst) const;

private:
    void zbuduj();
    int tryby(int tryb) const;

    std::span<const TTryb> m_tryby;
    int m_tryb = 1;
};
