// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynZakladki.h"

#include "FbQuery.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>
#include <set>
#include <utility>

// Ties dependent lists to the tabs of a page control or the items of a layout group, so that
// changing tabs closes one list's query and requeries another. With a page control, its change
// signal leads through zmiana to Zamknij for the page left and to PoZmianie for the page entered,
// where Lista may first make a list registered on demand. Slots are addressed by tab index, layout
// lists by item name, and zrobiona picks between the two.
TvynZakladki::TvynZakladki(QTabWidget *pageControl) : PageControl(pageControl)
{
    if (!pageControl)
        return;
    m_poprzednia = pageControl->currentIndex();
    m_zmiana =
        QObject::connect(pageControl, &QTabWidget::currentChanged, pageControl, [this](int nowa) { zmiana(nowa); });
}

// No signal is connected for a layout group, so a change of its tab closes and requeries lists
// only through calls of PrzedZmiana and PoZmianie.
TvynZakladki::TvynZakladki(vyn::widgets::LayoutGroup *layoutGroup) : LayoutGroup(layoutGroup)
{}

TvynZakladki::~TvynZakladki()
{
    // Disconnected first, so that no tab change reaches zmiana while the lists are being deleted.
    QObject::disconnect(m_zmiana);
    std::set<TxfmListaZalezna *> usuniete;
    const auto usun = [&usuniete](QPointer<TxfmListaZalezna> &lista) {
        // A list that has already gone with its parent leaves a null QPointer and is skipped.
        if (lista && usuniete.insert(lista.data()).second)
            delete lista.data();
    };
    if (PageControl) {
        const int ile = std::min(PageControl->count(), iLICZBA_ZAKLADEK);
        for (int i = 0; i < ile; ++i)
            usun(Listy[std::size_t(i)]);
    }
    for (Pos = begin(); Pos != end(); ++Pos)
        usun(Pos->second);
    Clr();
}

// The page control reports a change after it: the "before" step closes the page remembered as
// active, then the new page's list is requeried.
void TvynZakladki::zmiana(int nowa)
{
    // Zamknij takes the index of the page left, because the page control already reports the new
    // one as current.
    if (m_poprzednia != nowa)
        Zamknij(m_poprzednia);
    m_poprzednia = nowa;
    PoZmianie(PageControl);
}

void TvynZakladki::Rejestruj(vyn::rtl::DataSource *master, TxfmListaZalezna *lista, int indeks,
                             const QString &masterField)
{
    if (!PageControl || !lista || indeks < 0 || indeks >= iLICZBA_ZAKLADEK || indeks >= PageControl->count())
        return;
    Listy[std::size_t(indeks)] = lista;
    // The master link is complete before SetFk is called, so keep both assignments ahead of it.
    lista->MasterSource = master;
    lista->MasterField = masterField;
    lista->SetFk();
    lista->paTitle->hide();
}

void TvynZakladki::RejestrujNaZadanie(vyn::rtl::DataSource *master, std::function<TxfmListaZalezna *()> utworz,
                                      int indeks, const QString &masterField)
{
    if (!PageControl || !utworz || indeks < 0 || indeks >= iLICZBA_ZAKLADEK || indeks >= PageControl->count())
        return;
    m_naZadanie[std::size_t(indeks)] = {std::move(utworz), master, masterField};
}

void TvynZakladki::RejestrujRamke(vyn::rtl::DataSource *master, int n, int logika, int sql,
                                  const std::map<QString, QString> &parametry, QWidget *strona, int indeks,
                                  const QString &masterField)
{
    // The page may be gone by the time the list is asked for; the guarded pointer then reads null
    // and no list is made.
    QPointer<QWidget> s(strona);
    RejestrujNaZadanie(
        master,
        [n, logika, sql, parametry, s]() -> TxfmListaZalezna * {
            if (!AppIF || !s)
                return nullptr;
            // The opener takes a pointer to a map it may change, so it gets a fresh copy and the
            // captured parameters stay as registered.
            std::map<QString, QString> p = parametry;
            return qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, logika, sql, &p, s));
        },
        indeks, masterField);
}

