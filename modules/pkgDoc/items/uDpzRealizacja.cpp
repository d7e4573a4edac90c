// SPDX-License-Identifier: GPL-3.0-or-later
// LogDpz: the realisation mark of an approved order line (slot 6) and the edit of a line of an
// approved receipt document (slot 7).

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uDpzOperacje.h"
#include "uLogCommon.h"
#include "uLogDpz.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

using AppLog::vynIntValue;
using AppLog::vynValue;
namespace op = dpz::op;
using op::kJeden;
using op::kZero;

namespace {


// The origins of a generated receipt, tested in this order: the last one found names it.
struct TPochodzenie
{
    const char *identyfikator;
    const char *kolumna;
    const char *rodzaj;   // RODZAJ_POWIAZANIA of a link, or null
    const char *slowo;
};
const TPochodzenie kPochodzenie[] = {
    {"MI_INW", "FK_DEW_PRZYCHOD", nullptr, "inwentaryzacji"},
    {"MI_DPW", "FK_DEW_POWIAZANY", "15", "kompletacji"},
    {"MI_DPW", "FK_DEW_POWIAZANY", "20", "dekompletacji"},
    {"MI_DPR", "FK_DEW_PRZYCHOD", nullptr, "produkcji"},
};

QString pochodzenie(const QString &dokument)
{
    QString slowo;
    for (const TPochodzenie &p : kPochodzenie) {
        const int n = AppIF->IConst(QLatin1String(p.identyfikator));
        const bool jest = p.rodzaj
            ? op::Istnieje(n, {{p.kolumna, dokument}, {"RODZAJ_POWIAZANIA", QLatin1String(p.rodzaj)}})
            : op::Istnieje(n, {{p.kolumna, dokument}});
        if (jest)
            slowo = QLatin1String(p.slowo);
    }
    return slowo;
}

// The refusal of the receipt-line edit (shown), or null when the line may be edited.
const char *odmowaEdycji(const QString &linia, const QString &dokument, const TAppMapa &naglowek)
{
    if (vynValue(&naglowek, QStringLiteral("ZAKSIEGOWANY"), kZero) == kJeden)
        return "Operacja dozwolona tylko dla dokumentów nieobjętych wyceną magazynu.";
    const int zwrot = LogCommon::DokumentSystemowy(QStringLiteral("ZWO"));
    if (zwrot > 0 && vynIntValue(&naglowek, QStringLiteral("FK_DKM"), 0) == zwrot)
        return "Operacja nie jest dostępna dla dokumentów zwrotu od odbiorcy.";
    if (op::Istnieje(IDX("MI_DPW"), {{"FK_DEW_POWIAZANY", dokument}, {"RODZAJ_POWIAZANIA", QStringLiteral("10")}}))
        return "Nie można edytować pozycji dokumentu, ponieważ jest ona powiązana z pozycją dokumentu MM-.";
    if (op::Istnieje(IDX("MI_DPZPW"), {{"FK_DPZ_ZRODLO", linia}, {"TYP_POWIAZANIA", QStringLiteral("18")}}))
        return "Nie można edytować pozycji dokumentu, ponieważ jest ona powiązana z pozycją faktury zakupu. "
               "Należy wprowadzić zmiany w dokumencie faktury zakupu.";
    return nullptr;
}

// The order-side status of the line to be marked: the read's result, 0 when the mark is refused.
int statusZamowienia(const QString &dokument, const QString &linia, int id)
{
    const int widok = dokument == QLatin1String("ZD") ? IDX("MI_DPZDS")
        : dokument == QLatin1String("ZO")             ? IDX("MI_DPZRZR")
                                                      : 0;
    TvynView *zamowienia = widok ? AppIF->Views.Val(widok) : nullptr;
    // Another kind of order has no view to consult: nothing changes.
    if (!zamowienia)
        return 0;
    QString status;
    int wynik = zamowienia->SelectFieldPk(status, QStringLiteral("STATUS_REALIZACJI"), linia);
    if (wynik <= 0)
        return wynik;
    if (status == QLatin1String("2")) {
        op::Informacja("Nieodpowiedni status do wykonania tej operacji!");
        return 0;
    }
    if (dokument == QLatin1String("ZO")) {
        TAppMapa params{{QStringLiteral("DPZ_ID"), linia}};
        TAppMapa wyniki;
        wynik = TLog::OperacjaObiektu(IDX("MI_RZW"), sloty::rzw::kZwolnijCalaRezerwacje, &params, nullptr, id, &wyniki);
    }
    return wynik;
}

}   // namespace

