// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZmn.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCatUlamek.h"
#include "uvynTable.h"

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kZerowyPrzelicznik = -201;
// Refused on adding only: the pair of products is already in the table.
constexpr int kJuzZamiennikiem = -101;

}   // namespace

using AppLog::vynValue;

LogZmn::LogZmn() : TLog(IDX("MI_ZMN"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
}

QString LogZmn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZMN_ID"));
}

// Turns a refusal code into the text shown for it. The details argument is ignored, and a code not
// listed here gives an empty string.
QString LogZmn::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case kZerowyPrzelicznik: return QStringLiteral("Przelicznik nie może mieć wartości 0!");
    case kJuzZamiennikiem: return QStringLiteral("Ten surowiec już jest na liście zamienników!");
    default: return QString();
    }
}

int LogZmn::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    // A deletion passes before the conversion is looked at, so a row with a zero or absent number
    // can still be removed.
    if (usuwanie)
        return 1;
    // Absent counts as 0, so the map needs both columns on an edit as well as on a new row.
    if (cat::ZeroWPrzeliczniku(wartosci, "PRZELICZNIK_LICZNIK", "PRZELICZNIK_MIANOWNIK"))
        return Blad(kZerowyPrzelicznik, QString());
    // Only new rows are checked: an edited row would find itself and be refused. The pair is
    // directional: with 5 listed as a substitute for 7, adding 5 for 7 again gives -101, while 7
    // for 5 passes.
    if (!edycja && Tabela()) {
        const TAppMapa para{
            {QStringLiteral("FK_PRD"), vynValue(wartosci, QStringLiteral("FK_PRD"))},
            {QStringLiteral("FK_PRD_ZAMIENNIK"), vynValue(wartosci, QStringLiteral("FK_PRD_ZAMIENNIK"))}};
        if (Tabela()->RecordCount(Tabela()->MakeWhere(&para, QString())) > 0)
            return Blad(kJuzZamiennikiem, QString());
    }
    return 1;
}

int LogZmn::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before any list opens, and a result of 0 or less goes back to the
    // caller unchanged.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    const int prd = IDX("MI_PRD");
    const QString produkt = vynValue(wartosci, QStringLiteral("FK_PRD"), QStringLiteral("0"));
    TAppMapa wybor{{QStringLiteral("ZAMIENNIKI_DLA"), produkt},
                   {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@DISABLE_FILTERS"), QStringLiteral("1")},
                   {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("1")}};
    int zamiennik = AppIF ? AppIF->fmLista(prd, true, -1, prd, &wybor, owner) : 0;
    // The feature group is looked up only for a real pick; empty or non-numeric text reads as 0,
    // which means no second list.
    if (zamiennik > 0) {
        QString cechy;
        if (TvynTable *produkty = AppIF->Tables.Val(prd))
            produkty->SelectFieldPk(cechy, QStringLiteral("FK_CGR"), QString::number(zamiennik));
        if (vyn::rtl::StrToIntDef(cechy, 0) > 0) {
            // A product with a feature group stands in through one of its variants.
            wybor[QStringLiteral("FK_CGR")] = QString::number(zamiennik);
            // The second result replaces the first, so leaving the variant list without a pick
            // ends the whole addition; it does not fall back to the product picked before.
            zamiennik = AppIF->fmLista(prd, true, prd, prd, &wybor, owner);
        }
    }
    if (zamiennik <= 0)
        return 0;
    TAppMapa nowy{{QStringLiteral("FK_PRD"), produkt},
                  {QStringLiteral("FK_PRD_ZAMIENNIK"), QString::number(zamiennik)}};
    return TLog::Dodaj(params, &nowy, owner);
}
