// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogTgn.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uRtePomoc.h"
#include "uRtePrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

using rte::kJeden;
using rte::kKod;
using rte::kZero;

constexpr int iTGN_BRAK_GRUPY = -901;
// The longest code GenerujGniazda builds, the number's digits included.
constexpr int iTGN_DLUGOSC_KODU = 35;
const QString kFkGpc = QStringLiteral("FK_GPC");
const QString kIloscGniazd = QStringLiteral("_ILOSC_GNIAZD");

}   // namespace

LogTgn::LogTgn() : TLog(IDX("MI_TGN"))
{
    UstawPrawa(rte::kPrawoTechnologii);
}

QString LogTgn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_TGN_ID"));
}

QString LogTgn::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iTGN_BRAK_GRUPY, "Proszę wybrać grupę pracowników!"}});
}

int LogTgn::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // An edit that leaves the group out keeps the stored one; a form always sends it.
    const bool podana = wartosci && wartosci->count(kFkGpc);
    const QString grupa = AppLog::vynValue(wartosci, kFkGpc).trimmed();
    // A new type without a group is refused, and so is any save that sends it empty, blank or as
    // "0". An edit that does not send FK_GPC passes.
    if ((podana || !edycja) && (grupa.isEmpty() || grupa == kZero))
        return vyn::views::Odmowa(*this, kFkGpc, iTGN_BRAK_GRUPY, pole);
    return 1;
}

int LogTgn::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The form's result goes straight to generujDla, which hands back 0 or a negative value and
    // generates nothing.
    if (AppLog::vynValue(params, QStringLiteral("KREATOR")) != kJeden)
        return generujDla(TLog::Dodaj(params, wartosci, owner), params);
    // This branch does not go through TLog::Dodaj, so the add right is asked for here, before
    // anything is saved; a refusal is returned as it came.
    if (const int prawo = Prawo(Polecenie::Dodaj, kZero, wartosci); prawo <= 0)
        return prawo;
    const QString grupa = AppLog::vynValue(params, kFkGpc);
    // A group left out is stored as "0", a value SprawdzPoprawnosc would refuse for a new type;
    // this save runs unchecked.
    TAppMapa typ{{kKod, AppLog::vynValue(params, kKod)},
                 {kFkGpc, grupa.isEmpty() ? kZero : grupa},
                 {QStringLiteral("UZT_ID"), kJeden}};
    QString pole;
    return generujDla(Zapisz(false, kZero, pole, &typ, false, false), params);
}

int LogTgn::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    return generujDla(TLog::Klonuj(id, params, wartosci, owner), params);
}

int LogTgn::generujDla(int wynik, const TAppMapa *params)
{
    if (wynik <= 0)
        return wynik;
    bool ok = false;
    // A missing or non-numeric count becomes 1. An explicit "0" or a negative number is kept, and
    // the loop below then makes no work centres.
    int ilosc = AppLog::vynValue(params, kIloscGniazd).trimmed().toInt(&ok);
    if (!ok)
        ilosc = 1;
    // The code is read back from the stored row, since the form or the clone may have set it and
    // params need not hold it.
    QString kod;
    if (Tabela())
        Tabela()->SelectFieldPk(kod, kKod, QString::number(wynik));
    // Each work centre on its own: a refused one leaves the type and the other numbers.
    for (int numer = 1; numer <= ilosc; ++numer)
        GenerujGniazda(numer, wynik, kod);
    return wynik;
}

int LogTgn::GenerujGniazda(int numer, int typ, const QString &kodTypu)
{
    TLog *gniazda = AppIF->Logs.Val(IDX("MI_GPRD"));
    if (!gniazda)
        return -1;
    const QString liczba = QString::number(numer);
    // The type's code gives way to the number, never the reverse: "PRASA" with number 3 gives
    // "PRASA3", while a 35-character code with number 12 keeps its first 33 characters and ends in
    // "12".
    const QString kod = kodTypu.left(qMax(0, iTGN_DLUGOSC_KODU - int(liczba.size()))) + liczba;
    // The warehouse and the default employee come from the system settings, and DOMYSLNE is "1"
    // for number 1 alone, so one run marks a single default.
    TAppMapa gniazdo{
        {kKod, kod},
        {QStringLiteral("OPIS"), QString()},
        {QStringLiteral("FK_MGZ"), QString::number(AppLog::System(QStringLiteral("MGZ_PRODUKCYJNY")))},
        {QStringLiteral("FK_TGN"), QString::number(typ)},
        {QStringLiteral("DOMYSLNE"), numer == 1 ? kJeden : kZero},
        {QStringLiteral("FK_PRC_DOMYSLNY"), QString::number(AppLog::System(QStringLiteral("PRC_NIEOKRESLONY")))}};
    QString pole;
    // Saved as a new row through the work centres' logic. generujDla ignores the result, so a
    // failure here does not change what Dodaj or Klonuj returns.
    return gniazda->Zapisz(false, kZero, pole, &gniazdo, false, false);
}