int LogDpz::ZmienStatusRealizacji(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    const QString klucz = QString::number(id);
    TAppMapa linia;
    int wynik = Tabela() ? Tabela()->SelectRecordPk(&linia, klucz, true) : -1;
    if (wynik <= 0)
        return wynik;
    TAppMapa naglowek;
    TvynTable *naglowki = AppIF->Tables.Val(IDX("MI_DEW"));
    const QString dokument = QString::number(vynIntValue(&linia, QStringLiteral("FK_DEW"), 0));
    wynik = naglowki ? naglowki->SelectRecordPk(&naglowek, dokument, true) : -1;
    if (wynik <= 0 || vynIntValue(&naglowek, QStringLiteral("STATUS"), 0) < 2) {
        op::Informacja("Aby zmienić status realizacji dokument musi być zatwierdzony!");
        return 0;
    }
    const bool oznacz = vynValue(&linia, QStringLiteral("STATUS_REALIZACJI")) == kZero;
    if (oznacz)
        wynik = statusZamowienia(vynValue(params, QStringLiteral("DOKUMENT")), klucz, id);
    if (wynik <= 0)
        return wynik;
    TAppMapa zmiana{{QStringLiteral("STATUS_REALIZACJI"), oznacz ? kJeden : kZero}};
    QString pole;
    wynik = Tabela()->UpdatePk(&zmiana, pole, klucz, false, false);
    if (wynik > 0) {
        const TAppMapa historia{
            {QStringLiteral("_@MI"), QString::number(IDX("MI_DEW"))},
            {QStringLiteral("OPIS"),
             QStringLiteral("Oznaczenie pozycji ") + vynValue(&linia, QStringLiteral("PRD_KOD"))
                 + QStringLiteral(" jako ")
                 + (oznacz ? QStringLiteral("zrealizowanej.") : QStringLiteral("niezrealizowanej."))}};
        DodajHistorie(&historia, 1, naglowki, dokument.toInt());
    }
    return wynik;
}

int LogDpz::EdycjaPozycjiPrzyjecia(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    const QString klucz = QString::number(id);
    const TAppMapa linia = op::Wiersz(IDX("MI_DPZ"), klucz);
    if (linia.empty())
        return 0;
    const QString dokument = vynValue(&linia, QStringLiteral("FK_DEW"));
    const TAppMapa naglowek = op::Wiersz(IDX("MI_DEW"), dokument);
    // The approved receipt's stock is posted from its lines: a changed line would leave the stock
    // behind, so the line changes only after a return to draft.
    if (vynValue(&naglowek, QStringLiteral("STATUS")) == QLatin1String("2"))
        return Blad(iDOKUMENT_NIE_DRAFT, QString(), vynKmn::kmnInformacja);
    if (const char *odmowa = odmowaEdycji(klucz, dokument, naglowek)) {
        op::Informacja(odmowa);
        return 0;
    }
    const QString slowo = pochodzenie(dokument);
    if (!slowo.isEmpty()
        && !op::Pytanie(QStringLiteral("Wybrany dokument został wygenerowany automatycznie w wyniku ") + slowo
                        + QStringLiteral(". Czy kontynuować?")))
        return 0;
    const TEditFormOpener formularz = AppIF->Edits.Val(IDX("MI_DPZDS"));
    if (!formularz)
        return 0;
    // The line's save, its revaluation, the history row and the document's value stand or fall
    // together: a failed step leaves the line as it was.
    return op::WTransakcji(*this, [&](TvynDbTech *dbt) {
        TAppMapa params, wartosci;
        int wynik = formularz(IDX("MI_DPZ"), true, klucz, &params, &wartosci, owner);
        if (wynik <= 0)
            return wynik;
        wynik = AppLog::Procedura(IDX("SPI_P_DEW_RZ_WYCEN3"), {{QStringLiteral("PI_DPZ_ID_PRZYCHOD"), klucz}}, nullptr,
                                  dbt);
        if (wynik <= 0)
            return wynik;
        TvynTable *historia = AppIF->Tables.Val(IDX("MI_HST"));
        TAppMapa wiersz{
            {QStringLiteral("MI"), QString::number(IDX("MI_DEW"))},
            {QStringLiteral("ID_REKORDU"), dokument},
            {QStringLiteral("KOD_REKORDU"), vynValue(&linia, QStringLiteral("PRD_KOD"))},
            {QStringLiteral("STATUS_ZMIANY"), QStringLiteral("12")},
            {QStringLiteral("FK_LGW"), AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("ID")) : QString()}};
        QString pole;
        wynik = historia ? historia->Insert(&wiersz, pole, true, true, dbt) : -1;
        if (wynik <= 0)
            return wynik;
        return AppLog::Procedura(IDX("SPI_P_DEW_WARTOSC"), {{QStringLiteral("PI_DEW_ID"), dokument}}, nullptr, dbt);
    });
}
