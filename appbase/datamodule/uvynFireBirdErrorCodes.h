// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynFireBirdErrorCodes: short Polish messages for a Firebird error given by its SQL code and
// its server status code.

#include "FbError.h"
#include "pkgAppBase_export.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>

namespace vyn::fb {
class FbAttachment;
}

class PKGAPPBASE_EXPORT TvynFireBirdErrorCodes
{
public:
    TvynFireBirdErrorCodes() = delete;

    // By the kind of the error: a record locked by another user, a record still referenced, a
    // missing referenced record; domyslnyBlad for any other kind.
    static QString komunikatBledu(const vyn::fb::FbError &blad);
    // The same for an error known only by its SQL code and one server code.
    static QString komunikatBledu(int kodSql, qint64 kodSerwera);
    // The Polish sentence for a refusal of the database (a key still used or missing, a value
    // already held, a required field empty, a check not met, a value too long, a record locked), naming the table or
    // field by its dictionary caption where one is known (else the table's name); empty for an
    // error of any other kind. The engine's own text is for the log only.
    // A constraint given its own sentence (UstawOdmoweOgraniczenia) is refused with that one.
    static QString odmowa(const vyn::fb::FbError &blad);
    // The sentence odmowa gives for a refusal by the named constraint, e.g. a unique key whose module
    // words the refusal itself; an empty text removes it. Set while the plug-ins register.
    static void UstawOdmoweOgraniczenia(const QString &ograniczenie, const QString &tekst);
    // The table a foreign key of (table, column) points to, empty when none: odmowa names a column whose
    // caption is only its own name by that table. The data module sets where odmowa reads it.
    using TabelaWskazywana = std::function<QString(const QString &tabela, const QString &kolumna)>;
    static void UstawTabeleWskazywane(TabelaWskazywana zrodlo);
    // The same refusal with the foreign keys' tables read from that source.
    static QString odmowa(const vyn::fb::FbError &blad, const TabelaWskazywana &cele);
    // The text columns of a table that hold at most `dlugosc` characters: a value too long is refused
    // naming the one of them its statement writes. The data module sets where odmowa reads them.
    using KolumnyODlugosci = std::function<QStringList(const QString &tabela, int dlugosc)>;
    static void UstawKolumnyODlugosci(KolumnyODlugosci zrodlo);
    static QStringList kolumnyODlugosci(vyn::fb::FbAttachment &baza, const QString &tabela, int dlugosc);
    // The table the foreign key over (table, column) points to, read from the database's metadata in
    // a read-only transaction of its own; empty when none or not attached.
    static QString tabelaWskazywana(vyn::fb::FbAttachment &baza, const QString &tabela, const QString &kolumna);
    // A database exception (by name) that odmowa turns into a sentence; the engine's text is logged.
    struct OdmowaWyjatku
    {
        const char *nazwa;
        const char *tekst;
    };
    static std::span<const OdmowaWyjatku> odmowyWyjatkow();
    // The database exceptions whose own message (filled by the database) is the sentence.
    static std::span<const char *const> wyjatkiZTekstem();
    // "Nie udało się wykonać operacji. [<sql>/<server>]"
    static QString domyslnyBlad(int kodSql, qint64 kodSerwera);
};