void TvynZakladki::Rejestruj(TxfmListaZalezna *lista, vyn::widgets::LayoutItem *element)
{
    if (!lista || !element)
        return;
    Ins(element->objectName(), lista);
    lista->setParent(nullptr);
    lista->resize(lista->width(), 100);
    element->setCaptionVisible(false);
    element->setFillsVertically(true);
    element->setControl(lista);
    lista->MasterField.clear();
    lista->paTitle->hide();
}

int TvynZakladki::aktywna() const
{
    // With no page control and no group the result is -1, which Lista and zrobiona answer with
    // null, so refreshing or closing does nothing.
    if (PageControl)
        return PageControl->currentIndex();
    return LayoutGroup ? LayoutGroup->itemIndex() : -1;
}

void TvynZakladki::Odswiez(int indeks)
{
    // Lista makes an on-demand list here if needed, so the first showing of a tab both builds and
    // requeries it.
    if (TxfmListaZalezna *lista = Lista(indeks))
        lista->Refresh(-1);
}

void TvynZakladki::Odswiez()
{
    Odswiez(aktywna());
}

void TvynZakladki::Zamknij(int indeks)
{
    // Uses zrobiona and not Lista: closing a tab that was never shown must not build its list.
    if (TxfmListaZalezna *lista = zrobiona(indeks))
        lista->iqMain->close();
}

void TvynZakladki::Zamknij()
{
    Zamknij(aktywna());
}

void TvynZakladki::PrzedZmiana(QObject *, QWidget *, bool &pozwol)
{
    Zamknij();
    pozwol = true;
}

void TvynZakladki::PoZmianie(QObject *)
{
    Odswiez();
}

void TvynZakladki::UstawPierwszaZakladke()
{
    if (!PageControl)
        return;
    // With pages 0 and 1 hidden and page 2 visible, page 2 becomes current; with none visible the
    // current page stays.
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->isTabVisible(i)) {
            PageControl->setCurrentIndex(i);
            return;
        }
}

TxfmListaZalezna *TvynZakladki::zrobiona(int indeks) const
{
    if (indeks < 0 || indeks >= iLICZBA_ZAKLADEK)
        return nullptr;
    // The slots serve the page control; the names in the map are searched only when a layout group
    // is all there is.
    if (PageControl || !LayoutGroup)
        return Listy[std::size_t(indeks)].data();
    return naPozycji(indeks);
}

// The layout-group variant: the list on the group's item at that position (a tab of a tabbed
// group), registered on that item itself or on a layout item inside it; the first such list.
TxfmListaZalezna *TvynZakladki::naPozycji(int indeks) const
{
    const QWidget *pozycja = LayoutGroup->item(indeks);
    if (!pozycja)
        return nullptr;
    for (const auto &[nazwa, lista] : *this) {
        if (!lista)
            continue;
        const QWidget *element =
            pozycja->objectName() == nazwa ? pozycja : pozycja->findChild<vyn::widgets::LayoutItem *>(nazwa);
        if (element)
            return lista.data();
    }
    return nullptr;
}

TxfmListaZalezna *TvynZakladki::Lista(int indeks)
{
    if (indeks < 0 || indeks >= iLICZBA_ZAKLADEK)
        return nullptr;
    TNaZadanie &naZadanie = m_naZadanie[std::size_t(indeks)];
    if (naZadanie.utworz && !Listy[std::size_t(indeks)]) {
        // Taken out first: a list that fails to be made is not tried again.
        const TNaZadanie n = std::exchange(naZadanie, TNaZadanie{});
        // The maker may return null, which Rejestruj ignores; the slot then stays empty and
        // zrobiona returns null.
        Rejestruj(n.master, n.utworz(), indeks, n.masterField);
    }
    return zrobiona(indeks);
}

TxfmListaZalezna *TvynZakladki::Lista(const vyn::widgets::LayoutItem *element)
{
    return element ? Val(element->objectName()).data() : nullptr;
}
