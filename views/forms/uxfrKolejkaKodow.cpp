// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrKolejkaKodow.h"

namespace {

// The queue is two counters over the same rows: Nastepny moves m_biezacy to the row taken last,
// Zbierz moves m_nastepny past each collected one. Jobs and the queue share one map of strings,
// where Przekaz writes what Zbierz reads. As Nastepny starts nothing while THREAD_ACTIVE is not 0,
// jobs run one after another.
const QString kAktywny = QStringLiteral("THREAD_ACTIVE");
const QString kWynik = QStringLiteral("THREAD_RESULT_");
const QString kKomunikat = QStringLiteral("THREAD_KOMUNIKAT_");

int calkowita(const QString &tekst, int domyslna)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : domyslna;
}

}   // namespace

TxfrKolejkaKodow::TxfrKolejkaKodow(TMapa &przekazanie) : m_mapa(przekazanie)
{
    for (auto it = m_mapa.begin(); it != m_mapa.end();)
        it = it->first.startsWith(kWynik) || it->first.startsWith(kKomunikat) ? m_mapa.erase(it) : std::next(it);
    // Without this entry Nastepny would read the missing key as 1 and keep answering Czeka.
    m_mapa[kAktywny] = QStringLiteral("0");
}

std::optional<TxfrKolejkaKodow::Wynik> TxfrKolejkaKodow::Zbierz()
{
    // Before the first Nastepny, m_biezacy is -1 and below m_nastepny 0, so nothing is collected.
    if (m_nastepny < 0 || m_biezacy < m_nastepny)
        return std::nullopt;
    const auto it = m_mapa.find(kWynik + QString::number(m_nastepny));
    if (it == m_mapa.end())
        return std::nullopt;
    Wynik w{m_nastepny, calkowita(it->second, 0), QString()};
    m_mapa.erase(it);
    const auto komunikat = m_mapa.find(kKomunikat + QString::number(m_nastepny));
    if (komunikat != m_mapa.end())
        w.komunikat = komunikat->second;
    ++m_nastepny;
    return w;
}

TxfrKolejkaKodow::Krok TxfrKolejkaKodow::Nastepny(int wierszy, const QString &kodWiersza)
{
    const auto it = m_mapa.find(kAktywny);
    if (!CzekaWiersz(wierszy) || calkowita(it == m_mapa.end() ? QString() : it->second, 1) != 0)
        return Krok::Czeka;
    ++m_biezacy;
    bool liczba = false;
    const QString kod = kodWiersza.trimmed();
    // "0012" gives 12 and starts a job; so does an empty code, because toInt then leaves liczba
    // false.
    if (kod == QLatin1String("000000000") || (kod.toInt(&liczba) == 0 && liczba))
        return Krok::Zamknij;
    m_mapa[kAktywny] = QStringLiteral("1");
    return Krok::Uruchom;
}

void TxfrKolejkaKodow::Przekaz(TMapa &przekazanie, int wiersz, int wynik, const QString &komunikat)
{
    przekazanie[kWynik + QString::number(wiersz)] = QString::number(wynik);
    przekazanie[kKomunikat + QString::number(wiersz)] = komunikat;
    przekazanie[kAktywny] = QStringLiteral("0");
}
