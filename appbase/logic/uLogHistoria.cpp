// SPDX-License-Identifier: GPL-3.0-or-later
// TLog: the change history (HISTORIA), one row per save, deletion or business operation.
#include "uLog.h"

#include "uAppLog.h"
#include "uAppLogPomoc.h"

#include "FbLogText.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <algorithm>
#include <iterator>

using AppLog::vynValue;

namespace {

const QString kKodHistoria = QStringLiteral("KOD");
const QString kOpis = QStringLiteral("OPIS");
const QString kZmianyHistoria = QStringLiteral("ZMIANY");

// Widths of the text columns of HISTORIA.
constexpr int kSzerokoscKodu = 35;
constexpr int kSzerokoscOpisu = 1000;
constexpr int kSzerokoscZmian = 1000;

// A secret column (vyn::fb::isSecretName, the log's rule) is named by the history, never its value,
// whichever table saves it.
const QString kUkryta = QStringLiteral("***");

// The identifier number under which the table record is registered; 0 when none.
int numerTabeli(const TvynTable *tabela)
{
    if (!tabela || !AppIF)
        return 0;
    for (int i = 0; i < TAppInterface::TSize(); ++i)
        if (AppIF->Tables.Val(i) == tabela)
            return i;
    return 0;
}

// The back-end of the object's table when it works on the main connection, so that inside a
// transaction of the object the row joins it and a rollback takes it back too; else the history
// table's own.
TvynDbTech *backEndHistorii(const TvynTable *tabela)
{
    auto *dbt = tabela ? dynamic_cast<TvynDbTechIBC *>(tabela->getDbT()) : nullptr;
    return dbt && AppDM && dbt->MainConnection() == AppDM->AppDb.get() ? dbt : nullptr;
}

// What names a record in its history, first found first: a column of its table, else of the view its
// list reads (its own code or number, the document's, the product's..., then a batch or serial number,
// a subject, the code of what a link joins, a value or description, a day).
constexpr const char *kNazwyRekordu[] = {"KOD",
                                         "NUMER",
                                         "NUMER_TABELI",
                                         "FNN_KOD",
                                         "DEW_KOD",
                                         "RZR_DEW_KOD",
                                         "PRD_KOD",
                                         "MSZ_KOD",
                                         "IMIE_I_NAZWISKO",
                                         "PRC_KOD",
                                         "KNT_KOD",
                                         "NAZWA",
                                         "DATA_OD",
                                         "NUMER_PARTII",
                                         "NUMER_SERYJNY",
                                         "SYMBOL",
                                         "TEMAT",
                                         "TYTUL",
                                         "VYN_ETYKIETA",
                                         "KOD_TOP",
                                         "TOP_KOD",
                                         "UPR_NAZWA",
                                         "MCC_NAZWA",
                                         "KGR_KOD",
                                         "UZT_KOD",
                                         "LKL_KOD",
                                         "WKN_KOD",
                                         "MJS_KOD",
                                         "CNN_KOD",
                                         "SVT_KOD",
                                         "MPZ_PRZEDZIAL_NAZWA",
                                         "PRD_ZAMIENNIK_KOD",
                                         "ADRES_ODBIORCY",
                                         "WARTOSC",
                                         "OPIS",
                                         "DZIEN",
                                         "DATA",
                                         "DATA_WYSTAWIENIA",
                                         "DATA_OBOWIAZYWANIA_OD",
                                         "DATA_WPLATY",
                                         "DATA_NAPRAWY",
                                         "ZMIENNA"};
// Rows that hold nothing of their own to name them (a link, a figure of another record): named as the
// record their key column points to.
constexpr struct
{
    const char *tabela, *klucz, *nadrzedny;
} kNazwyNadrzednych[] = {{"MI_LPE2PRC", "FK_PRC", "MI_PRC"},
                         {"MI_GCNKW", "FK_GCNAS", "MI_GCNAS"},
                         {"MI_GCNCN", "FK_GCNPR", "MI_GCNPR"},
                         {"MI_DFR2", "FK_DPZ", "MI_DPZ"}};
// The records the program keeps one of: named by what they are.
constexpr struct
{
    const char *tabela, *nazwa;
} kJedyneRekordy[] = {{"MI_KNF", "Konfiguracja"}, {"MI_UST", "Ustawienia"}, {"MI_SSS", "Stałe systemowe"}};
// Records whose list reads them through the view of another identifier.
constexpr struct
{
    const char *tabela, *widok;
} kWidokiRekordu[] = {{"MI_RZR2FNN", "MI_RZR2FNN2"}};

TvynView *widokRekordu(int mi)
{
    for (const auto &w : kWidokiRekordu)
        if (AppIF->IConst(QLatin1String(w.tabela)) == mi)
            return AppIF->Views.Val(AppIF->IConst(QLatin1String(w.widok)));
    return mi > 0 ? AppIF->Views.Val(mi) : nullptr;
}

// Whether the text names a record: not empty, no "0", no provisional code ("~" and its key).
bool nazwaRekordu(const QString &tekst)
{
    const QString t = tekst.trimmed();
    return !t.isEmpty() && t != u"0" && !t.startsWith(u'~');
}

// The stored name of saved record id, read in the transaction of its save; the given one when nothing
// names it.
QString zapisanaNazwa(TvynTable *tabela, int id, const QString &podana)
{
    const int mi = numerTabeli(tabela);
    TvynView *widok = AppIF ? widokRekordu(mi) : nullptr;
    const QString klucz = QString::number(id);
    for (const char *kolumna : kNazwyRekordu)
        for (TvynView *zrodlo : {static_cast<TvynView *>(tabela), widok}) {
            QString nazwa;
            if (zrodlo && zrodlo->FieldExists(QLatin1String(kolumna))
                && zrodlo->SelectFieldPk(nazwa, QLatin1String(kolumna), klucz, tabela->getDbT()) > 0
                && nazwaRekordu(nazwa))
                return nazwa.trimmed();
        }
    if (!AppIF)
        return podana;
    for (const auto &j : kJedyneRekordy)
        if (AppIF->IConst(QLatin1String(j.tabela)) == mi)
            return QString::fromUtf8(j.nazwa);
    for (const auto &n : kNazwyNadrzednych) {
        QString nadrzedny;
        TvynTable *tabelaNadrzedna = AppIF->Tables.Val(AppIF->IConst(QLatin1String(n.nadrzedny)));
        if (AppIF->IConst(QLatin1String(n.tabela)) == mi && tabelaNadrzedna
            && tabela->FieldExists(QLatin1String(n.klucz))
            && tabela->SelectFieldPk(nadrzedny, QLatin1String(n.klucz), klucz, tabela->getDbT()) > 0
            && nadrzedny.toInt() > 0)
            return zapisanaNazwa(tabelaNadrzedna, nadrzedny.toInt(), podana);
    }
    return podana;
}

// The record as its user knows it. A saved record's is read back as stored: the database numbers a new
// record on its save, over the values' empty or provisional ("~" and its key) code. A deleted record's
// is its values' own.
QString kodRekordu(const TAppMapa *wartosci, int status, TvynTable *tabela, int idRekordu)
{
    QString kod = vynValue(wartosci, kKodHistoria);
    if (status != 2 && idRekordu > 0 && tabela)
        kod = zapisanaNazwa(tabela, idRekordu, kod);
    for (const char *kolumna : kNazwyRekordu)
        if (!nazwaRekordu(kod))
            kod = vynValue(wartosci, QLatin1String(kolumna)).trimmed();
    // Nothing that names it yet: the history's view names the row by the record's next.
    return nazwaRekordu(kod) ? kod : QString();
}

}   // namespace

