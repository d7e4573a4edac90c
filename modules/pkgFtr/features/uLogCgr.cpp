// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCgr.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uFtrPrawa.h"
#include "uvynPomocLogiki.h"

namespace {

// Keeps the feature groups: it hands out keys, refuses a name already in use and clones a group
// through a stored procedure before opening the copy in its form. The check and the message meet
// in iNAZWA_ISTNIEJE, which SprawdzPoprawnosc reports and ListaBledow turns into text.
constexpr vyn::views::TPrzeniesienie kRekordy[] = {
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_CGR")},
    {vyn::views::TPrzeniesienie::Procedura, IDX("SPI_P_CGR_KLONUJ")},
};

}   // namespace

LogCgr::LogCgr() : TLog(IDX("MI_CGR"))
{
    UstawPrawa(ftr::PrawaKatalogu());
}

QString LogCgr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_CGR_ID"));
}

QString LogCgr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iNAZWA_ISTNIEJE, "Grupa cech o takiej nazwie już istnieje!"}});
}

int LogCgr::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // A deletion passes without the name check. Otherwise pk goes along with the values, and on a
    // clash pole names the field at fault.
    if (usuwanie || vyn::views::Unikalne(Tabela(), QStringLiteral("NAZWA"), wartosci, pk))
        return 1;
    pole = QStringLiteral("NAZWA");
    return Blad(iNAZWA_ISTNIEJE, QString());
}

int LogCgr::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj); prawo < 1)
        return prawo;
    // The copy and its form share one transaction: the form's positive result commits both.
    return vyn::views::WTransakcji(*this, [&] {
        TAppMapa we{{QStringLiteral("PI_ID_CGR"), QString::number(id)},
                    {QStringLiteral("PI_UZT_ID"), ftr::Uzytkownik()}};
        TAppMapa wy;
        const int wynik = AppLog::SPExecute(IDX("SPI_P_CGR_KLONUJ"), &we, &wy);
        // A result below 1 leaves before the form is looked up, so the form opens only on a copy
        // that the procedure reported as made.
        if (wynik < 1)
            return wynik;
        const TEditFormOpener forma = AppIF ? AppIF->Edits.Val(Identyfikator()) : TEditFormOpener();
        // The form opens in edit mode on the copy's key, as the row already exists. With no form
        // registered the result is -1, which is not positive, so the copy is not committed.
        return forma ? forma(Identyfikator(), true, wy[QStringLiteral("PO_CGR_ID")], params, wartosci, owner) : -1;
    });
}

void LogCgr::ZmienDbTech(TvynDbTech *dbt)
{
    vyn::views::PrzeniesRekordy(kRekordy, dbt);
}

int LogCgr::WstawNowyRekord()
{
    QString pole;
    TAppMapa wartosci{{QStringLiteral("NAZWA"), QString()}};
    return Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, false);
}
