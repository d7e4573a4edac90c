// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynZakladki: the tab set of dependent lists of a master window. Over a page control it keeps
// one list per tab (25 slots by tab index) and only the visible tab's list open: leaving a tab
// closes its list's query, entering one requeries its list, which then follows the master's
// current record. A tab's list may be registered by how to make it: it is made the first time
// it is asked for (its tab shown, Lista), so a window opens without building every tab's list.
// Over a layout group it keeps the lists of named layout items (bound by their fixed values); there
// a tab index is the position of the group's item (its tab, when the group is tabbed) on which or
// inside which the list stands, and the active tab is the tabbed group's current one.
// The tab set owns its lists and deletes each once when it goes, so the owner destroys it before
// the page control:
//
//     Zakladki = std::make_unique<TvynZakladki>(pcDetale);
//     Zakladki->Rejestruj(dsMain.get(), lista, LogCommon::GetTabIndex(pcDetale, tsCzesci), "ID");
//     Zakladki->UstawPierwszaZakladke();
//     Zakladki->RejestrujRamke(dsMain.get(), n, n, n, parametry, tsCzesci, indeks, "ID");   // made on demand

#include "pkgXViews_export.h"
#include "uvynMap.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <map>

class QObject;
class QTabWidget;
class QWidget;
class TxfmListaZalezna;

namespace vyn::rtl {
class DataSource;
}   // namespace vyn::rtl

namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

class PKGXVIEWS_EXPORT TvynZakladki : public TvynMap<QPointer<TxfmListaZalezna>>
{
public:
    static constexpr int iLICZBA_ZAKLADEK = 25;

    explicit TvynZakladki(QTabWidget *pageControl);
    explicit TvynZakladki(vyn::widgets::LayoutGroup *layoutGroup);
    ~TvynZakladki();
    TvynZakladki(const TvynZakladki &) = delete;
    TvynZakladki &operator=(const TvynZakladki &) = delete;

    // A list on a tab (index among all pages, hidden ones included): ignored outside 0..24 and
    // the page count; it gets the master link and loses its title panel.
    void Rejestruj(vyn::rtl::DataSource *master, TxfmListaZalezna *lista, int indeks, const QString &masterField);
    // A list made by `utworz` the first time the tab's list is asked for, then registered as above.
    void RejestrujNaZadanie(vyn::rtl::DataSource *master, std::function<TxfmListaZalezna *()> utworz, int indeks,
                            const QString &masterField);
    // On demand as above: the list frame n of the application (logic and SQL indexes, a copy of the
    // parameters) on the page `strona`.
    void RejestrujRamke(vyn::rtl::DataSource *master, int n, int logika, int sql,
                        const std::map<QString, QString> &parametry, QWidget *strona, int indeks,
                        const QString &masterField);
    // A list as the control of a layout item; a name registered already keeps its first list.
    void Rejestruj(TxfmListaZalezna *lista, vyn::widgets::LayoutItem *element);

    void Odswiez(int indeks);
    void Odswiez();
    void Zamknij(int indeks);
    void Zamknij();
    // Before the active tab changes: closes the list of the tab still active; always allowed.
    void PrzedZmiana(QObject *sender, QWidget *nowa, bool &pozwol);
    // After it changed: requeries the list of the new active tab.
    void PoZmianie(QObject *sender);
    void UstawPierwszaZakladke();

    // The tab's list, made now when it was registered on demand; null when none.
    TxfmListaZalezna *Lista(int indeks);
    TxfmListaZalezna *Lista(const vyn::widgets::LayoutItem *element);

    QPointer<QTabWidget> PageControl;
    QPointer<vyn::widgets::LayoutGroup> LayoutGroup;
    std::array<QPointer<TxfmListaZalezna>, iLICZBA_ZAKLADEK> Listy{};

private:
    struct TNaZadanie
    {
        std::function<TxfmListaZalezna *()> utworz;
        vyn::rtl::DataSource *master = nullptr;
        QString masterField;
    };

    int aktywna() const;
    // The tab's list if made already (never makes it).
    TxfmListaZalezna *zrobiona(int indeks) const;
    TxfmListaZalezna *naPozycji(int indeks) const;
    void zmiana(int nowa);

    int m_poprzednia = -1;   // the page active before a change (the page control reports after it)
    QMetaObject::Connection m_zmiana;
    std::array<TNaZadanie, iLICZBA_ZAKLADEK> m_naZadanie{};
};
