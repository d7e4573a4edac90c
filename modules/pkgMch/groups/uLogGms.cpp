// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGms.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogDodajWTransakcji.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

namespace {
// Checks, inserts and clones object groups. Dodaj and Klonuj first ask for the right to add, then
// hand over to DodajWTransakcji, which runs the form in a transaction. ZmienDbTech moves the
// features' records along with the group's table, so both work in the same transaction.
const QString kNazwa = QStringLiteral("NAZWA");
const QString kOpisGms = QStringLiteral("OPIS");
}   // namespace

LogGms::LogGms() : TLog(IDX("MI_GMS"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN")});
}

QString LogGms::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GMS_ID"));
}

QString LogGms::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{-302, "Grupa o takiej nazwie już istnieje."}, {-303, "Nazwa grupy nie może być pusta."}});
}

// With pomin set nothing is checked. Otherwise the first failed rule decides the code, so an empty
// name that repeats gives -302 and not -303.
int LogGms::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    if (!mch::Unikalne(Tabela(), kNazwa, wartosci, pk))
        return mch::Odmowa(*this, kNazwa, -302, pole);
    if (AppLog::vynValue(wartosci, kNazwa).isEmpty())
        return mch::Odmowa(*this, kNazwa, -303, pole);
    return 1;
}

int LogGms::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    // emplace leaves an existing key alone, so a name supplied by the caller survives.
    w->emplace(kNazwa, QString());
    w->emplace(kOpisGms, QString());
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, false, false);
}

int LogGms::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    return DodajWTransakcji(*this, params, wartosci, owner);
}

// Needs the right to add, since the source group is only read. An unreadable source gives 0. The
// copied name and description replace those in the caller's map.
int LogGms::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa zrodlo;
    if (!Tabela() || Tabela()->SelectRecordPk(&zrodlo, QString::number(id), true) <= 0)
        return 0;
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    (*w)[kNazwa] = AppLog::vynValue(&zrodlo, kNazwa);
    (*w)[kOpisGms] = AppLog::vynValue(&zrodlo, kOpisGms);
    return DodajWTransakcji(*this, params, w, owner);
}

void LogGms::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    // The features' tab lists them through the view inside the same transaction.
    mch::PrzeniesRekordy(IDX("MI_MCC"), dbt);
}
