// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPlj.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uDocSloty.h"
#include "uLoySloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

// Awards loyalty points for a sales document and takes them back. NaliczPunkty reads the document,
// lets the user pick a card in the dialog and leaves the writing to a database procedure;
// UsunPunkty compares the award with the card's balance and then deletes it. Both slots receive
// the key of the document, not that of a ledger row.
constexpr int kPljWykorzystane = -201;

// The award rows of the document.
QString warunekNaliczenia(const TvynTable &tabela, int dokument)
{
    // Without the type, UsunPunkty would also delete rows of other operations that carry the same
    // document.
    const TvynRecord warunek{{QStringLiteral("TYP_OPERACJI"), QStringLiteral("0")},
                             {QStringLiteral("FK_DEW"), QString::number(dokument)}};
    return tabela.MakeWhere(&warunek, QString());
}

}   // namespace

LogPlj::LogPlj() : TLog(IDX("MI_PLJ"))
{
    UstawPrawa(QStringLiteral("UPR_SPR_EDK"));
    UstawOperacje(sloty::plj::kNaliczPunkty, &LogPlj::NaliczPunkty, Polecenie::Dodaj);
    UstawOperacje(sloty::plj::kUsunPunkty, &LogPlj::UsunPunkty, Polecenie::Usun);
}

QString LogPlj::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PLJ_ID"));
}

QString LogPlj::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod,
                                  {{kPljWykorzystane,
                                    "Nie można usunąć wybranego dokumentu z programu lojalnościowego, ponieważ "
                                    "wykorzystano już zgromadzone punkty."}});
}

int LogPlj::NaliczPunkty(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    TvynRecord dokument;
    if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr)
        widok->SelectRecordPk(&dokument, QString::number(id), true);
    // One flag picks both the amount and its label, so the dialog cannot show a net amount marked
    // as gross.
    const bool brutto = AppLog::Konfiguracja(QStringLiteral("PLJ_BRUTTO")) == AppLog::kJeden;
    TAppMapa wartosci{
        {QStringLiteral("DEW_KOD"), AppLog::vynValue(&dokument, QStringLiteral("KOD"))},
        {QStringLiteral("DEW_WARTOSC"),
         AppLog::vynValue(&dokument,
                          brutto ? QStringLiteral("WARTOSC_BRUTTO_PLN") : QStringLiteral("WATROSC_NETTO_PLN"))},
        {QStringLiteral("DEW_BRUTTO"), brutto ? QStringLiteral("PLN brutto") : QStringLiteral("PLN netto")}};
    TAppMapa wynik;
    if (OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kPobierzNumerKlj, &wartosci, owner, 0, &wynik) <= 0)
        return 0;
    // A dialog confirmed without "Nalicz punkty" awards nothing; a missing answer counts as "0".
    if (AppLog::vynValue(&wynik, QStringLiteral("NALICZ"), QStringLiteral("0")) != AppLog::kJeden)
        return 0;
    // Where the configuration requires no card, the dialog can be confirmed without one, and the
    // procedure then receives 0 as the card.
    const int karta = AppLog::vynIntValue(&wynik, QStringLiteral("ID"), 0);
    return AppLog::Procedura(
        IDX("SPI_P_PLJ_WARTOSC"),
        {{QStringLiteral("PI_KLJ_ID"), QString::number(karta)}, {QStringLiteral("PI_DEW_ID"), QString::number(id)}});
}

int LogPlj::UsunPunkty(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    TvynTable *tabela = Tabela();
    if (!tabela)
        return -1;
    const QString warunek = warunekNaliczenia(*tabela, id);
    TvynRecord naliczenie;
    tabela->SelectRecordWhere(&naliczenie, warunek, true);
    // With no award found, or one without a card, this is 0 and the balance is not tested.
    const int karta = AppLog::vynIntValue(&naliczenie, QStringLiteral("FK_KLJ"), 0);
    if (karta > 0) {
        const TvynRecord kartaWarunek{{QStringLiteral("FK_KLJ"), QString::number(karta)}};
        QString saldo;
        // The balance is the sum of all the card's rows, this award included. An award of 50
        // followed by a row of -30 leaves 20, below 50, so the deletion is refused; with a further
        // award of 40 the balance is 60 and removing the 50 leaves 10.
        tabela->SelectFieldWhere(saldo, QStringLiteral("COALESCE( SUM( LICZBA_PUNKTOW ), 0 )"),
                                 tabela->MakeWhere(&kartaWarunek, QString()));
        if (vyn::rtl::StrToIntDef(saldo.trimmed(), 0)
            < AppLog::vynIntValue(&naliczenie, QStringLiteral("LICZBA_PUNKTOW"), 0))
            return Blad(kPljWykorzystane, QString(), vynKmn::kmnInformacja);
    }
    return tabela->DeleteWhere(warunek);
}
