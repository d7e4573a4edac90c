// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRzwPanelPartii.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

#include <QBoxLayout>
#include <QEvent>
#include <QSplitter>

#include <algorithm>

namespace {

void polowy(QSplitter *splitter, int szerokosc)
{
    const int polowa = std::max(szerokosc / 2, 1);
    splitter->setSizes({polowa, polowa});
}

// Divides the splitter in halves when it is first shown, then goes.
class PolowyPrzyPokazaniu : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Show) {
            auto *splitter = static_cast<QSplitter *>(obiekt);
            polowy(splitter, splitter->width());
            deleteLater();
        }
        return false;
    }
};

}   // namespace

TRzwPanelPartii::~TRzwPanelPartii()
{
    if (ListaPartii) {
        ListaPartii->BeforeDestroy();
        delete ListaPartii.data();
    }
}

void TRzwPanelPartii::zbuduj(TxfmListaBazowa &lista)
{
    auto *uklad = qobject_cast<QBoxLayout *>(lista.layout());
    if (!uklad || !lista.paMain)
        return;
    splPanels = new QSplitter(Qt::Horizontal, &lista);
    splPanels->setObjectName(QStringLiteral("splPanels"));
    paSecond = new QWidget(splPanels);
    paSecond->setObjectName(QStringLiteral("paSecond"));
    delete uklad->replaceWidget(lista.paMain, splPanels);
    splPanels->addWidget(paSecond);
    splPanels->addWidget(lista.paMain);
    splPanels->setStretchFactor(1, 1);
    paSecond->hide();
}

void TRzwPanelPartii::osadz(const TxfmListaBazowa &lista, TAppMapa parametry)
{
    if (!paSecond || ListaPartii || !AppIF)
        return;
    paSecond->show();
    // The creator places the list filling the panel.
    ListaPartii = AppIF->fmLista(IDX("MI_PDK"), -1, IDX("MI_PDK"), &parametry, paSecond);
    // Two equal halves, now and at the first showing (a splitter not yet shown divides its width
    // by its panels' size hints), that stay equal as the list's width changes.
    splPanels->setStretchFactor(0, 1);
    splPanels->setStretchFactor(1, 1);
    polowy(splPanels, lista.width());
    splPanels->installEventFilter(new PolowyPrzyPokazaniu(splPanels));
}

QString RzwPoleRekordu(int identyfikator, const QString &klucz, const QString &kolumna, const QString &domyslna)
{
    TvynTable *t = vyn::views::Tabela(identyfikator);
    QString wartosc;
    if (!t || t->SelectFieldPk(wartosc, kolumna, klucz) < 0 || wartosc.isEmpty())
        return domyslna;
    return wartosc;
}
