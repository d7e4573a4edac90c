// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynParametry.h"

#include "uvynRekord.h"

// Builds the parameter map around one record that m_rekord owns and Obiekty lists by raw pointer,
// so setR has to change both together.
const QString TvynParametry::KluczRekordu = QStringLiteral("#REKORD");

TvynParametry::TvynParametry() = default;

TvynParametry::TvynParametry(const QString &s)
{
    Zbior.Ins(s);
}

TvynParametry::TvynParametry(const QString &klucz, const QVariant &wartosc) : TvynMap<QVariant>(klucz, wartosc)
{}

TvynParametry::TvynParametry(const TvynMap<QVariant> &rekord)
{
    setR(rekord);
}

TvynParametry::~TvynParametry() = default;

void TvynParametry::setR(const TvynMap<QVariant> &rekord)
{
    m_rekord = std::make_shared<TvynRekord>(rekord);
    // Replaces the old record's pointer, which may already dangle after the assignment above.
    Obiekty.InsOvr(KluczRekordu, m_rekord.get());
}

TvynRekord *TvynParametry::getR()
{
    return qobject_cast<TvynRekord *>(Obiekty.Val(KluczRekordu));
}
