// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSsz.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

namespace {

// Guards cost records: refuses a negative cost or time, and blocks the editing and deleting of
// rows whose AUTOMAT is 1. That mark is read from the stored row, not from the values passed in,
// and the base class is reached only after the test.
constexpr int kEdycjaAutomatu = -201;
constexpr int kUsuniecieAutomatu = -202;
constexpr int kUjemnyKoszt = -203;
constexpr int kUjemnyCzas = -204;

bool ujemne(const TAppMapa *wartosci, const QString &kolumna)
{
    // A value that was not given counts as 0 and passes.
    return AppLog::vynStrToDouble(AppLog::vynValue(wartosci, kolumna), 0) < 0;
}

}   // namespace

LogSsz::LogSsz() : TLog(IDX("MI_SSZ"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_ZLC_EDC"));
}

QString LogSsz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SSZ_ID"));
}

QString LogSsz::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{kEdycjaAutomatu, "Brak możliwości edycji kosztu generowanego automatycznie!"},
                            {kUsuniecieAutomatu, "Brak możliwości usunięcia kosztu generowanego automatycznie!"},
                            {kUjemnyKoszt, "Koszt nie może być ujemny!"},
                            {kUjemnyCzas, "Czas nie może być ujemny!"}});
}

int LogSsz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool wiele)
{
    if (wiele)
        return 1;
    // Cost goes before time, so with both negative only the cost is reported.
    if (ujemne(wartosci, QStringLiteral("KOSZT")))
        return mch::Odmowa(*this, QStringLiteral("KOSZT"), kUjemnyKoszt, pole);
    if (ujemne(wartosci, QStringLiteral("CZAS")))
        return mch::Odmowa(*this, QStringLiteral("CZAS"), kUjemnyCzas, pole);
    return 1;
}

int LogSsz::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (SprawdzCzyKosztAuto(id))
        return Blad(kEdycjaAutomatu, QString(), vynKmn::kmnInformacja);
    return TLog::Edytuj(id, params, wartosci, owner);
}

int LogSsz::Usun(const QString &pk, TAppMapa *params)
{
    // A key that is no number becomes 0, which counts as not automatic, and the base class then
    // receives the key unchanged.
    if (SprawdzCzyKosztAuto(vyn::rtl::StrToIntDef(pk, 0)))
        return Blad(kUsuniecieAutomatu, QString(), vynKmn::kmnInformacja);
    return TLog::Usun(pk, params);
}

int LogSsz::UsunWiele(const QString &pkList, TAppMapa *params)
{
    // The whole list is tested before anything is deleted: if 7 is automatic in a list of 4, 7 and
    // 9, none of the three is removed.
    for (const int id : mch::Klucze(pkList))
        if (SprawdzCzyKosztAuto(id))
            return Blad(kUsuniecieAutomatu, QString(), vynKmn::kmnInformacja);
    return TLog::UsunWiele(pkList, params);
}

bool LogSsz::SprawdzCzyKosztAuto(int id) const
{
    QString automat;
    // Without a table, or for an id below 1, the text stays empty and the answer is false.
    if (Tabela() && id > 0)
        Tabela()->SelectFieldPk(automat, QStringLiteral("AUTOMAT"), QString::number(id));
    return automat.trimmed() == u"1";
}
