// SPDX-License-Identifier: GPL-3.0-or-later
// LogZsz's recipe formulas (slots 6 to 9): the variables a recipe's formulas use, their values from
// an order item or a variant (a usage-matrix quantity in place of an interval symbol), the material
// usage of a document recomputed from the formulas, and the material value of a variant's recipe.

#include "uLogZsz.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogWyrazenia.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSql.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <set>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Turns the formulas stored on recipe components into numbers: the variable names are found in the
// formula, each gets a value from a source row, and the substituted text is evaluated.
// ZmienneWzoru does that work and keeps the configured names and matrix rows for one run, so the
// usage update and the valuation each use one object for their whole loop. The first writes a
// usage back to each row it computes, the second multiplies quantities by purchase prices into one
// sum. The variable list and the dialog for values need only the names, which
// PobierzZmienneReceptury collects.
constexpr int kLiczbaZmiennych = 10;

const QString kFkSrcWzoru = QStringLiteral("FK_SRC");
const QString kWzor = QStringLiteral("WZOR");
const QString kUzyjWzor = QStringLiteral("UZYJ_WZOR");

// Column names count from 1, so j = 3 gives "ZM3_WARTOSC"; the array of names counts from 0.
QString kolumnaWartosci(int j)
{
    return QStringLiteral("ZM%1_WARTOSC").arg(j);
}

TvynView *widokWzorow(int identyfikator)
{
    return AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
}

TvynTable *tabelaWzorow(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

// The rows of the record whose column equals the value, by key.
TvynRecordSet wierszeWzorow(TvynView *rekord, const QString &kolumna, const QString &wartosc)
{
    // An unregistered record gives an empty set, so callers simply loop over nothing.
    TvynRecordSet wiersze;
    if (!rekord)
        return wiersze;
    const TvynRecord warunek{{kolumna, wartosc}};
    rekord->SelectRecordSet(&wiersze, rekord->MakeWhere(&warunek, QString()), QStringLiteral("ID"), true);
    return wiersze;
}

TvynRecordSet skladnikiReceptury(int receptura)
{
    return wierszeWzorow(tabelaWzorow(IDX("MI_SRC")), QStringLiteral("FK_RCP"), QString::number(receptura));
}

void informacjaWzoru(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

}   // namespace

// What one run of the formula slots reads once: the configured names and, per component, its usage
// matrix rows.
class LogZsz::ZmienneWzoru
{
public:
    // The configured name "ZMj" is stored at index j - 1, and j also selects the value column
    // "ZMj_WARTOSC". This shared number is the only link between a name and its value.
    ZmienneWzoru()
    {
        for (int j = 1; j <= kLiczbaZmiennych; ++j)
            m_nazwy[size_t(j - 1)] = AppLog::Konfiguracja(QStringLiteral("ZM%1").arg(j));
    }

    // The value of each configured variable the formula names, from the source's "ZMn_WARTOSC"
    // or the component's usage-matrix quantity for that interval; a later n of the same name wins.
    int Wartosci(const QString &wzor, const TAppMapa &zrodlo, TAppMapa &wynik)
    {
        // Empty parts are skipped, so a variable left without a configured name can never match
        // here.
        const QStringList nazwy = AppLog::GetVarNamesFromString(wzor).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString &nazwa : nazwy) {
            for (int j = 1; j <= kLiczbaZmiennych; ++j) {
                if (m_nazwy[size_t(j - 1)] != nazwa)
                    continue;
                QString v = vynValue(&zrodlo, kolumnaWartosci(j));
                // `v` is passed both as the interval to look for and as the output. This works
                // because Zuzycie writes its output only after the comparisons and then returns at
                // once; without a matching row, `v` keeps the source's own value.
                Zuzycie(nazwa, vynValue(&zrodlo, kFkSrcWzoru), v, v);
                wynik[nazwa] = v;
            }
        }
        // The size counts whatever the caller already had in `wynik`, not just the names set here.
        return int(wynik.size());
    }

    // The usage quantity of the matrix row for the variable, component and interval, into `ilosc`.
    bool Zuzycie(const QString &zmienna, const QString &skladnik, const QString &przedzial, QString &ilosc)
    {
        // Matrix rows are read on the first request for a component and kept under its key. An
        // empty key is stored with an empty set and costs no query, and a component without rows
        // is not queried again.
        auto it = m_macierze.find(skladnik);
        if (it == m_macierze.end())
            it = m_macierze
                     .emplace(skladnik,
                              skladnik.isEmpty()
                                  ? TvynRecordSet{}
                                  : wierszeWzorow(widokWzorow(IDX("MI_MDN")), QStringLiteral("FK_MDN_SRC"), skladnik))
                     .first;
        for (const TvynRecord &wiersz : it->second) {
            if (vynValue(&wiersz, QStringLiteral("ZMIENNA")) != zmienna
                || vynValue(&wiersz, QStringLiteral("MPZ_PRZEDZIAL")) != przedzial)
                continue;
            const QString znaleziona = vynValue(&wiersz, QStringLiteral("ZUZYCIE_ILOSC"));
            // The first row that matches decides: if its quantity is empty, the search ends and
            // `ilosc` is left as it was.
            if (znaleziona.isEmpty())
                return false;
            ilosc = znaleziona;
            return true;
        }
        return false;
    }

    // The formula evaluated with the source's values: the evaluator's code (0 done), the value in
    // `x` and the substituted text in `wyrazenie`.
    int Oblicz(const QString &wzor, const TAppMapa &zrodlo, double &x, QString &wyrazenie)
    {
        // A fresh map for each formula keeps values of an earlier row or component out of this
        // one.
        TAppMapa wartosci;
        Wartosci(wzor, zrodlo, wartosci);
        wyrazenie = AppLog::SetExpressionVariables(wzor, &wartosci);
        return AppLog::CalculateExpression(wyrazenie, x);
    }

private:
    std::array<QString, kLiczbaZmiennych> m_nazwy;
    std::map<QString, TvynRecordSet> m_macierze;
};

