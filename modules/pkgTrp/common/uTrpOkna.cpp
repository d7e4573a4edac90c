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

#include <QLabel>

namespace w = vyn::widgets;

namespace trp {

void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, std::initializer_list<TSumaListy> sumy, std::shared_ptr<w::EditItem> wlasny)
{
    lista.setObjectName(QLatin1String(obiekt));
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    if (!wlasny) {
        w::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    } else {
        w::EditRepository repozytorium;
        const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
        for (int i = 0; i < wspolne.count(); ++i)
            repozytorium.add(wspolne.at(i));
        repozytorium.add(std::move(wlasny));
        w::applyRepository(*lista.tvMain, repozytorium);
    }
    StopkaListy(*lista.tvMain, licznik, sumy);
}

std::shared_ptr<w::EditItem> Statusy(const char *nazwa, std::initializer_list<w::EditChoice> stany)
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(nazwa), w::EditKind::ImageComboBox);
    e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
    e->changeProperties([stany](w::EditProperties &p) {
        p.readOnly = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        p.choices = stany;
    });
    return e;
}

void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul)
{
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

QLabel *ZJednostka(w::LayoutGroup *grupa, const char *nazwa, const char *podpis, QWidget *kontrolka,
                   const char *jednostka)
{
    auto *rzad = new w::LayoutGroup(QStringLiteral("lcg") + QLatin1String(nazwa), w::LayoutGroup::Horizontal);
    vyn::views::Pozycja(rzad, QLatin1String(nazwa), QString::fromUtf8(podpis), kontrolka);
    auto *etykieta = new QLabel(QString::fromUtf8(jednostka));
    etykieta->setObjectName(QStringLiteral("la") + QLatin1String(nazwa) + QStringLiteral("Jm"));
    vyn::views::Pozycja(rzad, QLatin1String(nazwa) + QStringLiteral("Jm"), QString(), etykieta)
        ->setCaptionVisible(false);
    grupa->addItem(rzad);
    return etykieta;
}

int Liczba(const QString &tekst)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}   // namespace trp
