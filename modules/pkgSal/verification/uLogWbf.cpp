// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWbf.h"

#include "FbQuery.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLogPrzeniesienie.h"
#include "uSalSloty.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QLocale>
#include <vector>

namespace {

// The number of the AppData map whose ID is the login's key, stored as FK_LGW in the buffer.
constexpr int kWbfMapaLogowania = 8;
const QString kWbfLgw = QStringLiteral("FK_LGW");
const QString kWbfDew = QStringLiteral("FK_DEW");
const QString kWbfNumer = QStringLiteral("NUMER_SERYJNY");

// The codes that zeskanowany reports for a scan with no match and for one with several.
// ListaBledow turns them into these texts.
constexpr vyn::views::TKomunikat kWbfBledy[] = {
    {-201, "Nie odnaleziono asortymentu o podanym kodzie."},
    {-202, "Nie można jednoznacznie zidentyfikować asortymentu."},
};

// What a verification works with, all on its back-end.
constexpr TPrzeniesienie kWbfRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_WBF")},
    {TPrzeniesienie::Tabela, IDX("MI_PRD")},
    {TPrzeniesienie::Tabela, IDX("MI_DPZ")},
    {TPrzeniesienie::Tabela, IDX("MI_DEW")},
    {TPrzeniesienie::Widok, IDX("MI_WBF")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_WBF_WERYFIKUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_WBF_DODAJ")},
};

// A whole number of the text; 0 for anything else.
int wbfCalkowita(const QString &tekst)
{
    // " 12 " gives 12, while "12a", an empty text and a number too large for int give 0, because
    // toInt fails on them.
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The keys (at most two) of the products whose upper-cased barcode or code matches the pattern by
// LIKE; nullopt when the query failed. The pattern is bound: "%" and "_" act as wildcards, a quote
// is data.
std::optional<std::vector<int>> wbfProdukty(const QString &wzor)
{
    // No database gives nullopt, not an empty list: an empty list would tell the user that the
    // product does not exist.
    if (!AppDM || !AppDM->AppDb)
        return std::nullopt;
    // The lookup has a read-only transaction of its own, apart from the one the verification runs
    // in.
    vyn::fb::FbTransaction transakcja(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
    // Two rows are enough to tell a unique match from an ambiguous one. With five matching
    // products two keys come back, and the caller reports -202.
    vyn::fb::FbQuery zapytanie(transakcja,
                               QStringLiteral("SELECT FIRST 2 ID FROM PRODUKTY WHERE "
                                              "UPPER(KOD_KRESKOWY) COLLATE UTF8 LIKE :WZOR OR "
                                              "UPPER(KOD) COLLATE UTF8 LIKE :WZOR"));
    zapytanie.setParam(QStringLiteral("WZOR"), wzor);
    if (!zapytanie.open()) {
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("[weryfikacja] ") + zapytanie.errorText());
        return std::nullopt;
    }
    zapytanie.fetchAll();
    std::vector<int> klucze;
    for (int r = 0; r < zapytanie.recordCount(); ++r)
        klucze.push_back(zapytanie.value(r, 0).toInt());
    return klucze;
}

}   // namespace

LogWbf::LogWbf() : TLog(IDX("MI_WBF"))
{
    // The buffer is the login's own work: adding (scanning) and deleting need no right.
    UstawPrawa(BezPrawa);
    // Both operations are open to any login, like adding and deleting.
    UstawOperacje(sloty::wbf::kWeryfikuj, &LogWbf::Weryfikuj, BezPrawa);
    UstawOperacje(sloty::wbf::kRozpocznijWeryfikacje, &LogWbf::RozpocznijWeryfikacje, BezPrawa);
}

QString LogWbf::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WBF_ID"));
}

QString LogWbf::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kWbfBledy);
}

int LogWbf::Dodaj(TAppMapa *params, TAppMapa *, QWidget *owner)
{
    // Just the parameters are passed on, since the loop asks for its own values. The answer is
    // therefore 1 even when nothing was scanned.
    return Weryfikuj(params, owner, 0, nullptr);
}

void LogWbf::ZmienDbTech(TvynDbTech *dbt)
{
    // A table, view or procedure that the verification starts to use has to be added to
    // kWbfRekordy as well, or its work would not share the transaction that is confirmed or rolled
    // back as a whole.
    PrzeniesRekordy(kWbfRekordy, dbt);
}

