// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSlownikMsz.h"

#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

// komunikat is kept as a bare pointer, so it must be a literal or live as long; the other texts
// are copied.
LogSlownikMsz::LogSlownikMsz(int identyfikator, const char *generator, const char *kolumna, const char *komunikat,
                             const char *zakres)
    : TLog(identyfikator),
      m_generator(QLatin1String(generator)),
      m_kolumna(QLatin1String(kolumna)),
      m_komunikat(komunikat),
      m_zakres(QLatin1String(zakres))
{}

QString LogSlownikMsz::NewPKValue()
{
    return AppLog::GenId(m_generator);
}

QString LogSlownikMsz::ListaBledow(int kod, const QString &)
{
    // -301 must stay equal to the code SprawdzPoprawnosc hands to the uniqueness check.
    return mch::TekstBledu(kod, {{-301, m_komunikat}});
}

int LogSlownikMsz::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    QString where;
    if (!m_zakres.isEmpty() && Tabela()) {
        // The scope value comes from the checked record: with TYP "1", the condition covers only
        // rows of type 1.
        const TAppMapa zakres{{m_zakres, AppLog::vynValue(wartosci, m_zakres)}};
        where = Tabela()->MakeWhere(&zakres, QString());
    }
    return mch::SprawdzUnikalnosc(*this, m_kolumna, wartosci, pk, -301, pole, where);
}
