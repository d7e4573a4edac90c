// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszZalLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uMchPomoc.h"

#include <QToolButton>

namespace {

constexpr TKolumnaListy kKolumnyMszZalLst[] = {
    {"KOD"},
    {"NAZWA"},
    {"RODZAJ_TXT"},
    {"OPIS", 100, false},
    {"NUMER_DEKLARACJI_ZGODNOSCI", 100, false},
    {"NUMER_UDT", 100, false},
    {"DATA_DOPUSZCZENIA", 100, false},
    {"DATA_ZAKUPU", 100, false},
    {"DATA_ODBIORU", 100, false},
    {"NUMER_INW"},
    {"NUMER_FABRYCZNY"},
    {"ROK_PRODUKCJI", 100, false},
    {"KNT_KOD"},
    {"KNT_NAZWA", 100, false},
    {"GPRD_KOD"},
    {"TMS_NAZWA"},
    {"GMS_NAZWA"},
    {"DATA_GWARANCJI", 100, false},
    {"DATA_WYCOFANIA", 100, false},
    {"KOD_KRESKOWY", 100, false},
    {"PRIORYTET"},
    {"LMS_KOD"},
};

// The one field that line mode writes; both linking and unlinking go through przypiszLinie.
const QString kLinia = QStringLiteral("FK_MSZ_LNE");

// Writes the line key (or the null marker) into the object through the logic object of the objects.
int przypiszLinie(int obiekt, const QString &linia)
{
    // Returns 0 when there is no logic object. Otherwise the map holds the line key alone and the
    // result of Zapisz goes back to the caller unchanged.
    TLog *log = AppIF ? AppIF->Logs.Val(IDX("MI_MSZ")) : nullptr;
    if (!log)
        return 0;
    TAppMapa wartosci{{kLinia, linia}};
    QString pole;
    return log->Zapisz(true, QString::number(obiekt), pole, &wartosci, false, true);
}

}   // namespace

const TOpisListy kOpisMszZalLst = {"fmMszZalLst", kKolumnyMszZalLst, 0, false, "KOD"};

// Read from the parameters at each call. Only the exact text "1" turns line mode on; otherwise the
// methods below behave as in the base.
bool TfmMszZalLst::trybLinii() const
{
    return AppLog::vynValue(Params, QStringLiteral("LISTA_LNE")) == u"1";
}

void TfmMszZalLst::AfterCreate()
{
    TfmMchListaOpisana::AfterCreate();
    if (!trybLinii())
        return;
    // In line mode rows can only be linked and unlinked, so editing and cloning are hidden.
    sbEdytuj->hide();
    sbKlonuj->hide();
}

int TfmMszZalLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!trybLinii())
        return TfmMchListaOpisana::DodajRekord(values, params);
    // Without a saved line there is no key to write, so the picker is not even opened.
    const int linia = KluczMastera();
    if (linia < 1)
        return 0;
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ OBIEKT ")}};
    const int obiekt = mch::Wybierz(IDX("MI_MSZ"), wybor, this);
    return obiekt > 0 ? przypiszLinie(obiekt, QString::number(linia)) : 0;
}

// Outside a line: the delete of every list.
int TfmMszZalLst::UsunRekord(int id, TAppMapa *params)
{
    if (!trybLinii())
        return TfmMchListaOpisana::UsunRekord(id, params);
    if (AppIF->Kom(QStringLiteral("Czy na pewno usunąć powiązanie obiektu z linią produkcyjną?"), vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return 0;
    // The object's record stays; just its line key is set to NULL.
    return przypiszLinie(id, QStringLiteral("_@NULL"));
}

#include "moc_ufmMszZalLst.cpp"
