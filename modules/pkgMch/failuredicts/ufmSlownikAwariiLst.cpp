// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSlownikAwariiLst.h"

#include "GridControl.h"
#include "GridSummary.h"
#include "GridTableView.h"

#include <QLabel>

// Builds a failure-dictionary list from a description given by the derived class. The constructors
// set up the grid and tabs through zbuduj, AfterCreate supplies the default title, and
// RamkiZalezne works from the same tab descriptions later. Since m_opis is a reference, the
// description must outlive the frame.
TfmSlownikAwariiLst::TfmSlownikAwariiLst(const TOpis &opis, int logIndex, int sqlIndex, TAppMapa *params,
                                         QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_opis(opis)
{
    zbuduj();
}

TfmSlownikAwariiLst::TfmSlownikAwariiLst(const TOpis &opis, TvynMap<QString> params, TvynMap<QObject *> objects,
                                         QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_opis(opis)
{
    zbuduj();
}

void TfmSlownikAwariiLst::zbuduj()
{
    setObjectName(QLatin1String(m_opis.nazwa));
    stxTytul->setText(QStringLiteral(" · AWARIE · "));
    cxgrMain->show();
    std::vector<mch::TKolumna> kolumny{{"ID", 60, false, false}};
    kolumny.insert(kolumny.end(), m_opis.kolumny.begin(), m_opis.kolumny.end());
    mch::DodajKolumny(*this, kolumny);
    using namespace vyn::widgets;
    // The group footers reuse the first summary of the grid's footer. The test guards front(),
    // which is undefined on an empty vector.
    const std::vector<SummaryItem> stopka = tvMain->footerSummaries();
    if (!stopka.empty())
        tvMain->setGroupSummaries({GroupSummaryItem{stopka.front(), GroupSummaryPlace::GroupFooter}});
    tvMain->setFooterVisible(true);
    tvMain->setMultiSelect(true);
    mch::DodajZakladki(*this, m_opis.zakladki);
}

void TfmSlownikAwariiLst::AfterCreate()
{
    // A null title leaves the text set in zbuduj alone. The parameter is filled in before the
    // base's AfterCreate, so the base already finds it.
    if (m_opis.tytul)
        mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QString::fromUtf8(m_opis.tytul));
    TxfmLista::AfterCreate();
}

void TfmSlownikAwariiLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, m_opis.zakladki);
}

#include "moc_ufmSlownikAwariiLst.cpp"