QString LogZsz::PobierzZmienneReceptury(int receptura) const
{
    QString wzory;
    // The space before each formula keeps neighbouring names apart: "A+B" and "C*2" become " A+B
    // C*2", where plain joining would produce the name "BC".
    for (const TvynRecord &wiersz : skladnikiReceptury(receptura))
        if (vynValue(&wiersz, kUzyjWzor) == QLatin1String("1"))
            wzory += u' ' + vynValue(&wiersz, kWzor);
    return AppLog::GetVarNamesFromString(wzory);
}

int LogZsz::UstawZmienaWartosc(const QString &wzor, const TAppMapa &zrodlo, TAppMapa &wynik) const
{
    // The names and matrix rows are read anew on each call; code that evaluates many rows should
    // hold one ZmienneWzoru instead, as the loops below do.
    ZmienneWzoru zmienne;
    return zmienne.Wartosci(wzor, zrodlo, wynik);
}

bool LogZsz::ZwrocZuzycjeDlaPrzedzialuJesliIstnieje(const TAppMapa &mapa, QString &ilosc) const
{
    ZmienneWzoru zmienne;
    return zmienne.Zuzycie(vynValue(&mapa, QStringLiteral("ZMIENNA")), vynValue(&mapa, kFkSrcWzoru),
                           vynValue(&mapa, QStringLiteral("PRZEDZIAL")), ilosc);
}

int LogZsz::PobierzWartosciZmiennych(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    // Here `id` is the key of a recipe, not of an order item.
    if (id < 1)
        return Blad(iBRAK_RECEPTURY, QString(), vynKmn::kmnInformacja);
    const QString zmienne = PobierzZmienneReceptury(id);
    // A recipe whose formulas use no variables has nothing to ask, so it succeeds without opening
    // the dialog.
    if (zmienne.isEmpty())
        return 1;
    TAppMapa lokalne;
    TAppMapa okno{{QStringLiteral("RCP_ID"), QString::number(id)},
                  {QStringLiteral("ZMIENNE"), zmienne},
                  {QStringLiteral("_@TITLE"), QStringLiteral(" · OKREŚL WARTOŚCI ZMIENNYCH · ")}};
    return AppIF ? AppIF->Dialog(IDX("DI_ZSZ_ZMIENNE"), params ? params : &lokalne, &okno, nullptr) : -1;
}

