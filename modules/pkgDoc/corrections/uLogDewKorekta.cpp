// SPDX-License-Identifier: GPL-3.0-or-later
// LogDew::Korekta (slot 6): the correction of a document made by P_DEW_KOREKTA, edited in the
// document edit, then completed or undone by what its kind needs. A quantity correction of an
// outgoing trade document is made on the issue it came from (link 1): the procedure makes the
// issue's return or further issue and the trade document's quantity correction linked from it by
// kind 8, which is the result. The correction of an advance invoice is approved at once; the
// internal invoice of the corrected document (link 21) gets its own correction.

#include "uDewWprowadzanie.h"
#include "uLogDew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

const QString kKorektaDew = QStringLiteral("PI_DEW_ID");
const QString kKorektaUzt = QStringLiteral("PI_UZT_ID");
const QString kRodzajKorekty = QStringLiteral("PI_RODZAJ_KOREKTY");
const QString kKontrolaJakosci = QStringLiteral("ZWROT_Z_KONTROLI_JAKOSCI");
const QString kCalyZwrot = QStringLiteral("GENERUJ_CALY_ZWROT");
// The keys the procedure call takes out of its map itself.
const QString kKluczeWywolania[] = {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("_@AUTOCLOSE")};

QString uzytkownikKorekty()
{
    return AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString();
}

void informacjaKorekty(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja, 0);
}

// The input map of P_DEW_KOREKTA: the document and the user added when absent, and of the other
// keys only those its record declares (and the call's own framework keys).
TAppMapa wejscieKorekty(const TAppMapa &params, int id)
{
    TAppMapa we = params;
    AppLog::AddIf(&we, kKorektaDew, QString::number(id));
    AppLog::AddIf(&we, kKorektaUzt, uzytkownikKorekty());
    we.erase(kKontrolaJakosci);
    we.erase(kCalyZwrot);
    const TvynStoredProc *sp = AppIF ? AppIF->Procs.Val(IDX("SPI_P_DEW_KOREKTA")) : nullptr;
    if (!sp)
        return we;
    const TvynParamMap &deklarowane = sp->getParams();
    std::erase_if(we, [&](const auto &para) {
        const QString &klucz = para.first;
        if (std::find(std::begin(kKluczeWywolania), std::end(kKluczeWywolania), klucz) != std::end(kKluczeWywolania))
            return false;
        const auto p = deklarowane.find(klucz);
        return p == deklarowane.end() || p->second.Direction != vynSqlGlobal::dbpInput;
    });
    return we;
}

TvynTable *tabelaPowiazan()
{
    return AppIF ? AppIF->Tables.Val(IDX("MI_DPW")) : nullptr;
}

// The column of the first link of the kind whose other column holds the document; empty when none.
QString zPowiazania(const char *kolumna, const char *wedlug, int id, int rodzaj)
{
    TvynTable *t = tabelaPowiazan();
    if (!t)
        return QString();
    const TAppMapa warunki{{QString::fromLatin1(wedlug), QString::number(id)},
                           {QStringLiteral("RODZAJ_POWIAZANIA"), QString::number(rodzaj)}};
    QString wartosc;
    t->SelectFieldWhere(wartosc, QString::fromLatin1(kolumna), t->MakeWhere(&warunki, QString()));
    return wartosc;
}

// Whether an issue the trade document id was made from (link 1) already has a correction on the
// plus side (link 19).
bool jestKorektaNaPlus(int id)
{
    TvynTable *t = tabelaPowiazan();
    if (!t)
        return false;
    const QString gdzie = QStringLiteral(" WHERE RODZAJ_POWIAZANIA = 19 AND FK_DEW IN (SELECT FK_DEW FROM %1 WHERE "
                                         "FK_DEW_POWIAZANY = %2 AND RODZAJ_POWIAZANIA = 1)")
                              .arg(t->getName())
                              .arg(id);
    return t->RecExists(gdzie);
}

// What the kind of the correction needs around the procedure.
struct RodzajKorekty
{
    bool plus = false;
    bool minus = false;
    bool zaliczka = false;
    bool kontrola = false;   // a return after quality control
    bool ilosciowa() const { return plus || minus; }
};

// The corrected document's part: a quantity correction of an outgoing trade document goes to the
// issue it was made from (refused, or stopped by a correction on the plus side already made, with
// its result); an advance invoice's price correction is marked. 1 to go on.
int rodzajKorekty(LogDew &log, int id, const QString &rodzaj, TAppMapa &we, RodzajKorekty &r)
{
    const TAppMapa dokument = dew_wprowadzanie::Naglowek(id);
    const QString grupa =
        dokument.count(QStringLiteral("DKM_GRUPA")) ? vynValue(&dokument, QStringLiteral("DKM_GRUPA")) : AppLog::kJeden;
    if (grupa != AppLog::kJeden)
        return 1;
    const QString kierunek = vynValue(&dokument, QStringLiteral("DKM_KIERUNEK"), QStringLiteral("0"));
    if ((rodzaj == AppLog::kJeden || rodzaj == QLatin1String("4")) && kierunek == QLatin1String("-1")) {
        const QString wydanie = zPowiazania("FK_DEW", "FK_DEW_POWIAZANY", id, 1);
        // A trade document made from no issue has nothing to return to.
        if (vyn::rtl::StrToIntDef(wydanie, 0) <= 0)
            return log.Blad(-237, QString(), vynKmn::kmnInformacja);
        we[kKorektaDew] = wydanie;
        r.plus = rodzaj == AppLog::kJeden;
        r.minus = !r.plus;
        if (r.plus && jestKorektaNaPlus(id)) {
            informacjaKorekty(
                QStringLiteral("Nie można wystawić korekty, ponieważ istnieje dokument korygujący na plus. "));
            return 0;
        }
        informacjaKorekty(r.plus ? QStringLiteral("Zostanie wystawiony dokument zwrotu od odbiorcy i na jego podstawie "
                                                  "korekta ilościowa.")
                                 : QStringLiteral("Zostanie wystawiony dokument wydania i na jego podstawie korekta "
                                                  "ilościowa."));
    } else if (rodzaj == QLatin1String("2")) {
        r.zaliczka =
            vynIntValue(&dokument, QStringLiteral("FK_DKM"), 0) == LogCommon::DokumentSystemowy(QStringLiteral("FZA"));
    }
    return 1;
}

