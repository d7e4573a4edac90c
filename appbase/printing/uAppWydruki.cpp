// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppWydruki.h"

#include "DataSet.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"
#include "WholeMatch.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Picks the stored schema for a print and derives from it the template text, the commands to offer
// and the sort order of the data. Control starts with the parameter map: UzupelnijParametry fills
// in missing keys, so it has to run before WybierzSchemat reads them. The resulting TWybor then
// feeds Szablon through the group row and Polecenia through the row and the schema count. Tables
// come from one lookup that may give null, and a missing table ends in defaults, an empty list or
// empty text.
const QString kGrupa = QStringLiteral("_@WSC_GRUPA");
const QString kId = QStringLiteral("_@WSC_ID");
const QString kWybor = QStringLiteral("_@WYBOR_SZABLONU");
const QString kSystemowy = QStringLiteral("SYSTEMOWY");

TvynTable *tabelaAppWydruki(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

// The leading space and open end let callers append further conditions: group 15 gives " WHERE
// GRUPA = 15", to which " AND DOMYSLNY = 1" can be added.
QString warunekGrupy(int grupa)
{
    return QStringLiteral(" WHERE GRUPA = ") + QString::number(grupa);
}

// The confirmed row of the schema list of MI_WSC in select mode; 0 closed without a choice,
// -1 the list could not be opened.
int wybierzZListy(const AppWydruki::TWybor &wybor, QWidget *owner)
{
    const int lista = IDX("MI_WSC");
    TAppMapa parametry{{QStringLiteral("GRUPA"), QString::number(wybor.grupa)},
                       {QStringLiteral("NIEAKTYWNY"), QStringLiteral("0")},
                       {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                       {QStringLiteral("_@FORCE_TABLE"), AppLog::kJeden},
                       {QStringLiteral("_@LOCATE"), QString::number(wybor.schemat)},
                       {QStringLiteral("_@HIDE_BUTTONS"), AppLog::kJeden}};
    // A missing AppIF gives the same -1 as a list that did not open, so the caller falls back to
    // the default schema in both cases.
    return AppIF ? AppIF->fmLista(lista, true, lista, lista, &parametry, owner) : -1;
}

// `kolejnosc` goes into the query as it stands, so pass only fixed column text. An empty result
// can mean no table, a failed read or no active schema.
std::vector<AppWydruki::TPozycja> aktywne(int grupa, const QString &kolejnosc)
{
    std::vector<AppWydruki::TPozycja> pozycje;
    TvynTable *schematy = tabelaAppWydruki(IDX("MI_WSC"));
    vyn::data::StringList lista;
    if (!schematy
        || schematy->SelectListWhereOrder(&lista, QStringLiteral("KOD"),
                                          warunekGrupy(grupa) + QStringLiteral(" AND NIEAKTYWNY = 0"), kolejnosc, true,
                                          false, false)
            < 1)
        return pozycje;
    for (const vyn::data::StringItem &p : lista)
        pozycje.push_back({p.object, p.text});
    return pozycje;
}

}   // namespace

namespace AppWydruki {

void UzupelnijParametry(TAppMapa &parametry, int grupaFormularza)
{
    // A caller that already asked for group 3 keeps it even when the form's own group is 15.
    AppLog::AddIf(&parametry, kGrupa, QString::number(grupaFormularza));
    if (!AppLog::vynValue(&parametry, QStringLiteral("_@EXPORT_FILE_NAME")).isEmpty())
        AppLog::AddIf(&parametry, kWybor, AppLog::kJeden);
}

// The result is filled step by step, so each early return hands back a usable choice. Example: the
// group has three schemas, default 42, and the list is asked for. Confirming row 57 gives 57;
// closing the list gives 42 with `anulowany` set.
TWybor WybierzSchemat(const TAppMapa &parametry, QWidget *owner)
{
    TWybor wybor;
    wybor.grupa = AppLog::vynIntValue(&parametry, kGrupa, iGRUPA_DOMYSLNA);
    wybor.schemat = AppLog::vynIntValue(&parametry, kId, 0);

    TvynTable *grupy = tabelaAppWydruki(IDX("MI_WGR"));
    TvynTable *schematy = tabelaAppWydruki(IDX("MI_WSC"));
    if (!grupy || !schematy)
        return wybor;
    // Read before the return for a given schema, because Szablon and Polecenia need the group row
    // and the count in that case too.
    grupy->SelectRecordPk(&wybor.wierszGrupy, QString::number(wybor.grupa), true);
    wybor.liczbaSchematow = std::max(0, schematy->RecordCount(warunekGrupy(wybor.grupa)));

    if (wybor.schemat != 0)
        return wybor;
    // The first default row the database returns; the flag is not kept unique per group.
    wybor.schemat =
        std::max(0, schematy->SelectPkValue(warunekGrupy(wybor.grupa) + QStringLiteral(" AND DOMYSLNY = 1")));
    // The count includes inactive schemas while the list shows active ones, so a group with one of
    // each still opens a list with a single row.
    if (AppLog::vynValue(&parametry, kWybor) != AppLog::kJeden || wybor.liczbaSchematow <= 1)
        return wybor;

    const int wybrany = wybierzZListy(wybor, owner);
    // Closing the list leaves the default in `schemat`, so callers must test `anulowany` before
    // they look at the schema.
    if (wybrany > 0)
        wybor.schemat = wybrany;
    else if (wybrany == 0)
        wybor.anulowany = true;
    else
        IF->Log->Warning(
            QStringLiteral("[AppWydruki] Lista szablonów grupy %1 nie otworzyła się; wydruk ze schematem %2.")
                .arg(wybor.grupa)
                .arg(wybor.schemat));
    return wybor;
}

TAppMapa Schemat(int id)
{
    TAppMapa wiersz;
    TvynTable *schematy = tabelaAppWydruki(IDX("MI_WSC"));
    // Clearing first leaves SYSTEMOWY as the only key, and Polecenia then withholds editing and
    // saving in place for such a row.
    if (!schematy || schematy->SelectRecordPk(&wiersz, QString::number(id), true) < 1) {
        wiersz.clear();
        wiersz[kSystemowy] = AppLog::kJeden;
    }
    return wiersz;
}

// Works on the text without parsing it, so everything outside the value stays as it was. `<a
// PropData="x y" b="1"/>` with "p q" becomes `<a PropData="pq" b="1"/>`.
QString ZamienPropData(const QString &szablon, const QString &propData)
{
    static const QString atrybut = QStringLiteral("PropData=\"");
    QString nowa = propData;
    nowa.remove(u' ');
    const qsizetype poczatek = szablon.indexOf(QStringLiteral("PropData"));
    if (nowa.isEmpty() || poczatek < 0 || QStringView(szablon).mid(poczatek, atrybut.size()) != atrybut)
        return szablon;
    // An attribute value holds no quote, so the first one after its start closes it.
    const qsizetype wartosc = poczatek + atrybut.size();
    const qsizetype koniec = szablon.indexOf(u'"', wartosc);
    if (koniec < 0)
        return szablon;
    return szablon.left(wartosc) + nowa + szablon.mid(koniec);
}

QString Szablon(const TAppMapa &schemat, const TAppMapa &wierszGrupy)
{
    const QString xml = AppLog::vynValue(&schemat, QStringLiteral("SCHEMAT_XML"));
    TvynTable *konfiguracja = tabelaAppWydruki(IDX("MI_KNF"));
    QString zamien;
    if (xml.isEmpty() || !konfiguracja)
        return xml;
    konfiguracja->SelectFieldPk(zamien, QStringLiteral("ZAMIEN_PROPDATA"), AppLog::kJeden);
    return zamien == AppLog::kJeden ? ZamienPropData(xml, AppLog::vynValue(&wierszGrupy, QStringLiteral("PROPDATA")))
                                    : xml;
}

bool PrawoSzablonow()
{
    return LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_WSC"), QStringLiteral("UPRAWNIENIA_MODULY"));
}

// With DOSTEPNY 1, the right and one schema that is a system one, the result is `szablony` and
// `zapiszJako` without editing. With two schemas but no right, only `szablony` remains.
TPolecenia Polecenia(const TWybor &wybor, const TAppMapa *zaladowany, bool prawo)
{
    const bool zarzadza = AppLog::vynValue(&wybor.wierszGrupy, QStringLiteral("DOSTEPNY")) == AppLog::kJeden
        && wybor.liczbaSchematow >= 1 && prawo;
    const bool edycja = zarzadza && (!zaladowany || AppLog::vynValue(zaladowany, kSystemowy) != AppLog::kJeden);
    TPolecenia p;
    p.szablony = wybor.liczbaSchematow > 1 || zarzadza;
    p.edytujSzablon = edycja;
    p.zapiszSzablon = edycja;
    p.zapiszJako = zarzadza;
    return p;
}

std::vector<TPozycja> SchematyMenu(int grupa)
{
    return aktywne(grupa, QStringLiteral("SYSTEMOWY DESC, ID"));
}

std::vector<TPozycja> SchematyEtykiet()
{
    return aktywne(iGRUPA_ETYKIET, QStringLiteral("ID"));
}

// Output is rebuilt from the matched name and a fixed " DESC", never copied from the stored text.
// With KOD and DATA known, "KOD asc, DATA desc, 1+1" gives "KOD, DATA DESC" and logs "1+1".
QString Kolejnosc(const QString &zapisana, const std::function<bool(const QString &)> &znana)
{
    static const QRegularExpression pozycja = vyn::rtl::wholeTextPattern(
        QStringLiteral("([A-Za-z_][A-Za-z0-9_$]*)(?:\\s+(ASC|DESC))?"), QRegularExpression::CaseInsensitiveOption);
    QStringList wynik;
    QStringList pominiete;
    for (const QString &czesc : zapisana.split(u',', Qt::SkipEmptyParts)) {
        const QString tekst = czesc.trimmed();
        if (tekst.isEmpty())
            continue;
        const QRegularExpressionMatch m = pozycja.match(tekst);
        // An empty `znana` is tested before the call, since calling an empty std::function throws;
        // every entry is then left out.
        if (!m.hasMatch() || !znana || !znana(m.captured(1))) {
            pominiete << tekst;
            continue;
        }
        const bool malejaco = m.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        wynik << m.captured(1) + (malejaco ? QStringLiteral(" DESC") : QString());
    }
    if (!pominiete.isEmpty())
        IF->Log->Warning(QStringLiteral("[AppWydruki] Pominięto w sortowaniu: ")
                         + pominiete.join(QStringLiteral(" | ")));
    return wynik.join(QStringLiteral(", "));
}

QString Kolejnosc(const QString &zapisana, const QStringList &kolumny)
{
    // The lambda does not convert to QStringList, so this call goes to the other overload and does
    // not recurse.
    return Kolejnosc(zapisana, [&](const QString &k) { return kolumny.contains(k, Qt::CaseInsensitive); });
}

void UstawKolejnosc(TvynRefreshData &dane, const QString &zapisana)
{
    const vyn::rtl::DataSet *zbior = dane.MainQuery;
    const TvynView *widok = dane.getView();
    // An open data set decides alone; the view is asked only while there is none. With neither,
    // every column is refused and the order becomes empty.
    dane.GridOrderFields = Kolejnosc(zapisana, [&](const QString &k) {
        if (zbior && zbior->isActive())
            return zbior->fieldIndex(k) >= 0;
        return widok && widok->FieldExists(k);
    });
    // Must follow the assignment, so that the reading uses the new order.
    if (dane.Active)
        dane.DoRefresh(false);
}

}   // namespace AppWydruki
