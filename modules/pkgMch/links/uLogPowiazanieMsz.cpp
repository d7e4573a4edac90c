// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPowiazanieMsz.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

// Links one object to another for the classes derived from it, which differ in the identifier, key
// generator and two column names they pass here. Dodaj takes the first object from the values,
// lets the user choose the second, and writes the pair unless it is refused.
LogPowiazanieMsz::LogPowiazanieMsz(int identyfikator, const char *generator, const char *kolumnaObiektu,
                                   const char *kolumnaPowiazanego)
    : TLog(identyfikator),
      m_generator(QLatin1String(generator)),
      m_kolumnaObiektu(QLatin1String(kolumnaObiektu)),
      m_kolumnaPowiazanego(QLatin1String(kolumnaPowiazanego))
{}

QString LogPowiazanieMsz::NewPKValue()
{
    return AppLog::GenId(m_generator);
}

QString LogPowiazanieMsz::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(
        kod, {{-301, "Wybrane urządzenie jest już przypisane."}, {-302, "Nie można przypisać urządzenia."}});
}

int LogPowiazanieMsz::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const int obiekt = AppLog::vynIntValue(wartosci, m_kolumnaObiektu, 0);
    // Without a starting object there is nothing to link, so no list window is opened.
    if (obiekt <= 0)
        return 0;
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int powiazany = mch::Wybierz(IDX("MI_MSZ"), wybor, owner);
    if (powiazany <= 0)
        return 0;
    // An object cannot be linked to itself; this is caught before the table is asked.
    if (powiazany == obiekt)
        return Blad(-302, QString(), vynKmn::kmnInformacja);
    // The pair is tested in the direction it will be saved: for object 5 and choice 7, 5 belongs
    // to the object column and 7 to the linked one.
    if (mch::JestPara(Tabela(), m_kolumnaObiektu, obiekt, m_kolumnaPowiazanego, powiazany))
        return Blad(-301, QString(), vynKmn::kmnInformacja);
    TAppMapa para{{m_kolumnaObiektu, QString::number(obiekt)}, {m_kolumnaPowiazanego, QString::number(powiazany)}};
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &para, false, true);
}
