// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMsz.h"

#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"

using AppLog::vynValue;

namespace {

// Klonuj sets NOWY and Edytuj sets BUDYNKI, each to "1", in the parameters they hand on to TLog.
const QString kNowy = QStringLiteral("NOWY");
const QString kBudynki = QStringLiteral("BUDYNKI");
const QString kRodzajMsz = QStringLiteral("RODZAJ");

// Refusal codes are negative, while a passed check returns 1. A new code also needs its case in
// ListaBledow, which gives an empty text for a number it does not list.
constexpr int iKOD_ZAJETY = -301;
constexpr int iKOD_KRESKOWY_ZAJETY = -302;
constexpr int iZLY_PRIORYTET_MSZ = -303;
constexpr int iBRAK_UPRAWNIEN_MSZ = -304;
// The building list filters on the same value and writes it as the text "3", so the two must
// change together.
constexpr int iBUDYNEK = 3;

// The dates of a blank record: NULL in the row, empty on the form that opens next.
const QString kDatyPustego[] = {
    QStringLiteral("DATA_WYCOFANIA"), QStringLiteral("ROK_PRODUKCJI"), QStringLiteral("DATA_GWARANCJI"),
    QStringLiteral("DATA_ZAKUPU"),    QStringLiteral("DATA_ODBIORU"),  QStringLiteral("DATA_DOPUSZCZENIA"),
};

// A list of a production line passes its key as FK_LNE: the object's line.
void liniaZListy(TAppMapa *wartosci)
{
    if (!wartosci)
        return;
    const auto linia = wartosci->find(QStringLiteral("FK_LNE"));
    if (linia == wartosci->end())
        return;
    (*wartosci)[QStringLiteral("FK_MSZ_LNE")] = linia->second;
    // Inserting into a std::map leaves its iterators valid, so the erase still hits FK_LNE. A list
    // passing FK_LNE = "7" ends with FK_MSZ_LNE = "7" alone, replacing a line that was there
    // before.
    wartosci->erase(linia);
}

}   // namespace

LogMsz::LogMsz() : TLog(IDX("MI_MSZ"))
{
    // The rights of the object list's commands.
    UstawPrawa({QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN"),
                iBRAK_UPRAWNIEN_MSZ});
}

QString LogMsz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MSZ_ID"));
}

QString LogMsz::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iKOD_ZAJETY: return QStringLiteral("Obiekt o podanym kodzie już istnieje w bazie!");
    case iKOD_KRESKOWY_ZAJETY: return QStringLiteral("Obiekt o podanym kodzie kreskowym już istnieje w bazie!");
    case iZLY_PRIORYTET_MSZ: return QStringLiteral("Niepoprawna wartość priorytetu obiektu.");
    case iBRAK_UPRAWNIEN_MSZ: return BrakUprawnien;
    default: return QString();
    }
}

// The checks run in the order code, barcode, priority and stop at the first failure, with pole
// naming the field at fault. A deletion, or a logic without a table, passes unchecked with 1.
int LogMsz::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    TvynTable *tabela = Tabela();
    if (usuwanie || !tabela)
        return 1;
    // Text that is not a number counts as 0, that is, as no batch: "" and "0" lead to the code
    // check, "12" skips it.
    if (vyn::rtl::StrToIntDef(vynValue(wartosci, QStringLiteral("FK_MSZ_PRT")), 0) < 1) {
        // Objects tied to a batch may share codes.
        TvynConditions bezPartii;
        // The comparison is limited to rows without a batch, to match the test above; otherwise a
        // code used by a batch object would block an untied one.
        bezPartii.emplace(QStringLiteral("FK_MSZ_PRT"),
                          TvynDbWhereConditions(vynSqlGlobal::woIsNull, QString(), QString(), false, false));
        if (!tabela->ValueIsUnique(QStringLiteral("KOD"), vynValue(wartosci, QStringLiteral("KOD")), pk,
                                   tabela->MakeWhere(&bezPartii, QString()))) {
            pole = QStringLiteral("KOD");
            return Blad(iKOD_ZAJETY, QString(), vynKmn::kmnInformacja);
        }
    }
    const QString kodKreskowy = vynValue(wartosci, QStringLiteral("KOD_KRESKOWY"));
    // An empty barcode is not compared, so any number of objects may go without one.
    if (!kodKreskowy.isEmpty() && !tabela->ValueIsUnique(QStringLiteral("KOD_KRESKOWY"), kodKreskowy, pk, QString())) {
        pole = QStringLiteral("KOD_KRESKOWY");
        return Blad(iKOD_KRESKOWY_ZAJETY, QString(), vynKmn::kmnInformacja);
    }
    const QString priorytet = vynValue(wartosci, QStringLiteral("PRIORYTET"));
    // The default of -1 makes an empty or non-numeric text fail just like a negative number: "0"
    // and "5" pass, "-2" and "abc" do not. Only the NULL marker is let through without being a
    // number.
    if (vyn::rtl::StrToIntDef(priorytet, -1) < 0 && priorytet != AppLog::kNull) {
        pole = QStringLiteral("PRIORYTET");
        return Blad(iZLY_PRIORYTET_MSZ, QString(), vynKmn::kmnInformacja);
    }
    return 1;
}

