// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPwp.h"

#include "Identifiers.h"
#include "uCtcPrawa.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uOdpowiedzi.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QBuffer>

namespace {

// Makes a pattern's position by copying a template item: its title goes into the row and its
// content into an attachment tied to the new row's key. Everything that can stop the copy is
// checked before the first write. Moving a position is left to a stored procedure.
constexpr int iBRAK_POZYCJI = odpowiedz::kBrakRekordu;
constexpr int kDlugoscNazwyPwp = 100;   // the column's

}   // namespace

// No right of its own, as the letter dictionaries.
LogPwp::LogPwp() : TLog(IDX("MI_PWP"))
{
    UstawPrawa(ctc::kPrawoEdycjiCrm);
    UstawOperacje(iZMIEN_LP, &LogPwp::ZmienLp, Polecenie::Edytuj);
}

QString LogPwp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PWP_ID"));
}

int LogPwp::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    const int pps = IDX("MI_PPS");
    TAppMapa wybor{{QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ SZABLON ")}};
    const int szablon = vyn::views::Wybierz(pps, wybor, owner);
    TvynTable *szablony = AppIF ? AppIF->Tables.Val(pps) : nullptr;
    if (szablon <= 0 || !szablony)
        return 0;
    TvynRecord wiersz;
    szablony->SelectRecordPk(&wiersz, QString::number(szablon), true);
    QBuffer tresc;
    tresc.open(QIODevice::ReadWrite);
    // The content is read before the row is saved, so an item that has none leaves no position
    // behind.
    if (AppLog::GetDataStream(&tresc, szablon, pps) <= 0)
        return 0;
    TAppMapa puste;
    TAppMapa *w = wartosci ? wartosci : &puste;
    // A longer title is cut to the column: the position is still made.
    (*w)[QStringLiteral("NAZWA")] = AppLog::vynValue(&wiersz, QStringLiteral("TYTUL")).left(kDlugoscNazwyPwp);
    QString pole;
    // Returns the new row's key, which the attachment needs as ID_REKORDU; hence the row first and
    // the content second.
    const int k = Zapisz(false, QStringLiteral("0"), pole, w, false, false);
    if (k > 0)
        AppLog::ZapiszZalacznik(0,
                                {{QStringLiteral("ID_REKORDU"), QString::number(k)},
                                 {QStringLiteral("MI"), QString::number(Identyfikator())}},
                                &tresc);
    return k;
}

int LogPwp::ZmienLp(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    // The row may have been deleted since the list was read.
    if (!Tabela() || !Tabela()->PkExists(QString::number(id)))
        return iBRAK_POZYCJI;
    TAppMapa lokalne;
    // A caller without parameters still gets a valid call: id 42 gives PI_PWP_ID "42" and PI_DELTA
    // "-1", one place up.
    TAppMapa *p = params ? params : &lokalne;
    AppLog::AddIf(p, QStringLiteral("PI_PWP_ID"), QString::number(id));
    AppLog::AddIf(p, QStringLiteral("PI_DELTA"), QStringLiteral("-1"));
    return AppLog::SPExecute(IDX("SPI_P_PWP_ZMIEN_LP"), p, wynik);
}
