// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppKolektor.h"

#include "IniFile.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QStringList>

namespace AppKolektor {

namespace {

// Goes into scripts without quotes, as the SQL keyword; passed through Tekst it would become a
// four-letter text.
const QString kNull = QStringLiteral("NULL");

// A whole number as digits, NULL when the text is not one.
QString kluczLubNull(const QString &tekst)
{
    // Klucz's parsed number is printed again, so the script gets plain digits and not the caller's
    // text: " 007 " gives 7, while an empty text or "12a" gives NULL.
    const std::optional<qint64> k = Klucz(tekst);
    return k ? QString::number(*k) : kNull;
}

}   // namespace

// Four quotes replace each one because the value is unquoted twice: by the INSERT into DANE, then
// when the queued script runs. O'Brien becomes ''O''''Brien'', is stored as 'O''Brien' and is read
// as O'Brien.
QString Tekst(const QString &wartosc)
{
    QString t = wartosc;
    return QStringLiteral("''") + t.replace(u'\'', QStringLiteral("''''")) + QStringLiteral("''");
}

QString Liczba(const QString &wartosc)
{
    // "1,5" becomes 1.5. A group separator makes the text fail: "1,000.5" turns into "1.000.5",
    // which is no number, so 0 is written.
    QString t = wartosc.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    t.toDouble(&ok);
    // Only a number reaches the script: anything else is written as 0.
    return ok ? t : QStringLiteral("0");
}

// Blanks around the digits are accepted. Empty text, a fraction such as "12.0" and a value beyond
// 64 bits all give nothing, so a caller can tell these from a real key 0.
std::optional<qint64> Klucz(const QString &tekst)
{
    bool ok = false;
    const qint64 k = tekst.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(k) : std::nullopt;
}

// `skrypt` is placed between the quotes as it stands, so the caller must already have doubled
// every quote in it, as Tekst does for values.
QString Kolejkuj(const QString &skrypt, qint64 dokument)
{
    return QStringLiteral("INSERT INTO DANE ( ZAPYTANIE, FK_DEW ) VALUES( '") + skrypt + QStringLiteral("', ")
        + QString::number(dokument) + QStringLiteral(" );");
}

QString SkryptDokumentu(const TNaglowekKolektora &n, const std::vector<TPozycjaKolektora> &pozycje)
{
    // The values go into one arg() call, which fills all markers in a single pass; with chained
    // calls a code containing "%2" would be taken for a marker.
    QString s = QStringLiteral("BEGIN;")
        + Kolejkuj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA( ID, KOD, KNT_KOD, DATA_WYSTAWIENIA, STATUS, "
                                  "TYP_DOKUMENTU )VALUES( %1, %2, %3, %4, 0, %5 );")
                       .arg(QString::number(n.id), Tekst(n.kod), Tekst(n.kodKontrahenta), Tekst(n.dataWystawienia),
                            Tekst(n.typDokumentu)),
                   n.id);
    // Items are queued under the header's key n.id, while their own FK_DEW column comes from
    // p.dokument. The shared queue key lets SkryptUsuniecia remove the header's and the items'
    // scripts together.
    for (const TPozycjaKolektora &p : pozycje)
        s += Kolejkuj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE( ID, FK_DEW, ILOSC, ILOSC_JM, FK_PRD, PRD_KOD, "
                                     "PRD_KOD_KRESKOWY )VALUES( %1, %2, %3, %4, %5, %6, '''' );")
                          .arg(QString::number(p.id), QString::number(p.dokument), Liczba(p.ilosc), Liczba(p.iloscJm),
                               kluczLubNull(p.produkt), Tekst(p.kodProduktu)),
                      n.id);
    return s + QStringLiteral("COMMIT;");
}

QString SkryptUsuniecia(qint64 dokument)
{
    const QString k = QString::number(dokument);
    // Queued under 0, not under the document: its first statement deletes the DANE rows of that
    // key and would otherwise match its own row too. The single arg(k) fills every %1.
    return Kolejkuj(QStringLiteral("DELETE FROM DANE WHERE FK_DEW = %1;DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1;"
                                   "DELETE FROM DOKUMENTY_POZYCJE_KOLEKTOR WHERE FK_DEW = %1;"
                                   "DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1;")
                        .arg(k),
                    0);
}

