// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrdKntLst.h"

#include "uCatListy.h"
#include "uLog.h"
#include "uvynRefreshData.h"

namespace {

// Shows the products of one contractor and marks each add, edit and clone as coming from the
// contractor side. The constructors build the columns through zbuduj; AfterCreate adds the row
// condition and the rights before the base class continues. The three record methods put the
// PRD_2_KNT marker into the values map and pass it to LogicObject, with this list as the owner
// window.
const QString kOdKontrahenta = QStringLiteral("PRD_2_KNT");

// Returns the caller's map, or wlasne when there is none. The result may point at wlasne, so that
// map must outlive the call that uses it; this is why each record method declares it as a local of
// its own.
TAppMapa *odKontrahenta(TAppMapa *values, TAppMapa &wlasne)
{
    TAppMapa *w = values ? values : &wlasne;
    w->emplace(kOdKontrahenta, QStringLiteral("1"));
    return w;
}

}   // namespace

TfmPrdKntLst::TfmPrdKntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrdKntLst::TfmPrdKntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    // The arguments were moved into the base class, so zbuduj works without them.
    zbuduj();
}

void TfmPrdKntLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrdKntLst"));
    cat::UstawListe(*this, {" · ASORTYMENT · "},
                    {{"ID", 20, false, false},
                     {"PRD_KOD", 150},
                     {"PRD_NAZWA", 200},
                     {"PRD_BAZOWA_CENA_ZAKUPU", 80, true, true, "cxerCena"},
                     {"PRD_GRUPA", 100},
                     {"PRD_GRUPA_PRODUKCYJNA", 100},
                     {"JM_KOD", 50},
                     {"PRD_STAN_MIN", 70, true, true, "cxerIlosc"},
                     {"PRD_STAN_MAX", 70, true, true, "cxerIlosc"},
                     {"KOD_U_DOSTAWCY", 100},
                     {"KNT_KOD", 100, false},
                     {"KNT_NAZWA", 200, false},
                     {"KNT_NAZWA2", 200, false},
                     {"KNT_KRAJ", 80, false},
                     {"KNT_MIASTO", 100, false},
                     {"KOD_KRESKOWY_U_DOSTAWCY", 100, false},
                     {"CENA_ZAKUPU", 80, false, true, "cxerCena"},
                     {"DATA_WPROWADZENIA_CENY", 80, false},
                     {"CENA_KATALOGOWA", 80, false, true, "cxerCena"},
                     {"DATA_WPROWADZENIA_CENY_KATALOG", 80, false},
                     {"WLT_KOD", 40, false},
                     {"DOMYSLNY", 60, false, true, "erNieTak"},
                     {"ZAMAWIAC_PO", 70, false, true, "cxerIlosc"},
                     {"MINIMALNA_WIELKOSC_DOSTAWY", 70, false, true, "cxerIlosc"},
                     {"CZAS_REALIZACJI_DOSTAWY", 50, false, true, "cxerIloscCalkowita"},
                     {"PRZELICZNIK_OPIS", 100, false},
                     {"UWAGI", 200, false},
                     {"OKN_IMIE_NAZWISKO", 150, false},
                     {"OKN_TELEFON_DOMYSLNY", 100, false},
                     {"OKN_EMAIL_DOMYSLNY", 150, false},
                     {"OKN_KOMUNIKATOR_DOMYSLNY", 100, false},
                     {"KWL_DATA", 80, false},
                     {"KWL_KURS", 70, false, true, "cxerKursWaluty"},
                     {"CENA_NETTO_PLN", 80, false, true, "cxerCena"}});
}

void TfmPrdKntLst::AfterCreate()
{
    // The parameter, the condition and the rights are set before the base AfterCreate runs, so
    // that they are in place for whatever it does with them.
    SetParam(QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("1"));
    rdMain->Conditions.insert(
        {QStringLiteral("PRD_POZIOM_CECHY"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    // Insert and update share one right, and delete has its own. emplace lets rights the caller
    // has already set win. The first pair is written out as std::pair because the element type of
    // the braced list is deduced from it.
    if (Params)
        for (const auto &[klucz, prawo] : {std::pair{"_@UR_INSERT", "UPR_MGZ_ASR_EDC"},
                                           {"_@UR_UPDATE", "UPR_MGZ_ASR_EDC"},
                                           {"_@UR_DELETE", "UPR_MGZ_ASR_USW"}})
            Params->emplace(QLatin1String(klucz), QLatin1String(prawo));
    TxfmListaZalezna::AfterCreate();
}

int TfmPrdKntLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *w = odKontrahenta(values, wlasne);
    // The master record supplies the contractor. With LogKnt2Prd as the logic object, a positive
    // FK_KNT skips the contractor pick and the marker brings up the product pick.
    w->emplace(QStringLiteral("FK_KNT"), MasterValue());
    return LogicObject ? LogicObject->Dodaj(params, w, this) : 0;
}

int TfmPrdKntLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // Works on the current row. The marker travels in the values map, where TfrKnt2PrdEdc reads it
    // to choose its title and lock the supplier. Without a logic object the result is 0.
    return LogicObject ? LogicObject->Edytuj(BiezaceId(), params, odKontrahenta(values, wlasne), this) : 0;
}

int TfmPrdKntLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // Same path as editing, but through Klonuj; FK_KNT is not put into the map here.
    return LogicObject ? LogicObject->Klonuj(BiezaceId(), params, odKontrahenta(values, wlasne), this) : 0;
}
