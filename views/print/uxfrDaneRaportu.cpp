// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrDaneRaportu.h"

#include "FbQuery.h"
#include "Report.h"

#include <QStringList>

// Gives a report a query under its user name and repeats that through zwiaz() whenever the query
// or the alias list changes, so each change hands the report a new data object built from the
// current pair.
TxfrDaneRaportu::TxfrDaneRaportu(const QString &nazwa, const QString &nazwaUzytkownika, vyn::report::Report *raport,
                                 vyn::fb::FbQuery *zapytanie, QObject *parent)
    : QObject(parent),
      m_nazwaUzytkownika(nazwaUzytkownika),
      m_raport(raport),
      m_zapytanie(zapytanie)
{
    setObjectName(nazwa);
    zwiaz();
}

TxfrDaneRaportu::~TxfrDaneRaportu() = default;

void TxfrDaneRaportu::UstawZapytanie(vyn::fb::FbQuery *zapytanie)
{
    m_zapytanie = zapytanie;
    zwiaz();
}

void TxfrDaneRaportu::UstawAliasy(const QString &linie)
{
    m_aliasy = linie;
    zwiaz();
}

QString TxfrDaneRaportu::Aliasy() const
{
    // A closed or null query yields the empty list. An open one with the fields ID and KOD yields
    // "ID=ID" and "KOD=KOD", a line each.
    if (!m_aliasy.isEmpty() || !m_zapytanie || !m_zapytanie->isActive())
        return m_aliasy;
    QStringList linie;
    for (const QString &pole : m_zapytanie->fieldNames())
        linie << pole + u'=' + pole;
    return linie.join(u'\n');
}

void TxfrDaneRaportu::zwiaz()
{
    auto dane = std::make_unique<vyn::report::DataSetReportData>(m_zapytanie);
    dane->setFieldAliases(m_aliasy);
    m_raport->addData(m_nazwaUzytkownika, std::move(dane));
}
