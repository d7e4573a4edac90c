// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRbfKor.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLinPomoc.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "vynStringList.h"
#include "uWhsSloty.h"

#include <cmath>

using lin::edycjaLinii;
using lin::rekord;
using lin::tabela;
using lin::wartosc;
using lin::widok;
using lin::wTransakcji;

namespace {

// Edits and clears issue-side correction lines and makes their reservations follow the quantity.
// LogRbfKor runs the form and rezerwacjePoKorekcie in one transaction, and Usun saves zeros before
// releasing the reservations batch by batch. This table lists the tables, views and the procedure
// that ZmienDbTech moves to the transaction's back-end; a record used in those steps but left out
// would work outside it. LogRbfSprKor checks discount and price and chooses between two forms, and
// LogZalKor supplies keys. All three classes are built on MI_RBF and draw keys from one generator.
constexpr vyn::views::TPrzeniesienie kRekordyRbfKor[] = {
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RBFKOR")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_RBF")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RBF")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_RZW")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RZW")},
    {vyn::views::TPrzeniesienie::Procedura, IDX("SPI_P_RZW_REZERWACJE")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RRBSM")},
};

// Texts for the codes that SprawdzPoprawnosc of LogRbfSprKor refuses with; ListaBledow looks them
// up.
const vyn::views::TKomunikat kBledySprzedazy[] = {
    {LogRbfSprKor::iRABAT, "Wartość procentowa rabatu musi być mniejsza od 100."},
    {LogRbfSprKor::iCENA, "Cena sprzedaży musi być większa od zera."},
};

// The issue lines' generator serves every logic on their table.
QString kluczLiniiRbfKor()
{
    return AppLog::GenId(QStringLiteral("P_RBF_ID"));
}

// The where text of the reservations of the line (its key as a whole number).
QString rezerwacjeLinii(const QString &linia)
{
    // The key is turned into an int first, so the where text can only carry a number: "17" gives
    // "FK_RZW_RBF = 17", and a text that is no number gives 0.
    return QStringLiteral(" WHERE FK_RZW_RBF = %1").arg(linia.trimmed().toInt());
}

double liczbaKorekty(const QString &tekst)
{
    return AppLog::vynStrToDouble(tekst, 0);
}

}   // namespace

LogRbfKor::LogRbfKor() : TLogPozycjiDokumentu(IDX("MI_RBF"))
{}

QString LogRbfKor::NewPKValue()
{
    return kluczLiniiRbfKor();
}

int LogRbfKor::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    // A deletion takes no quantity back, so there is nothing to compare.
    if (usuwanie)
        return 1;
    // The limit is read from the return view for this line. When the row or its ILOSC_DOSTEPNA is
    // absent the limit is 0, and every quantity above 0 is refused.
    const TAppMapa korekta = rekord(widok("MI_RBFKOR"), pk);
    // Returning exactly what is left passes: 5 of 5 is accepted, 6 of 5 is refused.
    if (liczbaKorekty(wartosc(wartosci, "ILOSC", "0")) > liczbaKorekty(wartosc(&korekta, "ILOSC_DOSTEPNA", "0"))) {
        lin::informacja("Ilość zwracana nie może być większa od ilości pozostałej do zwrotu.");
        return -1;
    }
    return 1;
}

int LogRbfKor::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    TAppMapa puste;
    TAppMapa &p = params ? *params : puste;
    const QString klucz = QString::number(id);
    // Kept outside the lambda because the work answers the transaction only with 1 or 0, while the
    // caller needs the form's or the reservation step's own result.
    int r = 0;
    const int wynik = wTransakcji(*this, [&] {
        r = edycjaLinii(IDX("MI_RBFKOR"), IDX("MI_RBF"), true, klucz, &p, wartosci, owner);
        int lista = 1;
        // The reservations are adjusted only after a successful save, and not at all for
        // correction kind "4".
        if (r > 0 && wartosc(&p, "PI_RODZAJ_KOREKTY") != QLatin1String("4"))
            r = rezerwacjePoKorekcie(r, klucz, lista, owner);
        // Two results decide the commit: r of the form or the single reservation, and lista of the
        // reservation list. lista starts at 1, so it blocks nothing when no list was opened.
        return r >= 1 && lista >= 1 ? 1 : 0;
    });
    // A failed transaction (start or commit) is the result; else the form's or the update's.
    return wynik < 0 ? wynik : r;
}