// The parameters of the new correction's edit.
TAppMapa parametryEdycji(const RodzajKorekty &r, const QString &rodzaj)
{
    if (r.ilosciowa())
        return {{QStringLiteral("BEZ_BRUDNOPISU"), AppLog::kJeden},
                {QStringLiteral("BEZ_POTWIERDZENIA"), AppLog::kJeden},
                {kRodzajKorekty, rodzaj}};
    if (r.zaliczka || r.kontrola)
        return {{QStringLiteral("TYLKO_NAGLOWEK"), AppLog::kJeden}};
    return {};
}

// The correction given up: deleted again; kept (and its key returned) only when the deletion fails.
int porzuc(LogDew &log, int korekta)
{
    TAppMapa p;
    return log.Usun(QString::number(korekta), &p) > 0 ? 0 : korekta;
}

// After the confirmed edit of the new document: the trade document's quantity correction (link 8)
// opened header-only, or the advance invoice's correction approved. The correction kept, or 0.
int poEdycji(LogDew &log, const RodzajKorekty &r, int nowy, QWidget *owner)
{
    if (r.ilosciowa()) {
        const int handlowa = vyn::rtl::StrToIntDef(zPowiazania("FK_DEW_POWIAZANY", "FK_DEW", nowy, 8), 0);
        if (handlowa > 0) {
            TAppMapa naglowek{{QStringLiteral("TYLKO_NAGLOWEK"), AppLog::kJeden},
                              {QStringLiteral("POMIN_OSTRZEZENIE"), AppLog::kJeden}};
            TAppMapa w;
            log.Edytuj(handlowa, &naglowek, &w, owner);
        }
        return qMax(0, handlowa);
    }
    if (r.zaliczka) {
        TAppMapa p{{QStringLiteral("KOREKTA_ZALICZKI"), AppLog::kJeden}};
        TAppMapa w;
        if (log.ZatwierdzDokument(&p, owner, nowy, &w) <= 0)
            return porzuc(log, nowy);
    }
    return nowy;
}

}   // namespace

int LogDew::Korekta(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    // Asked before the correction is made: a refused edit afterwards could not delete it again.
    if (const int prawo = Prawo(Polecenie::Dodaj, QString::number(id)); prawo <= 0)
        return prawo;
    const TAppMapa parametry = params ? *params : TAppMapa();
    TAppMapa we = wejscieKorekty(parametry, id);
    const int kontrola = vynIntValue(&parametry, kKontrolaJakosci, 0);
    const QString rodzaj = vynValue(&parametry, kRodzajKorekty);
    RodzajKorekty r;
    r.kontrola = kontrola > 0;
    if (const int dalej = rodzajKorekty(*this, id, rodzaj, we, r); dalej <= 0)
        return dalej;

    const QString zachowanyRodzaj = vynValue(&we, kRodzajKorekty);
    TAppMapa wlasny;
    TAppMapa *wyniki = wynik ? wynik : &wlasny;
    const int nowy = AppLog::SPExecute(IDX("SPI_P_DEW_KOREKTA"), &we, wyniki);
    if (nowy <= 0)
        return nowy;
    if (r.kontrola) {
        TAppMapa k{{kKorektaDew, QString::number(nowy)},
                   {QStringLiteral("PI_PRT_ID"), QString::number(kontrola)},
                   {QStringLiteral("PI_GENERUJ_CALY_ZWROT"), QString::number(vynIntValue(&parametry, kCalyZwrot, 0))}};
        AppLog::SPExecute(IDX("SPI_P_DEW_KOREKTA_Z_KONTROLI_JAKOSC"), &k, wyniki);
    }

    TAppMapa edycja = parametryEdycji(r, rodzaj);
    TAppMapa puste;
    if (Edytuj(nowy, &edycja, &puste, owner) <= 0)
        return porzuc(*this, nowy);
    const int korekta = poEdycji(*this, r, nowy, owner);
    if (korekta <= 0)
        return korekta;

    const int wewnetrzna = IdFakturaWewnetrzna(id);
    if (wewnetrzna <= 0)
        return korekta;
    TAppMapa f{{QStringLiteral("PI_FWZ_ID"), QString::number(wewnetrzna)},
               {QStringLiteral("PI_FWK_ID"), QString::number(korekta)},
               {kRodzajKorekty, zachowanyRodzaj},
               {kKorektaUzt, uzytkownikKorekty()}};
    TAppMapa w;
    if (AppLog::SPExecute(IDX("SPI_P_DEW_KOREKTA_FAKTURA_WEW"), &f, &w) <= 0)
        return porzuc(*this, korekta);
    return korekta;
}
