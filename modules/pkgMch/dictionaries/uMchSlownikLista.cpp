// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchSlownikLista.h"

#include "GridControl.h"

#include <QLabel>

// m_opis is a reference, so the description must outlive the form; a local or temporary one would
// dangle.
TfmMchSlownikLista::TfmMchSlownikLista(const TOpisSlownika &opis, int logIndex, int sqlIndex, TAppMapa *params,
                                       QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_opis(opis)
{
    zbuduj();
}

TfmMchSlownikLista::TfmMchSlownikLista(const TOpisSlownika &opis, TvynMap<QString> params, TvynMap<QObject *> objects,
                                       QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_opis(opis)
{
    zbuduj();
}

TfmMchSlownikLista::~TfmMchSlownikLista() = default;

void TfmMchSlownikLista::zbuduj()
{
    // The component name is plain ASCII, while the title in AfterCreate is decoded as UTF-8: read
    // as Latin-1, its "Ó" would turn into two wrong characters.
    setObjectName(QString::fromLatin1(m_opis.nazwa));
    cxgrMain->show();
    mch::DodajKolumny(*this, m_opis.kolumny);
    if (m_opis.bezFiltra)
        laFilter->hide();
    if (!m_opis.zakladki.empty())
        mch::DodajZakladki(*this, m_opis.zakladki);
}

void TfmMchSlownikLista::AfterCreate()
{
    // The default title has to be in the parameters before the base's AfterCreate runs; a null
    // tytul adds nothing.
    if (m_opis.tytul)
        mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QString::fromUtf8(m_opis.tytul));
    TxfmLista::AfterCreate();
}

void TfmMchSlownikLista::RamkiZalezne()
{
    if (!m_opis.zakladki.empty())
        mch::RamkiZalezne(*this, m_opis.zakladki);
}

#include "moc_uMchSlownikLista.cpp"
