// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMpr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

namespace {
// Assigns employees to objects in bulk. Dodaj collects the keys of both sides through klucze and
// walks through every combination, skipping pairs that already exist. The first new pair goes
// through the form in dodajPierwsza, and the saved row then serves as the pattern for dodajKopie.
// SprawdzPoprawnosc checks that neither side of a row is "0".
const QString kObiektMpr = QStringLiteral("FK_MPR_MSZ");
const QString kPracownikMpr = QStringLiteral("FK_MPR_PRC");
}   // namespace

LogMpr::LogMpr() : TLog(IDX("MI_MPR"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_URZ_EDC"));
}

QString LogMpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MPR_ID"));
}

QString LogMpr::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{-301, "Wybrany pracownik jest już przypisany do maszyny!"},
                            {-302, "Proszę wybrać urządzenie!"},
                            {-303, "Porszę wybrać pracownika!"}});
}

int LogMpr::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    // With pomin set, both checks are skipped and the row counts as valid.
    if (pomin)
        return 1;
    if (AppLog::vynValue(wartosci, kObiektMpr) == u"0")
        return mch::Odmowa(*this, kObiektMpr, -302, pole);
    if (AppLog::vynValue(wartosci, kPracownikMpr) == u"0")
        return mch::Odmowa(*this, kPracownikMpr, -303, pole);
    return 1;
}

int LogMpr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const QList<int> obiekty =
        klucze(wartosci, kObiektMpr, IDX("MI_MSZ"),
               {{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ OBIEKT ")},
                {QStringLiteral("_@MULTISELECT"), AppLog::kJeden},
                {QStringLiteral("_@CHECK"), AppLog::kJeden},
                {QStringLiteral("TRYB_SERWIS"), AppLog::vynValue(params, QStringLiteral("TRYB_SERWIS"))}},
               owner);
    // Stopping here spares the user the second list window when no object was chosen.
    if (obiekty.isEmpty())
        return 0;
    const bool wybrani = AppLog::vynIntValue(wartosci, kPracownikMpr, 0) <= 0;
    const QList<int> pracownicy = klucze(wartosci, kPracownikMpr, IDX("MI_PRC"),
                                         {{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                                          {QStringLiteral("_@NO_SYS_RECORDS"), AppLog::kJeden},
                                          {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden},
                                          {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden},
                                          {QStringLiteral("_@MULTISELECT"), AppLog::kJeden},
                                          {QStringLiteral("_@CHECK"), AppLog::kJeden}},
                                         owner);
    if (pracownicy.isEmpty())
        return 0;
    // TRYB is reported back only when the employees came from the list window, not when the values
    // map fixed one.
    if (wybrani && params)
        (*params)[QStringLiteral("TRYB")] = QStringLiteral("MSZ");

    // Holds the key of the row filled in the form; as long as it is 0, the next new pair opens the
    // form.
    int pierwsza = 0;
    // With 2 objects and 3 employees there are 6 pairs. If the first one exists, the second opens
    // the form and the other 4 become copies.
    for (const int obiekt : obiekty) {
        for (const int pracownik : pracownicy) {
            if (mch::JestPara(Tabela(), kObiektMpr, obiekt, kPracownikMpr, pracownik))
                continue;
            if (pierwsza > 0) {
                dodajKopie(pierwsza, obiekt, pracownik);
                continue;
            }
            // The counts are the full sizes of both selections, including pairs that are skipped
            // because they exist.
            pierwsza = dodajPierwsza(obiekt, pracownik, obiekty.size(), pracownicy.size(), owner);
            // No copy has been made at this point, since copies need the first row, so leaving
            // ends the whole operation.
            if (pierwsza <= 0)
                return pierwsza;
        }
    }
    return pierwsza;
}

QList<int> LogMpr::klucze(const TAppMapa *wartosci, const QString &kolumna, int identyfikator, TAppMapa wybor,
                          QWidget *owner) const
{
    const int staly = AppLog::vynIntValue(wartosci, kolumna, 0);
    // A fixed key becomes a list of one and no window opens.
    if (staly > 0)
        return {staly};
    // The return value is ignored because several rows can be chosen; the keys are read from the
    // map instead. The map is a by-value parameter, so the caller's selection settings stay
    // unchanged.
    mch::Wybierz(identyfikator, wybor, owner);
    return mch::WybraneKlucze(wybor);
}

int LogMpr::dodajPierwsza(int obiekt, int pracownik, qsizetype obiektow, qsizetype pracownikow, QWidget *owner)
{
    TAppMapa wartosci{{kPracownikMpr, QString::number(pracownik)}, {kObiektMpr, QString::number(obiekt)}};
    TAppMapa params{{QStringLiteral("PRC_COUNT"), QString::number(pracownikow)},
                    {QStringLiteral("MSZ_COUNT"), QString::number(obiektow)}};
    // The qualified call reaches the base version; a plain Dodaj would come back to this class's
    // override and start the selection again.
    return TLog::Dodaj(&params, &wartosci, owner);
}

void LogMpr::dodajKopie(int wzor, int obiekt, int pracownik)
{
    TAppMapa wiersz;
    // The pattern is read from the table, so a copy takes over what was saved for the first row
    // and not just the two keys. If it cannot be read, this pair is left out silently.
    if (!Tabela() || Tabela()->SelectRecordPk(&wiersz, QString::number(wzor), true) <= 0)
        return;
    // The pattern's own key must not travel into the copy, which is saved as a new row.
    wiersz.erase(QStringLiteral("ID"));
    wiersz[kPracownikMpr] = QString::number(pracownik);
    wiersz[kObiektMpr] = QString::number(obiekt);
    QString pole;
    Zapisz(false, QStringLiteral("0"), pole, &wiersz, true, true);   // a failed copy does not stop the others
}