int LogRbfKor::rezerwacjePoKorekcie(int r, const QString &klucz, int &lista, QWidget *owner)
{
    // Read after the form's save, so the row carries the new ILOSC that the single reservation
    // takes over below.
    const TAppMapa linia = rekord(Tabela(), QString::number(r));
    if (wartosc(&linia, "RD_REZERWACJA", "0") != QLatin1String("1"))
        return r;
    TvynTable *rzw = tabela("MI_RZW");
    if (!rzw)
        return -1;
    const QString where = rezerwacjeLinii(klucz);
    const int ile = rzw->RecordCount(where);
    // Several reservations cannot be adjusted without a choice, so the user spreads the quantity
    // in the list. Its answer goes into lista, while r keeps the line's result.
    if (ile > 1) {
        TAppMapa mapa{{QStringLiteral("RBF_ID"), QString::number(r)},
                      {QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC"), QStringLiteral("1")},
                      {QStringLiteral("UKRYJ_LISTE_PARTII"), QStringLiteral("1")}};
        lista = TLog::OperacjaObiektu(IDX("MI_RZW"), sloty::rzw::kPokazListeRezerwacji, &mapa, owner, 0, nullptr);
        return r;
    }
    // No reservation leaves the line's result as it is; a negative count is an error and stops the
    // commit.
    if (ile != 1)
        return ile < 0 ? ile : r;
    // The one reservation follows the returned quantity, within what the reservation procedure allows.
    QString partia;
    if (rzw->SelectFieldWhere(partia, QStringLiteral("FK_RZW_PRT"), where) < 0)
        return -1;
    // A batch key of 0 or less, or an empty one, is passed as an empty text, meaning the
    // reservation has no batch. The procedure's answer becomes r, so 0 or less rolls the form's
    // save back.
    return vyn::views::UstawRezerwacje(QString(), klucz, partia.toInt() > 0 ? partia : QString(),
                                       wartosc(&linia, "ILOSC", "0"));
}

int LogRbfKor::Usun(const QString &pk, TAppMapa *)
{
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    return wTransakcji(*this, [&] {
        TAppMapa zera{{QStringLiteral("ILOSC"), QStringLiteral("0")},
                      {QStringLiteral("ILOSC_JM"), QStringLiteral("0")}};
        QString pole;
        // The quantity is cleared first; if that save is refused, the reservations are not
        // touched.
        const int wynik = Zapisz(true, pk, pole, &zera, false, false);
        if (wynik <= 0)
            return wynik;
        // The reservations go with the quantity, so that no stock stays held for the line.
        TvynTable *rzw = tabela("MI_RZW");
        vyn::data::StringList partie;
        // The batch keys are collected before any reservation is changed, so the loop below does
        // not depend on rows it is altering.
        if (!rzw
            || rzw->SelectListWhere(&partie, QStringLiteral("FK_RZW_PRT"), rezerwacjeLinii(pk), false, true, false) < 0)
            return -1;
        // Each batch's rows, then those without a batch (an empty list item or none at all).
        QStringList klucze;
        for (const vyn::data::StringItem &partia : partie)
            if (partia.text.toInt() > 0)
                klucze << partia.text;
        // Added once in every case. A list of "12", "" and "15" gives the calls 12, 15 and then
        // empty, so the rows without a batch are handled a single time.
        klucze << QString();
        for (const QString &partia : klucze)
            if (vyn::views::UstawRezerwacje(QString(), pk, partia, QStringLiteral("0")) <= 0)
                return -1;
        return wynik;
    });
}

void LogRbfKor::ZmienDbTech(TvynDbTech *dbt)
{
    vyn::views::PrzeniesRekordy(kRekordyRbfKor, dbt);
}

LogRbfSprKor::LogRbfSprKor() : TLogPozycjiDokumentu(IDX("MI_RBF"))
{}

QString LogRbfSprKor::NewPKValue()
{
    return kluczLiniiRbfKor();
}

QString LogRbfSprKor::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledySprzedazy);
}

// The discount is checked before the price and the first refusal ends the check, so one message
// appears at a time. The field at fault goes back through pole.
int LogRbfSprKor::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // A text that is no number is refused like one out of range.
    const double rabat = AppLog::vynStrToDouble(wartosc(wartosci, "RABAT", "0"), std::nan(""));
    if (std::isnan(rabat) || rabat <= -100.0)
        return vyn::views::Odmowa(*this, QStringLiteral("RABAT"), iRABAT, pole);
    // The default of 0 is enough for the price: a missing or unreadable one becomes 0 and is
    // refused by the same test as an entered 0.
    const double cena = AppLog::vynStrToDouble(wartosc(wartosci, "CENA_WALUTA", "0"), 0);
    if (cena <= 0.0)
        return vyn::views::Odmowa(*this, QStringLiteral("CENA_WALUTA"), iCENA, pole);
    return 1;
}

int LogRbfSprKor::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    bool ok = false;
    const int zaliczka = wartosc(params, "KOREKTA_DO_ZALICZKI", "0").trimmed().toInt(&ok);
    const QString klucz = QString::number(id);
    // A "KOREKTA_DO_ZALICZKI" that is a whole number other than 0 leads to the MI_ZALKOR form,
    // which saves through the logic of the same identifier. A missing, zero or unreadable value
    // takes the ordinary form, which saves through MI_RBF.
    if (ok && zaliczka != 0)
        return edycjaLinii(IDX("MI_ZALKOR"), IDX("MI_ZALKOR"), true, klucz, params, wartosci, owner);
    return edycjaLinii(IDX("MI_RBFSPRKOR"), IDX("MI_RBF"), true, klucz, params, wartosci, owner);
}

LogZalKor::LogZalKor() : TLogPozycjiDokumentu(IDX("MI_RBF"))
{}

// The rows go into the issue-line table, so the key must come from that table's generator to stay
// clear of keys given out by the other classes.
QString LogZalKor::NewPKValue()
{
    return kluczLiniiRbfKor();
}