int LogZsz::AktualizujZuzycieZeWzoru(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // The document comes from the parameters and the slot's id is ignored; a missing "FK_DEW"
    // becomes key 0.
    const int dokument = vynIntValue(params, QStringLiteral("FK_DEW"), 0);
    TvynTable *zuzycie = tabelaWzorow(IDX("MI_ZSR"));
    ZmienneWzoru zmienne;
    for (const TvynRecord &wiersz :
         wierszeWzorow(widokWzorow(IDX("MI_ZSRZM")), QStringLiteral("FK_DEW"), QString::number(dokument))) {
        // Rows that do not use their formula keep the usage they already have.
        if (vynValue(&wiersz, kUzyjWzor) != QLatin1String("1"))
            continue;
        const QString wzor = vynValue(&wiersz, kWzor);
        double x = 0;
        QString wyrazenie;
        // The row itself is the source of values, so it supplies the "ZMn_WARTOSC" columns and the
        // "FK_SRC" that selects the matrix. A formula that cannot be evaluated ends the run with
        // 0, and the rows after it are not computed.
        if (zmienne.Oblicz(wzor, wiersz, x, wyrazenie) != 0) {
            informacjaWzoru(
                QStringLiteral("Wynik obliczeń zużycia na podstawie wzoru jest nieprawidłowy!\n Użyty wzór: ") + wzor
                + QStringLiteral("\n Podstawione wartości: ") + wyrazenie);
            return 0;
        }
        // A recipe written for no quantity gives no usage: reported as a usage that is not a number.
        const double naIlosc = AppLog::vynStrToDouble(vynValue(&wiersz, QStringLiteral("RCP_ILOSC_PRODUKTU")), 0);
        // The formula's result is scaled from the recipe's quantity to the item's. With x = 2.5,
        // "ZPRPZ_ILOSC" 40 and a recipe written for 10, the usage is 2.5 * 40 / 10 = 10, while
        // "RECEPTURA_ILOSC_SUROWCA" keeps the unscaled 2.5.
        const double ilosc = x * AppLog::vynStrToDouble(vynValue(&wiersz, QStringLiteral("ZPRPZ_ILOSC")), 0);
        const double uzycie = naIlosc != 0 ? ilosc / naIlosc : std::nan("");
        if (std::isfinite(uzycie) && uzycie >= 0) {
            TvynRecord zmiana{{QStringLiteral("ILOSC_ZUZYTA"), vyn::rtl::FloatToStr(uzycie)},
                              {QStringLiteral("ILOSC_RECEPTURA"), vyn::rtl::FloatToStr(uzycie)},
                              {QStringLiteral("RECEPTURA_ILOSC_SUROWCA"), vyn::rtl::FloatToStr(x)}};
            QString kolumna;
            if (zuzycie)
                zuzycie->UpdatePk(&zmiana, kolumna, vynValue(&wiersz, QStringLiteral("ID")), true, true);
            continue;
        }
        // Unlike a failed evaluation, a rejected usage is only reported: the row is not updated,
        // the loop goes on and the result is still 1.
        informacjaWzoru(QStringLiteral("Ujemne zużycie surowców! \nUżyty wzór: ") + wzor
                        + QStringLiteral(", Podstawione wartości: ") + wyrazenie
                        + QStringLiteral("\nObliczone zużycie: ") + vyn::rtl::FloatToStr(uzycie)
                        + QStringLiteral("\nNależy wyedytować zamówienie i wpisać prawidłowe wartości zmiennych, lub "
                                         "zmienić wzór, wg którego obliczane jest zapotrzebowanie."));
    }
    return 1;
}