int LogWbf::Weryfikuj(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    // Null parameters become an empty map, in which both keys later read as 0.
    const TAppMapa parametry = params ? *params : TAppMapa();
    TAppMapa dialog{{QStringLiteral("_@TITLE"), QStringLiteral(" · WPROWADŹ KOD/KOD KRESKOWY · ")},
                    {QStringLiteral("_@BITMAP"), QStringLiteral("0")},
                    {QStringLiteral("_@SECOND_BUTTON_CAPTION"), QStringLiteral("Zakończ")},
                    {QStringLiteral("_@IF_REFRESH"), QString::number(IDX("MI_WBF"))},
                    {QStringLiteral("XHINT"), QStringLiteral("KOD LUB KOD KRESKOWY ASORTYMENTU")}};
    TAppMapa wartosci;
    while (AppIF) {
        // The previous code is removed before each round, so the dialog does not offer it again.
        // The map itself lives across the rounds.
        wartosci.erase(kWbfNumer);
        // A result below 1 is the way out of the loop.
        if (AppIF->Dialog(IDX("DI_NSR"), &wartosci, &dialog, owner) < 1)
            break;
        // The scan has no result to check: an unknown code shows its message and the loop asks for
        // the next one.
        zeskanowany(AppLog::vynValue(&wartosci, kWbfNumer), parametry);
    }
    return 1;
}

void LogWbf::zeskanowany(const QString &tekst, const TAppMapa &params)
{
    // The query compares with UPPER of both columns, so the scanned text is upper-cased too:
    // "abc1" finds "ABC1".
    const std::optional<std::vector<int>> znalezione = wbfProdukty(QLocale().toUpper(tekst));
    // The lookup failed, so the scan is dropped without a message to the user; a query error is
    // already in the log.
    if (!znalezione)
        return;
    // Nothing is added unless exactly one product matches. No match gives -201 and two keys give
    // -202.
    if (znalezione->size() != 1) {
        const QString komunikat = ListaBledow(znalezione->empty() ? -201 : -202, QString());
        AppIF->Kom(komunikat, vynKmn::kmnInformacja, 3);
        return;
    }
    // The login and document come from the caller's parameters, the product from the lookup.
    // front() is valid because the size was checked to be 1.
    AppLog::Procedura(IDX("SPI_P_WBF_DODAJ"),
                      {{QStringLiteral("PI_LGW_ID"), QString::number(wbfCalkowita(AppLog::vynValue(&params, kWbfLgw)))},
                       {QStringLiteral("PI_DEW_ID"), QString::number(wbfCalkowita(AppLog::vynValue(&params, kWbfDew)))},
                       {QStringLiteral("PI_PRD_ID"), QString::number(znalezione->front())}});
}

int LogWbf::RozpocznijWeryfikacje(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    // A verification needs an existing document, so a key of 0 or less ends here, before a
    // transaction is started.
    if (id <= 0 || !AppIF)
        return 0;
    // WTransakcji supplies the back-end and the confirm flag, and the lambda adds the document and
    // the window's owner. What weryfikacja leaves in the flag decides between commit and rollback.
    return vyn::views::WTransakcji(
        *this, [this, id, owner](TvynDbTech *dbt, bool &zatwierdz) { return weryfikacja(dbt, zatwierdz, id, owner); });
}

// The order matters: empty the buffer, let the user scan, compare, write the history. The early
// returns do not touch zatwierdz, so the emptied buffer and the scanned rows are not kept.
int LogWbf::weryfikacja(TvynDbTech *, bool &zatwierdz, int dokument, QWidget *owner)
{
    // Without AppData, or without a numeric ID, the key is 0.
    const int logowanie = wbfCalkowita(AppData ? AppData->Val(kWbfMapaLogowania, QStringLiteral("ID")) : QString());
    // The buffer of this login only, emptied inside the verification's transaction.
    if (!Tabela() || Tabela()->DeleteWhere(QStringLiteral(" WHERE FK_LGW = %1").arg(logowanie)) < 0)
        return 0;
    // TfmWbfLst reads FK_LGW and FK_DEW from these parameters to filter its rows, and hands them
    // back to Dodaj for each new record. They must therefore name the same login and document as
    // the calls below.
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), kWbfDew},
               {QStringLiteral("_@TITLE"), QStringLiteral(" · WERYFIKACJA DOKUMENTU · ")},
               {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
               {QStringLiteral("_@LISTA_ZATWIERDZ"), QStringLiteral("1")},
               {QStringLiteral("_@AUTOINSERT"), QStringLiteral("1")},
               {kWbfLgw, QString::number(logowanie)},
               {kWbfDew, QString::number(dokument)}};
    constexpr int lista = IDX("MI_WBF");
    // The window returns after the scanning is finished. Without a positive result neither the
    // comparison nor the history row is made.
    if (AppIF->fmLista(lista, false, lista, lista, &p, owner) <= 0)
        return 0;
    // The comparison's own refusal is shown by the procedure call; the verification is kept.
    AppLog::Procedura(IDX("SPI_P_WBF_WERYFIKUJ"),
                      {{QStringLiteral("PI_DEW_ID"), QString::number(dokument)},
                       {QStringLiteral("PI_LGW_ID"), QString::number(logowanie)}});
    // The history row needs no further values, so the map is empty; the status and the document's
    // key are passed separately.
    const TAppMapa historia;
    DodajHistorie(&historia, iSTATUS_WERYFIKACJI, AppIF->Tables.Val(IDX("MI_DEW")), dokument);
    // Set last, so that the transaction is confirmed after the comparison and the history row.
    zatwierdz = true;
    return 1;
}
