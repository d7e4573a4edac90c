// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCwr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uFtrPrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

// Keeps the feature values, whose codes are checked for uniqueness inside one group rather than
// across the table. Adding runs in a fixed order: the right, the form, then the procedure that
// needs the key the form returned.
LogCwr::LogCwr() : TLog(IDX("MI_CWR"))
{
    UstawPrawa(ftr::PrawaKatalogu());
}

QString LogCwr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_CWR_ID"));
}

QString LogCwr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iKOD_ISTNIEJE, "Pole kod cechy musi mieć wartość unikatową"}});
}

int LogCwr::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie || !Tabela())
        return 1;
    // The group condition narrows the search for duplicates: code "XL" in group 3 does not stop
    // "XL" in group 5, but a second "XL" in group 3 is refused with iKOD_ISTNIEJE.
    const TAppMapa grupa{{QStringLiteral("FK_CGR"), AppLog::vynValue(wartosci, QStringLiteral("FK_CGR"))}};
    const QString where = Tabela()->MakeWhere(&grupa, QString());
    if (vyn::views::Unikalne(Tabela(), QStringLiteral("WARTOSC"), wartosci, pk, where))
        return 1;
    pole = QStringLiteral("WARTOSC");
    return Blad(iKOD_ISTNIEJE, QString());
}

int LogCwr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QString(), wartosci); prawo < 1)
        return prawo;
    const TEditFormOpener forma = AppIF ? AppIF->Edits.Val(Identyfikator()) : TEditFormOpener();
    if (!forma)
        return -1;
    const int id = forma(Identyfikator(), false, QStringLiteral("0"), params, wartosci, owner);
    // A form result below 1 means there is no new key, so the procedure is not run and the caller
    // gets that result unchanged.
    if (id < 1)
        return id;
    // The saved value stays whatever the procedure answers.
    TAppMapa we{{QStringLiteral("PI_CWR_ID"), QString::number(id)}, {QStringLiteral("PI_UZT_ID"), ftr::Uzytkownik()}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_CWR_DODAJ_PCC"), &we, &wy);
    return id;
}
