// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSzpLst.h"

#include "EditItem.h"
#include "uDicListy.h"
#include "uLog.h"

namespace w = vyn::widgets;

namespace {

// Lays out the payment method list and passes its add, edit and copy commands to the logic object.
// Both constructors call zbuduj, so the columns are the same however the list is opened. This name
// ties the ZMIANA_RBN column to the editor item built by zmianaRejestru, so both must use it.
const char *const kZmianaRbn = "erSzpZmianaRbn";

// Whether the default register may be changed, in words.
std::shared_ptr<w::EditItem> zmianaRejestru()
{
    auto e = std::make_shared<w::EditItem>(QLatin1String(kZmianaRbn), w::EditKind::ImageComboBox);
    e->changeProperties([](w::EditProperties &p) {
        p.readOnly = true;
        p.noImages = true;
        p.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // The column holds a number and the list shows its text: a stored 1 reads "Dozwolona".
        p.choices = {{0, QStringLiteral("Niedozwolona"), -1}, {1, QStringLiteral("Dozwolona"), -1}};
    });
    return e;
}

}   // namespace

TfmSzpLst::TfmSzpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSzpLst::TfmSzpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSzpLst::~TfmSzpLst() = default;

void TfmSzpLst::zbuduj()
{
    dic::UlozSlownik(*this, "fmSzpLst",
                     {{"ID", 60, false, false},
                      {"KOD", 120},
                      {"NAZWA", 150},
                      {"OPIS", 200, false},
                      {"TERMIN_ZAPLATY", 90, true, true, "cxerIloscCalkowita"},
                      {"KOLEJNOSC", 80, true, true, "cxerIloscCalkowita"},
                      {"RBN_KOD", 120},
                      {"RBN_NAZWA", 150, false},
                      {"ZMIANA_RBN", 110, true, true, kZmianaRbn}},
                     "KOLEJNOSC", false, zmianaRejestru());
}

void TfmSzpLst::AfterCreate()
{
    dic::TytulDomyslny(*this, QStringLiteral(" · SPOSOBY ZAPŁATY · "));
    // Renumbering can move methods other than the one edited, so refreshing a single row would
    // leave old positions on the screen.
    dic::OdswiezCalaPoEdycji(*this);
    TxfmLista::AfterCreate();
}

int TfmSzpLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The logic takes params before values, the reverse of this method. Both are TAppMapa
    // pointers, so the compiler would accept them swapped.
    return LogicObject ? LogicObject->Dodaj(params, values, this) : -1;
}

int TfmSzpLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    return LogicObject ? LogicObject->Edytuj(BiezaceId(), params, values, this) : -1;
}

int TfmSzpLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    return LogicObject ? LogicObject->Klonuj(BiezaceId(), params, values, this) : -1;
}
