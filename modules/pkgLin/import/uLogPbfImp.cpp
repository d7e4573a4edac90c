// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPbfImp.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLinPomoc.h"
#include "uvynTable.h"

using lin::rekord;
using lin::wartosc;

namespace {

// Shared by every "nothing to work on" exit below. Being negative, it fails the "> 0" test with
// which the list recognises a completed match.
constexpr int kNieWybrano = -101;

}   // namespace

LogPbfImp::LogPbfImp() : TLog(IDX("MI_PBFIMP"))
{
    UstawPrawa(QStringLiteral("UPR_MGZ_DST"));
    // The slot numbers are the contract with the list, which starts both operations through
    // Operacja with the same enum values.
    UstawOperacje(sPrzeniesDoPrzychodyBufor, &LogPbfImp::PrzeniesDoPrzychodyBufor, Polecenie::Edytuj);
    UstawOperacje(sDopasujAsortymentRecznie, &LogPbfImp::DopasujAsortymentRecznie, Polecenie::Edytuj);
}

QString LogPbfImp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PBFIMP_ID"));
}

int LogPbfImp::PrzeniesDoPrzychodyBufor(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    TAppMapa wyniki;
    // The output values are collected but not used; callers see only the procedure's result code.
    return AppLog::SPExecute(IDX("SPI_P_DOPASUJ_KLUCZE_PRD_JM"), params, &wyniki);
}

int LogPbfImp::DopasujAsortymentRecznie(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // A missing parameter falls back to "0" and so leaves through the same exit as an invalid id.
    const int id = wartosc(params, "_FK_PBFIMP", "0").toInt();
    if (id < 1 || !Tabela())
        return kNieWybrano;
    const TAppMapa linia = rekord(Tabela(), QString::number(id));
    if (linia.empty())
        return kNieWybrano;
    const auto produkt = linia.find(QStringLiteral("FK_PRD"));
    // Only a line that already has a product needs the question. Answering no returns 0 before
    // anything is written, so the earlier match stays as it was.
    if (produkt != linia.end() && !produkt->second.isEmpty()) {
        const QString pytanie = QStringLiteral("Dla wybranej pozycji dopasowano już asortyment. Czy kontynuować?");
        if (AppIF->Kom(pytanie, vynKmn::kmnZapytanie) == vynKmn::odpNie)
            return 0;
    }
    TAppMapa lista{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("ZAKUP"), QStringLiteral("1")}};
    const int wybrany = AppIF->fmLista(IDX("MI_SMG"), true, IDX("MI_PRD"), IDX("MI_SMG"), &lista, nullptr);
    if (wybrany <= 0)
        return kNieWybrano;
    // Not const because operator[] is used below; a column absent from the record yields an empty
    // text.
    TAppMapa prd = rekord(lin::tabela("MI_PRD"), QString::number(wybrany));
    // The product is known at this point but its unit is not, which is what -3 stands for in the
    // list's status texts. The procedure called at the end settles the final status.
    TvynRecord zmiana{{QStringLiteral("FK_PRD"), QString::number(wybrany)},
                      {QStringLiteral("STATUS"), QStringLiteral("-3")},
                      {QStringLiteral("KOD_NEW"), prd[QStringLiteral("KOD")]},
                      {QStringLiteral("NAZWA_NEW"), prd[QStringLiteral("NAZWA")]},
                      {QStringLiteral("FK_KNT_DOSTAWCA"), prd[QStringLiteral("FK_KNT_DOSTAWCA")]}};
    QString pole;
    const int zapis = Tabela()->UpdatePk(&zmiana, pole, QString::number(id), true, true);
    // The procedure receives nothing but the line's id, so it depends on the new product being
    // stored already. After a failed update it must not run.
    if (zapis <= 0)
        return zapis;
    TAppMapa we{{QStringLiteral("PI_ID"), QString::number(id)}};
    TAppMapa wyniki;
    return AppLog::SPExecute(IDX("SPI_P_ZNAJDZ_KLUCZE_PRD_JM"), &we, &wyniki);
}
