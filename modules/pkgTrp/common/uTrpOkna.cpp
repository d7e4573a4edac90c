// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTrpOkna.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uvynFormularz.h"
#include "uxfmListaBazowa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;

namespace trp {

// Builds the shared pieces of the plug-in's list windows and forms: grid columns with their
// editors and footer, toolbar buttons, picture lists of states, and captioned fields with a unit.
// Columns name their editors by text, so UstawListe adds the columns first and then applies the
// repository that holds the items of those names. StatusyProdukcji builds on Statusy, and
// ListaPlanowana on Przycisk.
void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, std::initializer_list<TSumaListy> sumy,
                std::initializer_list<std::shared_ptr<w::EditItem>> wlasne)
{
    lista.setObjectName(QLatin1String(obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    if (wlasne.size() == 0) {
        w::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    } else {
        // The list's own items join the shared ones in a temporary repository, so the shared one
        // stays unchanged and no other list sees them.
        w::EditRepository repozytorium;
        const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
        for (int i = 0; i < wspolne.count(); ++i)
            repozytorium.add(wspolne.at(i));
        for (const auto &wlasny : wlasne)
            repozytorium.add(wlasny);
        w::applyRepository(*lista.tvMain, repozytorium);
    }
    StopkaListy(*lista.tvMain, licznik, sumy);
}

QToolButton *Przycisk(TxfmListaBazowa &lista, const char *nazwa, const char *podpis, const char *podpowiedz)
{
    auto *b = new QToolButton(lista.paButtons);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(podpis));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setMinimumHeight(36);
    // The cast holds only while the toolbar's layout is a QHBoxLayout. Inserting at the index of
    // sbDrukuj pushes that button right, so buttons added by later calls stand after earlier ones.
    auto *przyciski = static_cast<QHBoxLayout *>(lista.paButtons->layout());
    przyciski->insertWidget(przyciski->indexOf(lista.sbDrukuj), b);
    return b;
}

std::shared_ptr<w::EditItem> Statusy(const char *nazwa, std::initializer_list<w::EditChoice> stany)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    // Copying an initializer_list does not copy its elements, so this lambda has to run while the
    // caller's braced list still exists.
    e->changeProperties([stany](w::EditProperties &p) {
        p.readOnly = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = stany;
    });
    return e;
}

void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul)
{
    // Only a missing key gets the default; a title given as empty text stays empty.
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

QLabel *ZJednostka(w::LayoutGroup *grupa, const char *nazwa, const char *podpis, QWidget *kontrolka,
                   const char *jednostka)
{
    // The names derive from nazwa: "Ilosc" gives the row lcgIlosc and the unit label laIloscJm.
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    vyn::views::Pozycja(rzad, QLatin1String(nazwa), QString::fromUtf8(podpis), kontrolka);
    auto *etykieta = new QLabel(QString::fromUtf8(jednostka));
    etykieta->setObjectName(QStringLiteral("la") + QLatin1String(nazwa) + QStringLiteral("Jm"));
    vyn::views::Pozycja(rzad, QLatin1String(nazwa) + QStringLiteral("Jm"), QString(), etykieta)
        ->setCaptionVisible(false);
    grupa->addItem(rzad);
    return etykieta;
}

std::shared_ptr<w::EditItem> StatusyProdukcji(const char *nazwa)
{
    return Statusy(nazwa,
                   {{0, QStringLiteral("Niezaplanowana"), -1},
                    {1, QStringLiteral("Zaplanowana"), 21},
                    {2, QStringLiteral("Rozpoczęta"), 33},
                    {3, QStringLiteral("Produkt gotowy"), 45},
                    {4, QStringLiteral("Zakończona"), 45}});
}

QToolButton *ListaPlanowana(TxfmListaBazowa &lista)
{
    // The toolbar button and the menu action are separate objects, so both are hidden; otherwise
    // the command would stay reachable through the other.
    lista.sbDodaj->hide();
    lista.miDodajRekord->setVisible(false);
    lista.sbKlonuj->hide();
    lista.miKlonujRekord->setVisible(false);
    return Przycisk(lista, "sbKartaProduktu", "Karta", "Karta produktu");
}

int Liczba(const QString &tekst)
{
    bool ok = false;
    // " 12 " gives 12; "", "1.5" and a number too large for int give 0, so a caller cannot tell
    // these from a real 0.
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}   // namespace trp
