// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTrpPlanowanieUpuszczen.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogLpe.h"
#include "uTrpOkna.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"

#include <QStringList>

namespace {

// Turns rows dropped onto a waybill into line planning requests. PlanujUpuszczone cleans the
// dragged keys, picks a Prosby method by the drag source and runs it for each key; the reservation
// and order item methods first look up the linked records through the views. All requests end in
// planuj, which hands them to the waybill logic. Results are not summed: the last request decides
// what is returned.
TvynView *widok(int n)
{
    return AppIF ? AppIF->Views.Val(n) : nullptr;
}

QStringList przeciagniete(const QString &ids)
{
    QStringList klucze;
    for (const QString &id : ids.split(u',', Qt::SkipEmptyParts)) {
        const int k = trp::Liczba(id.trimmed());
        // The number must read back as the same text, which rejects partly numeric or padded keys.
        // From "12, 7,abc,05" the keys 12 and 7 stay, while abc and 05 are skipped with a warning.
        // Repeated keys are kept and planned again.
        if (k > 0 && QString::number(k) == id.trimmed())
            klucze << QString::number(k);
        else if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[planowanie] pominięto klucz: ") + id);
    }
    return klucze;
}

// What the requests of one drop share. The waybill travels inside the parameters as ID_LPR, while
// rekord is the record argument of the operation; the two are separate values.
struct Prosby
{
    QString lpr;
    QWidget *owner;
    int rekord;

    // The map is taken by value because Operacja wants a pointer it may write through; the
    // caller's map stays as it was. Without the waybill logic the result is 0.
    int planuj(TAppMapa params) const
    {
        TLog *listy = AppIF ? AppIF->Logs.Val(IDX("MI_LPE")) : nullptr;
        return listy ? listy->Operacja(LogLpe::sPlanujStany, &params, owner, rekord, nullptr) : 0;
    }

    TAppMapa zDokumentu(const QString &dpz) const
    {
        return {{QStringLiteral("ID_LPR"), lpr},
                {QStringLiteral("ID_DPZ"), dpz},
                {QStringLiteral("RODZAJ_PLANOWANIA"), trp::kJeden}};
    }

    // One request per production item of the item's order detail, or one without.
    int rezerwacja(const QString &dpz) const
    {
        QString zsz;
        if (TvynView *pozycje = widok(IDX("MI_DPZRZR")))
            pozycje->SelectFieldPk(zsz, QStringLiteral("FK_ZSZ"), dpz);
        TvynRecordSet produkcja;
        // An item with no order detail skips the query, so produkcja stays empty and the plain
        // request below is sent.
        if (TvynView *zamowienia = widok(IDX("MI_ZSZDPZPOZ")); zamowienia && trp::Liczba(zsz) != 0) {
            const TAppMapa warunki{{QStringLiteral("FK_ZSZ"), QString::number(trp::Liczba(zsz))}};
            zamowienia->SelectRecordSet(&produkcja, zamowienia->MakeWhere(&warunki, QString()), QString(), true);
        }
        if (produkcja.empty())
            return planuj(zDokumentu(dpz));
        int wynik = 0;
        for (TvynRecord &p : produkcja) {
            // Each request starts from a fresh map, so nothing carries over from the previous
            // production item.
            TAppMapa prosba = zDokumentu(dpz);
            prosba[QStringLiteral("ID_ZPRPZ")] = AppLog::vynValue(&p, QStringLiteral("FK_ZPRPZ"), trp::kZero).trimmed();
            prosba[QStringLiteral("ILOSC_ZAPLANOWANA")] =
                AppLog::vynValue(&p, QStringLiteral("ILOSC_ZAPLANOWANA")).trimmed();
            // Two requests giving 5 and then 0 return 0.
            wynik = planuj(prosba);
        }
        return wynik;
    }

    // A production item of an order item, from the document item of its order.
    int pozycjaZamowienia(const QString &nsr) const
    {
        const std::map<QString, QString> wiersz = vyn::views::RekordKlucza(widok(IDX("MI_ZSZDPZPOZ")), nsr);
        // A field absent from the row reads as empty text, so a row that was not found still
        // yields a request with empty values.
        const auto pole = [&wiersz](const char *nazwa) {
            const auto it = wiersz.find(QLatin1String(nazwa));
            return it == wiersz.end() ? QString() : it->second.trimmed();
        };
        QString dpz;
        if (TvynView *pozycje = widok(IDX("MI_DPZRZR"))) {
            const TAppMapa warunki{{QStringLiteral("FK_ZSZ"), QString::number(trp::Liczba(pole("FK_ZSZ")))}};
            pozycje->SelectFieldWhere(dpz, QStringLiteral("ID"), pozycje->MakeWhere(&warunki, QString()));
        }
        TAppMapa prosba = zDokumentu(QString::number(trp::Liczba(dpz)));
        prosba[QStringLiteral("ID_ZPRPZ")] = pole("FK_ZPRPZ");
        prosba[QStringLiteral("ILOSC_ZAPLANOWANA")] = pole("ILOSC_ZAPLANOWANA");
        return planuj(prosba);
    }
};

}   // namespace

namespace trp {

// These are the same three sources that PlanujUpuszczone branches on; a new source has to be added
// in both places.
bool ZrodloPlanowania(const QString &zrodlo)
{
    return zrodlo == kZrodloStany || zrodlo == kZrodloRezerwacje || zrodlo == kZrodloPozycjeZamowienia;
}

// An unknown source sends no request and returns 0, as does a list without a usable key.
int PlanujUpuszczone(const QString &zrodlo, const QString &ids, int lpr, QWidget *owner, int rekord)
{
    const Prosby prosby{QString::number(lpr), owner, rekord};
    int wynik = 0;
    for (const QString &id : przeciagniete(ids)) {
        if (zrodlo == kZrodloStany)
            wynik = prosby.planuj({{QStringLiteral("ID_LPR"), prosby.lpr}, {QStringLiteral("ID_PRD"), id}});
        else if (zrodlo == kZrodloRezerwacje)
            wynik = prosby.rezerwacja(id);
        else if (zrodlo == kZrodloPozycjeZamowienia)
            wynik = prosby.pozycjaZamowienia(id);
    }
    return wynik;
}

// Does nothing when no list is open under the identifier.
void OdswiezOtwarta(int identyfikator)
{
    if (AppIF)
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(identyfikator))
            lista->Refresh(0);
}

}   // namespace trp
