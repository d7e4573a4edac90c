// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKnt2PrdLst.h"

#include "uCatListy.h"

// Sets up a list that depends on a master record and shows the suppliers of a product. Both
// constructors pass their arguments to the base class and then call zbuduj, so the list has the
// same object name and columns whichever way it is created.
TfmKnt2PrdLst::TfmKnt2PrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKnt2PrdLst::TfmKnt2PrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    // params and objects were moved into the base class above, so their contents must not be read
    // from here on.
    zbuduj();
}

void TfmKnt2PrdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKnt2PrdLst"));
    // The entries are positional: a row that names an editor, such as "cxerCena", has to spell out
    // the two flags before it, while {"KNT_KOD", 100} leaves the rest to the defaults.
    cat::UstawListe(*this, {""},
                    {{"ID", 20, false, false},
                     {"KNT_KOD", 100},
                     {"KOD_U_DOSTAWCY", 100},
                     {"CENA_ZAKUPU", 80, true, true, "cxerCena"},
                     {"WLT_KOD", 40},
                     {"DATA_WPROWADZENIA_CENY", 80},
                     {"DOMYSLNY", 60, true, true, "erNieTak"},
                     {"OKN_IMIE_NAZWISKO", 150},
                     {"OKN_TELEFON_DOMYSLNY", 100},
                     {"KWL_DATA", 80},
                     {"KWL_KURS", 70, true, true, "cxerKursWaluty"},
                     {"CENA_NETTO_PLN", 80, true, true, "cxerCena"},
                     {"KNT_NAZWA", 200, false},
                     {"KNT_NAZWA2", 200, false},
                     {"KNT_KRAJ", 80, false},
                     {"KNT_MIASTO", 100, false},
                     {"KOD_KRESKOWY_U_DOSTAWCY", 100, false},
                     {"CENA_KATALOGOWA", 80, false, true, "cxerCena"},
                     {"DATA_WPROWADZENIA_CENY_KATALOG", 80, false},
                     {"ZAMAWIAC_PO", 70, false, true, "cxerIlosc"},
                     {"MINIMALNA_WIELKOSC_DOSTAWY", 70, false, true, "cxerIlosc"},
                     {"CZAS_REALIZACJI_DOSTAWY", 50, false, true, "cxerIloscCalkowita"},
                     {"JM_KOD", 50, false},
                     {"PRZELICZNIK_OPIS", 100, false},
                     {"UWAGI", 200, false},
                     {"OKN_EMAIL_DOMYSLNY", 150, false},
                     {"OKN_KOMUNIKATOR_DOMYSLNY", 100, false}});
}