bool TLog::NazwaWHistorii(int identyfikator)
{
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
    if (!tabela)
        return false;
    TvynView *widok = widokRekordu(identyfikator);
    for (const char *kolumna : kNazwyRekordu)
        for (TvynView *zrodlo : {static_cast<TvynView *>(tabela), widok})
            if (zrodlo && zrodlo->FieldExists(QLatin1String(kolumna)))
                return true;
    const auto jest = [identyfikator](const char *nazwa) {
        return AppIF->IConst(QLatin1String(nazwa)) == identyfikator;
    };
    return std::any_of(std::begin(kJedyneRekordy), std::end(kJedyneRekordy),
                       [&](const auto &j) { return jest(j.tabela); })
        || std::any_of(std::begin(kNazwyNadrzednych), std::end(kNazwyNadrzednych), [&](const auto &n) {
               return jest(n.tabela) && tabela->FieldExists(QLatin1String(n.klucz))
                   && NazwaWHistorii(AppIF->IConst(QLatin1String(n.nadrzedny)));
           });
}

QString TLog::tekstZmian(const TAppMapa &wartosci, const TAppMapa *zapisane) const
{
    QString tekst;
    for (const auto &[kolumna, zapis] : wartosci) {
        if (kolumna == QLatin1String("UZT_ID") || kolumna == QLatin1String("NOWY"))
            continue;
        // The engine's null marker is an empty value: neither a change of an empty field nor a text.
        const QString wartosc = zapis == AppLog::kNull ? QString() : zapis;
        const bool zmiana = zapisane ? wartosc != vynValue(zapisane, kolumna) : !wartosc.isEmpty();
        if (zmiana)
            tekst += m_tabela->getDescription(kolumna) + u'=' + (vyn::fb::isSecretName(kolumna) ? kUkryta : wartosc)
                + QStringLiteral("; ");
    }
    return tekst;
}

int TLog::DodajHistorie(const TAppMapa *wartosci, int status, TvynTable *tabela, int idRekordu)
{
    if (!wartosci)
        return 0;
    TvynTable *historia = AppIF ? AppIF->Tables.Val(IDX("MI_HST")) : nullptr;
    if (!historia)
        return -1;

    const QString kod = kodRekordu(wartosci, status, tabela, idRekordu);
    int mi = AppLog::vynIntValue(wartosci, QStringLiteral("_@MI"), 0);
    if (mi == 0)
        mi = numerTabeli(tabela);

    // Before any login (the first start's workstation and administrator) the row names login 0.
    const QString logowanie = AppLogPomoc::IdLogowania();
    TAppMapa wiersz{{QStringLiteral("MI"), QString::number(mi)},
                    {QStringLiteral("ID_REKORDU"), QString::number(idRekordu)},
                    {QStringLiteral("KOD_REKORDU"), kod.left(kSzerokoscKodu)},
                    {QStringLiteral("STATUS_ZMIANY"), QString::number(status)},
                    {QStringLiteral("FK_LGW"), logowanie.isEmpty() ? QStringLiteral("0") : logowanie},
                    {kOpis, vynValue(wartosci, kOpis).left(kSzerokoscOpisu)},
                    {kZmianyHistoria, vynValue(wartosci, kZmianyHistoria).left(kSzerokoscZmian)}};
    QString pole;
    return historia->Insert(&wiersz, pole, true, true, backEndHistorii(m_tabela));
}

void TLog::PokazHistorieRekordu(int idRekordu, QWidget *owner)
{
    if (m_identyfikator < 0 || !AppIF)
        return;
    const int hst = IDX("MI_HST");
    TAppMapa params{{QStringLiteral("_MI"), QString::number(m_identyfikator)},
                    {QStringLiteral("_ID"), QString::number(idRekordu)}};
    AppIF->fmLista(hst, false, hst, hst, &params, owner);
}