QString SkryptMagazynow(const std::vector<TAppMapa> &magazyny)
{
    // The emptying is queued ahead of the inserts, so the new list replaces the old one; with no
    // warehouses given, only the emptying remains.
    QString s = QStringLiteral("BEGIN;") + Kolejkuj(QStringLiteral("DELETE FROM MAGAZYNY"), 0);
    for (const TAppMapa &m : magazyny) {
        const std::optional<qint64> id = Klucz(AppLog::vynValue(&m, QStringLiteral("ID")));
        if (!id)
            continue;
        s += Kolejkuj(QStringLiteral("INSERT INTO MAGAZYNY( ID, KOD, SYGNATURA )VALUES( %1, %2, %3 );")
                          .arg(QString::number(*id), Tekst(AppLog::vynValue(&m, QStringLiteral("KOD"))),
                               Tekst(AppLog::vynValue(&m, QStringLiteral("SYGNATURA")))),
                      0);
    }
    return s + QStringLiteral("COMMIT");
}

const std::vector<QString> &KolumnyWiersza()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The order is the column position: SUMA_KONTROLNA must stay at index 19 to agree with
    // kPozycjaSumy.
    static const std::vector<QString> kolumny = [] {
        std::vector<QString> k;
        for (const char *n : {"ID",
                              "FK_DEW",
                              "ILOSC",
                              "ILOSC_JM",
                              "FK_MGZ",
                              "FK_PRD",
                              "PRD_KOD_KRESKOWY",
                              "FK_UZT",
                              "LOKALIZACJA",
                              "PARTIA",
                              "TYP_OPERACJI",
                              "PRD_KOD",
                              "DATA_WPISU",
                              "FK_MGZ_DOCELOWY",
                              "LOKALIZACJA_DOCELOWA",
                              "GUID",
                              "NAZWA",
                              "APP_GUID",
                              "APP_NAZWA",
                              "SUMA_KONTROLNA"})
            k.push_back(QString::fromLatin1(n));
        return k;
    }();
    return kolumny;
}

QString SumaKontrolna(const std::vector<QString> &wiersz)
{
    // Positions 0 to 18 are enough, so a row of 19 texts that still lacks its check value can be
    // summed.
    if (wiersz.size() < std::size_t(kPozycjaSumy))
        return QString();
    QStringList pola;
    // Starts at 1, so the ID has no influence on the sum. Empty fields still add their separator,
    // which keeps a value from sliding unnoticed into the neighbouring column.
    for (int i = 1; i < kPozycjaSumy; ++i)
        pola << wiersz[std::size_t(i)];
    return AppLog::GetMd52(pola.join(u'|'));
}

}   // namespace AppKolektor

namespace {

// A missing action would answer 0, which reads as done.
bool zarejestrowana(const QString &akcja)
{
    if (!IF || !IF->Kontenery.Exs(QStringLiteral("TvynAction")))
        return false;
    // Val() takes no name and relies on the Exs("TvynAction") call just above, so the two must
    // stay in this order.
    TvynKontener *akcje = IF->Kontenery.Val();
    return akcje && akcje->Exs(akcja);
}

}   // namespace

// The file name is read once here; a later change of the setting reaches only objects made
// afterwards.
TAppKolektor::TAppKolektor() : m_plik(PlikZUstawien()), m_parametry(std::make_unique<TvynParametry>())
{}

// Defined here because the header only forward-declares TvynParametry, and unique_ptr needs the
// complete type to delete it.
TAppKolektor::~TAppKolektor() = default;

QString TAppKolektor::PlikZUstawien()
{
    // The section is named by the current database alias, so each database can have its own
    // collector file.
    return AppDM && AppDM->BazyIni
        ? AppDM->BazyIni->ReadString(AppDM->GetDBAliasName(), QStringLiteral("kolektor_db"), QString())
        : QString();
}

int TAppKolektor::Wykonaj(const QString &akcja, const QString &zapytanie, QObject *rekordy)
{
    m_parametry->Clr();
    // Emptied as well, so that a record set from an earlier select is not handed to a later action
    // called without one.
    m_parametry->Obiekty.Clr();
    m_parametry->Ins(QStringLiteral("SQLITE:ZAPYTANIE"), zapytanie);
    m_parametry->Ins(QStringLiteral("SQLITE:DB_NAME"), m_plik);
    if (rekordy)
        m_parametry->Obiekty.Ins(QStringLiteral("SQLITE:RECORDSET"), rekordy);
    // The check comes first because it also proves IF is not null. The map is only lent to the
    // action and stays owned by this object.
    return zarejestrowana(akcja) ? IF->Exe(akcja, m_parametry.get()).toInt() : -1;
}
