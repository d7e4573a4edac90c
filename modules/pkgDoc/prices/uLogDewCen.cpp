// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDewCen.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kBrakCenZakupu = -202;
constexpr int kBrakDokumentuObcego = -201;

}   // namespace

LogDewCen::LogDewCen() : TLog(IDX("MI_DEW"))
{
    UstawPrawa(QStringLiteral("UPR_SPR_ECNSP"));
}

QString LogDewCen::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DEW_ID"));
}

// Texts exist for the two refusals that SprawdzPoprawnosc raises. Any other code gives a null
// QString, and the second argument is not used.
QString LogDewCen::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case kBrakCenZakupu: return QStringLiteral("Nie wszystkie ceny zakupu zostały ustalone.");
    case kBrakDokumentuObcego: return QStringLiteral("Pole 'Dokument obcy' nie może być puste!");
    default: return QString();
    }
}

// Returns 1 when the header may be saved. With pomin set it answers 1 before any check, so neither
// the number nor the prices are looked at. pole is filled for the missing number, not for a price
// refusal.
int LogDewCen::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin)
{
    if (pomin)
        return 1;
    if (AppLog::vynValue(wartosci, QStringLiteral("DOKUMENT_KOD")).isEmpty()) {
        pole = QStringLiteral("DOKUMENT_KOD");
        return Blad(kBrakDokumentuObcego, QString(), vynKmn::kmnInformacja);
    }
    // A new header is accepted once it has the number; the procedure below is asked about pk in
    // edits only.
    if (!edycja)
        return 1;
    TAppMapa we{{QStringLiteral("PI_DEW_ID"), pk}};
    TAppMapa wy;
    // A result of 0 or less ends the check with 0, without a message from here, so a failed call
    // never counts as a passed price check.
    if (AppLog::SPExecute(IDX("SPI_P_DEW_ZEROWE_CENY_ZAKUPU"), &we, &wy) <= 0)
        return 0;
    if (AppLog::vynValue(&wy, QStringLiteral("PO_DEW_CENY_ZEROWE")) == QLatin1String("1"))
        return Blad(kBrakCenZakupu, QString(), vynKmn::kmnInformacja);
    return 1;
}

LogDpzCen::LogDpzCen() : TLog(IDX("MI_DPZ"))
{
    UstawPrawa(QStringLiteral("UPR_SPR_ECNSP"));
}

QString LogDpzCen::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DPZ_ID"));
}

int LogDpzCen::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A refusal from Prawo goes back unchanged, before the form's opener is looked up.
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    constexpr int forma = IDX("MI_DPZCEN");
    if (!AppIF || !AppIF->Edits.Exs(forma))
        return -1;
    return AppIF->Edits.Val(forma)(Identyfikator(), true, QString::number(id), params, wartosci, owner);
}