int LogMsz::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa lokalne;
    TAppMapa *rekord = wartosci ? wartosci : &lokalne;
    // try_emplace leaves a key the caller has already filled as it is, so values brought by the
    // opening list reach the blank row.
    rekord->try_emplace(QStringLiteral("KOD"), QString());
    for (const QString &data : kDatyPustego)
        rekord->try_emplace(data, AppLog::kNull);
    rekord->try_emplace(QStringLiteral("DOPUSZCZENIE_UDT"), QStringLiteral("0"));
    QString pole;
    const int wynik = Zapisz(false, QStringLiteral("0"), pole, rekord, false, false);
    // This must come after Zapisz, which needs the NULL markers. It runs whatever the result, so
    // the caller's map does not carry a marker on to the form.
    for (const QString &data : kDatyPustego)
        (*rekord)[data] = QString();
    return wynik;
}

int LogMsz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A missing right ends the call before the transaction is opened, with the result of Prawo (0
    // or less) handed back unchanged.
    if (const int prawo = Prawo(Polecenie::Dodaj); prawo <= 0)
        return prawo;
    // The key is renamed before the values are handed on, so that they already carry the line in
    // the object's own column.
    liniaZListy(wartosci);
    return DodajWTransakcji(*this, params, wartosci, owner);
}

// The row is read before the form opens, because the caller passes only the id and the building
// flag depends on the stored RODZAJ. Without a table or a matching row the edit goes on without
// the flag.
int LogMsz::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    TAppMapa lokalne;
    TAppMapa *parametry = params ? params : &lokalne;
    TAppMapa rekord;
    if (Tabela() && Tabela()->SelectRecordPk(&rekord, QString::number(id), true) > 0
        && vyn::rtl::StrToIntDef(vynValue(&rekord, kRodzajMsz), 0) == iBUDYNEK)
        (*parametry)[kBudynki] = QStringLiteral("1");
    return TLog::Edytuj(id, parametry, wartosci, owner);
}

// A clone gets the line of the list it was started from, as an added object does, and the NOWY
// flag. The local map stands in when the caller gives no parameters and lives until the base call
// returns.
int LogMsz::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    liniaZListy(wartosci);
    TAppMapa lokalne;
    TAppMapa *parametry = params ? params : &lokalne;
    (*parametry)[kNowy] = QStringLiteral("1");
    return TLog::Klonuj(id, parametry, wartosci, owner);
}

void LogMsz::ZmienDbTech(TvynDbTech *dbt)
{
    // The object's rows and its dependent rows share its transaction.
    static constexpr TPrzeniesienie kRekordy[] = {
        {TPrzeniesienie::Tabela, IDX("MI_MSZ")}, {TPrzeniesienie::Tabela, IDX("MI_AWR")},
        {TPrzeniesienie::Tabela, IDX("MI_MAW")}, {TPrzeniesienie::Tabela, IDX("MI_DZL")},
        {TPrzeniesienie::Tabela, IDX("MI_M2P")}, {TPrzeniesienie::Widok, IDX("MI_MSZ")},
        {TPrzeniesienie::Widok, IDX("MI_MAW")},  {TPrzeniesienie::Widok, IDX("MI_M2P")},
    };
    // The base switches the logic itself first; then the listed tables and views follow. A further
    // table whose rows must join the object's transaction needs its own entry above.
    TLog::ZmienDbTech(dbt);
    PrzeniesRekordy(kRekordy, dbt);
}
