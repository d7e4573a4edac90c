// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGprdMszLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uxfmListaBazowa.h"

#include <algorithm>

namespace {

constexpr TKolumnaListy kKolumnyGprdMszLst[] = {
    {"KOD", 120},        {"NAZWA", 200},       {"GMS_NAZWA", 150},
    {"TMS_NAZWA", 150},  {"NUMER_INW", 100},   {"NUMER_FABRYCZNY", 120},
    {"DATA_ZAKUPU", 90}, {"DATA_ODBIORU", 90}, {"ROK_PRODUKCJI", 90},
    {"OPIS", 250},
};

// The work-centre logic's operations.
constexpr int kPrzypisz = 0;
// Both numbers must agree with the operations of the MI_GPRD logic; one it does not know is not
// called and gives 0.
constexpr int kOdepnij = 1;

// The result 0 covers a missing interface, a missing logic and an unsupported operation, so
// callers read it simply as nothing done.
int operacjaGniazda(int operacja, TAppMapa &params, QWidget *owner)
{
    const TLog *logika = AppIF ? AppIF->Logs.Val(IDX("MI_GPRD")) : nullptr;
    return logika && logika->MaOperacje(operacja) ? logika->Operacja(operacja, &params, owner, 0, nullptr) : 0;
}

}   // namespace

const TOpisListy kOpisGprdMszLst = {"fmGprdMszLst", kKolumnyGprdMszLst, pbEdytuj | pbKlonuj};

int TfmGprdMszLst::DodajRekord(TAppMapa *, TAppMapa *)
{
    TxfmListaBazowa *gniazda = AppIF ? AppIF->OpenLists.Val(IDX("MI_GPRD")) : nullptr;
    if (!gniazda || !gniazda->SaRekordy())
        return 0;
    TAppMapa params{{QStringLiteral("FK_GPRD"), QString::number(gniazda->BiezaceId())}};
    // Negative results are raised to 0, because the caller takes the value as the id of the
    // attached object.
    return std::max(0, operacjaGniazda(kPrzypisz, params, this));
}

int TfmGprdMszLst::UsunRekord(int id, TAppMapa *)
{
    if (AppIF->Kom(QStringLiteral("Czy na pewno usunąć rekord?"), vynKmn::kmnZapytanie) != vynKmn::odpTak)
        return 0;
    // Only the object is named here. The centre is needed for attaching, not for detaching.
    TAppMapa params{{QStringLiteral("ID_MSZ"), QString::number(id)}};
    return operacjaGniazda(kOdepnij, params, this);
}

#include "moc_ufmGprdMszLst.cpp"
