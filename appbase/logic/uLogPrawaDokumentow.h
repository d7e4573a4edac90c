// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of documents, by the group and direction of their kind: one table that the document
// logic and the logic of every kind of document line ask, whatever module holds them.
//
// TLogPozycjiDokumentu is the base of the logic of rows that belong to one document (lines, line
// buffers, VAT lines, links, duplicates): adding, editing and deleting such a row changes its
// document, so each needs the document's edit right; a row of no known document is refused.

#include "pkgAppBase_export.h"
#include "uLog.h"

namespace LogPrawaDokumentow {

struct TPrawaDokumentu
{
    QString dodaj, edytuj, usun, zatwierdz, brudnopis;
};

// The rights of a document of the group and direction (empty codes for a group no table row names).
PKGAPPBASE_EXPORT TPrawaDokumentu Prawa(int grupa, int kierunek);
// The code a command needs on document idDokumentu, or (idDokumentu not above 0) on a new document
// of kind idRodzaju; empty when neither is found.
PKGAPPBASE_EXPORT QString KodPrawa(TLog::Polecenie polecenie, int idDokumentu, int idRodzaju);

}   // namespace LogPrawaDokumentow

class PKGAPPBASE_EXPORT TLogPozycjiDokumentu : public TLog
{
public:
    using TLog::TLog;
    // The edit right of the row's document: for a new row (or a clone) "FK_DEW" of the values, else
    // the stored row's; for a stored row its own document's, else the values'.
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;
};
