// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the order logic's source files share: a procedure run on one order, the document register's
// edit form, the header form, an information or a question shown, the rights of orders.

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogPrawaDokumentow.h"

namespace zew {

inline const QString kPiDewId = QStringLiteral("PI_DEW_ID");

// The procedure of the SPI_ number on one order: its PO_WYNIK.
inline int procedura(int numer, int id, TAppMapa we = {})
{
    we[kPiDewId] = QString::number(id);
    TAppMapa wy;
    return AppLog::SPExecute(numer, &we, &wy);
}

// The edit form of the document register: to add (id "0"), to edit or to clone record id.
inline int formularzNaglowka(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    constexpr int kDew = IDX("MI_DEW");
    if (!AppIF || !AppIF->Edits.Exs(kDew)) {
        FunkcjaNiedostepna(QStringLiteral("[LogZew] formularz edycji dokumentu"));
        return -1;
    }
    return AppIF->Edits.Val(kDew)(kDew, edycja, id, params, wartosci, owner);
}

inline void informacja(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

inline void informacja(const char *tekst)
{
    informacja(QString::fromUtf8(tekst));
}

// The order's place in the exchange with the data collectors (0 none, 1 sent, 2 imported, 3 processed).
inline const QString kStatus = QStringLiteral("DEW_KOLEKTOR_STATUS");

// Tak to the question of the kind (Tak / Nie); no window counts as Tak.
inline bool tak(const QString &pytanie, vynKmn::KmnTyp rodzaj)
{
    return !AppIF || AppIF->Kom(pytanie, rodzaj) != vynKmn::odpNie;
}

// The right a command needs on an order: the order group's row of the document rights.
inline QString PrawoZamowien(TLog::Polecenie polecenie)
{
    constexpr int kGrupaZamowien = 3;
    const LogPrawaDokumentow::TPrawaDokumentu prawa = LogPrawaDokumentow::Prawa(kGrupaZamowien, 0);
    switch (polecenie) {
    case TLog::Polecenie::Dodaj: return prawa.dodaj;
    case TLog::Polecenie::Edytuj: return prawa.edytuj;
    case TLog::Polecenie::Usun: return prawa.usun;
    case TLog::Polecenie::Zatwierdz: return prawa.zatwierdz;
    case TLog::Polecenie::Brudnopis: return prawa.brudnopis;
    }
    return QString();
}

}   // namespace zew
