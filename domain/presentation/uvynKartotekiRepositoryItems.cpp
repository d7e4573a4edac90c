// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynKartotekiRepositoryItems.h"

#include "EditItem.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "uAppRepozytoria.h"
#include "uvynCreateRepositoryItem.h"
#include "uvynDbConnectionManager.h"
#include "uvynIbcDbConnection.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QCoreApplication>

namespace {

// Fills the main edit repository with lookup combos described by a constant table. For each row
// the query is first only prepared on the connection MAIN; if that succeeds, the row is turned
// into a text map and passed to one shared TvynCreateRepositoryItem, otherwise the item is removed
// and the reason logged. Rows do not depend on each other, so one refused query does not stop the
// rest.
const vynListaDef kListy[] = {
    {"LCOMBO_KONTRAHENCI", "SELECT ID, KOD FROM KONTRAHENCI", "KOD", "Kontrahent"},
    {"LCOMBO_WALUTY", "SELECT ID, KOD FROM WALUTY ORDER BY PODSTAWOWA DESC", "KOD", "Waluta"},
    {"LCOMBO_GRUPY_MASZYN", "SELECT ID, NAZWA FROM GRUPY_MASZYN", "NAZWA", "Grupa urządzeń"},
    {"LCOMBO_TYPY_MASZYN", "SELECT ID, NAZWA FROM TYPY_MASZYN", "NAZWA", "Typ urządzenia"},
    {"LCOMBO_PRACOWNICY", "SELECT ID, KOD FROM PRACOWNICY", "KOD", "Pracownik"},
    {"LCOMBO_MASZYNY", "SELECT ID, KOD, NAZWA FROM MASZYNY", "KOD;NAZWA", "Urządzenie"},
    {"LCOMBO_SERWIS_RODZAJE", "SELECT ID, KOD FROM SERWIS_RODZAJE", "KOD;OPIS", "Rodzaj"},
    {"LCOMBO_GNIAZDA_PRODUKCYJNE", "SELECT ID, KOD FROM GNIAZDA_PRODUKCYJNE", "KOD", "Gniazdo"},
    {"LCOMBO_MASZYNY_CECHY", "SELECT ID, NAZWA FROM MASZYNY_CECHY", "NAZWA", "Nazwa cechy"},
    {"LCOMBO_CZESCI", "SELECT ID, KOD, NAZWA FROM PRODUKTY", "KOD;NAZWA", "Część"},
    {"LCOMBO_SERWIS", "SELECT ID, NUMER FROM SERWIS", "NUMER", "Zlecenie nr"},
    {"LCOMBO_JM", "SELECT ID, KOD, SYMBOL FROM JM", "SYMBOL", "Jendnostka"},
};

// Why the server refuses the query on "MAIN" (prepared only, nothing shown); "" when it takes it.
QString odmowa(const QString &sql)
{
    TvynDbConnectionIBC *polaczenie = TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN"));
    if (!polaczenie || !polaczenie->EnsureConnected(sql))
        return QStringLiteral("brak połączenia MAIN");
    // Declared before the statement, so the statement is destroyed first and never outlives its
    // transaction.
    vyn::fb::FbTransaction transakcja = polaczenie->GridTransaction();
    vyn::fb::FbStatement zapytanie(polaczenie->GetCon());
    return zapytanie.prepare(transakcja, sql) ? QString() : zapytanie.lastError().text;
}

}   // namespace

TvynKartotekiRepositoryItems::TvynKartotekiRepositoryItems(TvynInterface *registry)
{
    vynZbudujListy(registry, kListy);
}

// The whole run shares one builder, and with it the repository, owner and connection name. The
// answer counts the rows passed to the builder, so it falls short of the table by the refused
// ones.
int vynZbudujListy(TvynInterface *registry, std::span<const vynListaDef> listy)
{
    vyn::widgets::EditRepository &repozytorium = TAppRepozytoria::cxerMain();
    TvynMap<QString> ustawienia(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    TvynMap<QObject *> obiekty(QStringLiteral("REPOSITORY"), &repozytorium);
    obiekty.Ins(QStringLiteral("OWNER"), QCoreApplication::instance());
    TvynCreateRepositoryItem budowniczy(registry, &ustawienia, &obiekty);
    int zbudowane = 0;
    for (const vynListaDef &l : listy) {
        // Names, queries and field lists are read as Latin-1 and only the caption as UTF-8, so
        // Polish letters belong in the caption alone.
        const QString nazwa = QString::fromLatin1(l.nazwa);
        TvynMap<QString> p(QStringLiteral("NAME"), nazwa);
        p.Ins(QStringLiteral("LIST_FIELD_NAMES"), QString::fromLatin1(l.pola));
        p.Ins(QStringLiteral("KEY_FIELD_NAMES"), QStringLiteral("ID"));
        // Asks for the second column: "KOD;NAZWA" shows NAZWA. A list with one column, such as
        // "KOD", is brought back to index 0 by the builder.
        p.Ins(QStringLiteral("LIST_FIELD_INDEX"), QStringLiteral("1"));
        p.Ins(QStringLiteral("QUERY"), QString::fromLatin1(l.zapytanie));
        // The key fits only a list field called NAZWA; other columns keep their field name as
        // caption.
        p.Ins(QStringLiteral("NAZWA_CAPTION"), QString::fromUtf8(l.opisNazwy));
        // Asked beforehand because the builder would quietly make an item with empty rows and
        // could not say why.
        const QString blad = odmowa(QString::fromLatin1(l.zapytanie));
        if (!blad.isEmpty()) {   // columns naming the item keep their default editor
            // Also drops an item left under this name by an earlier run.
            repozytorium.remove(nazwa);
            if (registry)
                registry->Log->Error(QStringLiteral("[TvynKartotekiRepositoryItems] Nie zbudowano listy ") + nazwa
                                     + QStringLiteral(": ") + blad);
            continue;
        }
        // Takes the RESULT pointer, which is not needed here; the repository keeps the item.
        TvynMap<QObject *> wynik;
        budowniczy.LookupComboBoxItem(&p, &wynik);
        ++zbudowane;
    }
    return zbudowane;
}
