// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRzg.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uClaimsPomoc.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

// Controls how complaint reports are added and saved. Dodaj checks the right, lets the user choose
// the contractor and passes that key to the base through both maps; SprawdzPoprawnosc later
// requires the contractor and a status; Wstaw assigns the number together with the write.
LogRzg::LogRzg() : TLog(IDX("MI_RZG"))
{
    // Kept under the rights of the sales documents: issuing, editing and deleting them.
    UstawPrawa(claims::kPrawa);
}

QString LogRzg::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RZG_ID"));
}

QString LogRzg::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(
        kod, {{-301, "Proszę wskazać osobę zgłaszającą."}, {-302, "Proszę wybrać status zgłoszenia."}});
}

int LogRzg::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool pomin)
{
    if (pomin)
        return 1;
    const int kontrahent = claims::Liczba(wartosci, "FK_RZG_KNT");
    if (kontrahent < 1)
        return Blad(-301, QString(), vynKmn::kmnInformacja);
    // A new report's empty key becomes 0, for which LiczbaRewersow returns 0, so the question
    // about receipts is not asked while adding.
    const QString klucz = QString::number(pk.toInt());
    QString zapisany;
    if (Tabela())
        Tabela()->SelectFieldPk(zapisany, QStringLiteral("FK_RZG_KNT"), klucz);
    // The receipts are counted only when the contractor differs from the stored one. With 5
    // stored, 8 chosen and two receipts present the user is asked, and any answer but yes returns
    // 0 and stops the save.
    if (zapisany.toInt() != kontrahent && claims::LiczbaRewersow(klucz.toInt()) > 0
        && !claims::Pytanie(QStringLiteral("Dla edytowanego zgłoszenia reklamacyjnego są już wypełnione rewersy "
                                           "zgłoszeniowe, czy kontynuować?")))
        return 0;
    if (claims::Liczba(wartosci, "FK_RZG_ETK") < 1)
        return Blad(-302, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogRzg::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!params || !wartosci)
        return 0;
    // The right is checked before the selection window opens, so a user without it is not asked to
    // choose in vain.
    if (const int prawo = Prawo(Polecenie::Dodaj); prawo <= 0)
        return prawo;
    // insert leaves a key that is already there unchanged, so settings given by the caller win
    // over these two.
    params->insert({QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")});
    params->insert({QStringLiteral("NIE_SYSTEMOWY"), QStringLiteral("1")});
    const int kontrahent = vyn::views::Wybierz(IDX("MI_KNT"), *params, owner);
    if (kontrahent <= 0)
        return 0;
    const QString klucz = QString::number(kontrahent);
    params->insert({QStringLiteral("FK_RZG_KNT"), klucz});
    wartosci->insert({QStringLiteral("FK_RZG_KNT"), klucz});
    return TLog::Dodaj(params, wartosci, owner);
}

int LogRzg::Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie)
{
    // TLog::Wstaw is named explicitly to avoid calling this override again; the number and code
    // are in the map by the time it runs.
    return claims::WstawNumerowany(*this, wartosci, [&] { return TLog::Wstaw(wartosci, wstawienie); });
}