int LogZsz::SzacujWartoscZeWzoru(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    // The variant's row plays the part the document row has in the usage update: it holds the
    // variable values and also the "KPRn" products. It stays empty when no variant is found.
    TAppMapa egzemplarz;
    if (TvynTable *warianty = tabelaWzorow(IDX("MI_PEG"))) {
        const TvynRecord warunek{{QStringLiteral("FK_PRD_EGZEMPLARZ"),
                                  vynValue(params, QStringLiteral("FK_PRD_EGZEMPLARZ"), QStringLiteral("0"))}};
        TvynRecordSet wiersze;
        warianty->SelectRecordSet(&wiersze, warianty->MakeWhere(&warunek, QString()), QStringLiteral("ID"), true);
        if (!wiersze.empty())
            egzemplarz = wiersze.front();
    }
    const int receptura = vynIntValue(params, QStringLiteral("FK_RCP"), 0);
    // Without a recipe, `wynik` is left untouched.
    if (receptura <= 0)
        return 0;
    // Each component's quantity (none when its formula fails) and product, then their prices in one read.
    struct Skladnik
    {
        bool wyceniony;
        double ilosc;
        int produkt;
    };
    std::vector<Skladnik> skladniki;
    std::set<int> produkty;
    ZmienneWzoru zmienne;
    for (const TvynRecord &wiersz : skladnikiReceptury(receptura)) {
        double q = 0;
        bool wyceniony = true;
        if (vynIntValue(&wiersz, kUzyjWzor, 0) == 1) {
            // The variant is shared by all components, so the component's key is put in before
            // each evaluation; otherwise the matrix quantity would be looked up for the previous
            // component.
            egzemplarz[kFkSrcWzoru] = vynValue(&wiersz, QStringLiteral("ID"), QStringLiteral("0"));
            QString wyrazenie;
            wyceniony = zmienne.Oblicz(vynValue(&wiersz, kWzor), egzemplarz, q, wyrazenie) == 0;
        } else {
            q = AppLog::vynStrToDouble(vynValue(&wiersz, QStringLiteral("ILOSC")), 0);
        }
        int produkt = 0;
        // Category 0 names its product directly. Category 1 takes it from the variant: "PEG_KPR" 3
        // reads the column "KPR3". Any other category leaves product 0, which gets no price and
        // adds nothing to the sum.
        switch (vynIntValue(&wiersz, QStringLiteral("KATEGORIA_PRD"), 0)) {
        case 0: produkt = vynIntValue(&wiersz, QStringLiteral("FK_PRD_SKLADNIK"), 0); break;
        case 1:
            produkt =
                vynIntValue(&egzemplarz, QStringLiteral("KPR") + vynValue(&wiersz, QStringLiteral("PEG_KPR"), "0"), 0);
            break;
        default: break;
        }
        skladniki.push_back({wyceniony, q, produkt});
        if (wyceniony && produkt > 0)
            produkty.insert(produkt);
    }
    std::map<int, double> ceny;
    // The set removes repeats, so components with products 5, 12 and 5 ask for "5" and "12" once.
    // An empty set skips the query altogether.
    if (TvynTable *tabela = tabelaWzorow(IDX("MI_PRD")); tabela && !produkty.empty()) {
        QStringList klucze;
        for (const int p : produkty)
            klucze << QString::number(p);
        TvynConditions warunki;
        warunki.emplace(QStringLiteral("ID"),
                        TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.join(u'\n'), QString(), false, false));
        TvynRecordSet wiersze;
        tabela->SelectRecordSet(&wiersze, tabela->MakeWhere(&warunki, QString()), QString(), true);
        for (const TvynRecord &w : wiersze)
            ceny[vynIntValue(&w, QStringLiteral("ID"), 0)] =
                AppLog::vynStrToDouble(vynValue(&w, QStringLiteral("BAZOWA_CENA_ZAKUPU")), 0);
    }
    double suma = 0;
    int status = 0;
    for (const Skladnik &s : skladniki) {
        status = s.wyceniony ? 1 : 0;
        if (s.wyceniony) {
            const auto cena = ceny.find(s.produkt);
            // A product without a price row counts as 0. Quantities 2 and 4 at prices 3.5 and 1
            // give 7 + 4 = 11.
            suma += (cena == ceny.end() ? 0.0 : cena->second) * s.ilosc;
        }
    }
    if (wynik)
        (*wynik)[QStringLiteral("WARTOSC_SUROWCOW")] = vyn::rtl::FloatToStr(suma);
    return status;
}

int LogZsz::ZmienneDlaReceptury(TAppMapa *, QWidget *, int id, TAppMapa *wynik)
{
    const QString zmienne = PobierzZmienneReceptury(id);
    if (wynik)
        (*wynik)[QStringLiteral("ZMIENNE")] = zmienne;
    // This is the length of the text in characters, not the number of variables; 0 means that the
    // recipe has none.
    return int(zmienne.size());
}
