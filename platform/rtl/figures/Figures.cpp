// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include "Regional.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <initializer_list>

namespace vyn::rtl {

namespace {

// Sorts column names into kinds of figure and turns a kind plus a stored scale into a FormatFloat
// pattern. A field name goes through figureOfField, and the resulting kind through formatFigure,
// which builds the pattern in figureFormat and, for the two price kinds, in priceFormat. Only
// those two kinds depend on the shared precisions below, both 2 until setPriceDecimals replaces
// them. Each is atomic by itself, so a reader may briefly see a new sale value beside an old
// purchase one.
std::atomic<int> salePriceDecimals{2};
std::atomic<int> purchasePriceDecimals{2};

int validPrecision(int decimals)
{
    return decimals >= 0 && decimals <= 6 ? decimals : 2;
}

bool hasAny(const QStringList &words, std::initializer_list<const char *> wanted)
{
    return std::any_of(wanted.begin(), wanted.end(), [&](const char *w) { return words.contains(QLatin1String(w)); });
}

// Positive and negative sections of one layout.
QString signedPattern(const QString &pattern)
{
    return pattern + u";-" + pattern;
}

}   // namespace

Figure figureOfField(QStringView field)
{
    // Words of the name; a data set's or table's prefix ("DANE.CENA") is one more word.
    const QStringList words = field.toString().toUpper().replace(u'.', u'_').split(u'_', Qt::SkipEmptyParts);
    // Keys are no figures, nor are measures ("MASA_NETTO" a net mass).
    if (hasAny(words, {"FK", "ID", "MASA", "WAGA"}))
        return Figure::Number;
    // Tested before the money words: "CENA_NETTO" splits into CENA and NETTO and must stop here as
    // a sale price, since NETTO further down would make it money.
    if (hasAny(words, {"CENA", "CENY"}))
        return hasAny(words, {"ZAKUPU", "ZAKUPOWA"}) ? Figure::PurchasePrice : Figure::SalePrice;
    if (hasAny(words, {"ILOSC", "STAN", "ZAPOTRZEBOWANIE", "BRAK", "BRAKI"}))
        return Figure::Quantity;
    // A VAT rate's value is the rate, not an amount.
    if (hasAny(words, {"SVT", "STAWKA"}))
        return Figure::Percent;
    // Amounts come before the discount words, so a name with both, such as "WARTOSC_RABAT", is
    // money and not a percent.
    if (hasAny(words, {"WARTOSC",  "KWOTA",   "NETTO",      "BRUTTO",       "VAT",      "SUMA",   "SALDO",
                       "ZALICZKA", "RAZEM",   "NALEZNOSCI", "ZOBOWIAZANIA", "KOSZT",    "ZYSK",   "ODSETKI",
                       "WPLATY",   "WYPLATY", "ZAPLATY",    "DOCHOD",       "PRZYCHOD", "ROZCHOD"}))
        return Figure::Money;
    if (hasAny(words, {"RABAT", "PROCENT", "MARZA", "NARZUT", "UPUST"}))
        return Figure::Percent;
    return Figure::Number;
}

QString figureFormat(Figure kind, int scale)
{
    scale = std::clamp(scale, 0, 9);
    switch (kind) {
    case Figure::Money:
    case Figure::Percent: return signedPattern(QStringLiteral(",0.00"));
    case Figure::SalePrice:
    case Figure::PurchasePrice: return priceFormat(priceDecimals(kind), scale);
    case Figure::Quantity:
    case Figure::Number: break;
    }
    return signedPattern(scale > 0 ? QStringLiteral(",0.") + QString(scale, u'#') : QStringLiteral(",0"));
}

QString priceFormat(int decimals, int scale)
{
    decimals = std::clamp(decimals, 0, 9);
    // Decimals 2 and scale 4 give ",0.00##;-,0.00##". With decimals 4 and scale 2 the max leaves
    // no "#", so the minimum wins over the scale.
    return signedPattern(QStringLiteral(",0.") + QString(decimals, u'0')
                         + QString(std::max(0, scale - decimals), u'#'));
}

QString formatFigure(Figure kind, double value, int scale)
{
    return FormatFloat(figureFormat(kind, scale), value);
}

void setPriceDecimals(int sale, int purchase)
{
    salePriceDecimals = validPrecision(sale);
    purchasePriceDecimals = validPrecision(purchase);
}

int priceDecimals(Figure kind)
{
    return kind == Figure::PurchasePrice ? purchasePriceDecimals.load() : salePriceDecimals.load();
}

}   // namespace vyn::rtl
