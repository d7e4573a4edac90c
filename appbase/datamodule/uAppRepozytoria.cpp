// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppRepozytoria.h"

#include "uAppNormalizatory.h"

#include "EditItem.h"
#include "Figures.h"
#include "ImageList.h"
#include "Style.h"

#include <QDateTime>
#include <algorithm>
#include <memory>

namespace {

using R = TAppRodzajEdytora;
using N = TAppNormalizator;
using vyn::rtl::Figure;

// Describes the program's named styles, editors and image lists as plain tables and turns them
// into the widget library's repositories. The tables come from noweStyle, noweEdytory and kListy;
// each accessor of TAppRepozytoria builds its object on first use and keeps it in a function-local
// static for the rest of the run. cxsrMain reads Style and ArkuszDomyslny, while cxerMain reads
// Edytory and takes the pictures from ListaObrazow. Everything is tied together by name or picture
// number, so a name changed in one table has to be changed wherever it is looked up.
const QString kKwota = vyn::rtl::figureFormat(Figure::Money);
const QString kIlosc = vyn::rtl::figureFormat(Figure::Quantity, 4);
const QString kProcent = vyn::rtl::figureFormat(Figure::Percent);
// The part after the semicolon is the pattern for negative numbers; both parts show six decimals.
const QString kKurs = QStringLiteral(",0.000000;-,0.000000");

// Arguments left out stand for "not given": an invalid colour, an empty font name or a height of
// 0. cxsrMain skips such attributes, so cxsStop, for example, sets a red background and leaves
// text colour, font family and size as they were.
TAppStyl styl(const char *nazwa, QColor tlo, QColor tekst = QColor(), const char *czcionka = nullptr, int wysokosc = 0,
              bool pogrubiona = false)
{
    return TAppStyl{QString::fromLatin1(nazwa),
                    tlo,
                    tekst,
                    czcionka ? QString::fromLatin1(czcionka) : QString(),
                    wysokosc,
                    pogrubiona};
}

std::vector<TAppStyl> noweStyle()
{
    // A default QColor is invalid, and cxsrMain tests isValid before it copies a colour. Passing
    // it therefore means "leave this colour alone", which is not the same as black or transparent.
    const QColor brak;
    return {
        styl("cxsZEBRA1", QColor(0xF8, 0xFB, 0xFC), Qt::black),
        styl("cxsZEBRA2", QColor(0xEA, 0xF0, 0xF2), Qt::black),
        styl("cxsHeader", QColor(0xC0, 0xC0, 0xC0), Qt::black),
        styl("cxsACTIVE", QColor(0xC6, 0xD0, 0xE8), Qt::black),
        styl("cxStyle1", brak, brak, "MS Sans Serif", 11, true),
        styl("cxsGroupByBox", brak),
        styl("cxsFilterBox", brak),
        styl("cxsFilterRow", brak),
        styl("cxsFooter", brak),
        styl("cxsPvSummaryVariationPlus", brak, Qt::blue),
        styl("cxsPvSummaryVariationMinus", brak, Qt::red),
        styl("cxsPvSorted", brak, brak, "MS Sans Serif", 11, true),
        styl("cxsTerminal", brak, brak, "Tahoma", 13, true),
        styl("cxsStop", Qt::red),
        styl("cxsStart", QColor(0, 0x80, 0)),
        styl("cxsWstrzymaj", Qt::yellow),
    };
}

// Sets the defaults that follow from the kind: numbers are aligned right, and currency editors
// also get the money format. Callers change the returned copy afterwards, as the price editors do
// when they replace kKwota with a price format.
TAppEdytor edytor(const char *nazwa, R rodzaj)
{
    TAppEdytor e;
    e.Nazwa = QString::fromLatin1(nazwa);
    e.Rodzaj = rodzaj;
    if (rodzaj == R::Waluta || rodzaj == R::Kalkulator)
        e.Wyrownanie = Qt::AlignRight;
    if (rodzaj == R::Waluta)
        e.FormatWyswietlania = kKwota;
    return e;
}

// The format is stored even when it is empty. For calculators ustawWlasciwosci passes an empty
// format on as well, so an empty QString here means "no display format" and not "keep the widget's
// default".
TAppEdytor kalkulator(const char *nazwa, const QString &format, N normalizator = N::Brak)
{
    TAppEdytor e = edytor(nazwa, R::Kalkulator);
    e.FormatWyswietlania = format;
    e.Normalizator = normalizator;
    return e;
}

// The pairs are texts that ustawWlasciwosci reads back through inne, using the same spelling of
// the key. A misspelt key raises no error; the property just gets the value meant for a missing
// key. The editor is taken by value and returned, so calls can be nested.
TAppEdytor zInnymi(TAppEdytor e, std::initializer_list<std::pair<const char *, const char *>> inne)
{
    for (const auto &[k, v] : inne)
        e.Inne.emplace(QString::fromLatin1(k), QString::fromUtf8(v));
    return e;
}

// One row of a value table in noweEdytory. A null opis becomes an empty text. The number in
// obrazek refers to an entry of ilActions16, and rows without a picture carry -1.
struct W
{
    QVariant wartosc;
    const char *opis;
    int obrazek;
};

// The rows keep their written order, which is also the order in which ustawWlasciwosci adds them
// to the widget's choices. Descriptions are read as UTF-8 because they hold Polish letters, so the
// source has to stay in that encoding.
TAppEdytor zWartosciami(const char *nazwa, R rodzaj, std::initializer_list<W> wartosci)
{
    TAppEdytor e = edytor(nazwa, rodzaj);
    for (const W &w : wartosci)
        e.Wartosci.push_back({w.wartosc, w.opis ? QString::fromUtf8(w.opis) : QString(), w.obrazek});
    return e;
}

// For columns that show an icon alone. The descriptions stay in Wartosci, so OpisWartosci can
// still return them. Just the horizontal alignment is set here; ustawWlasciwosci adds the vertical
// centring.
TAppEdytor obrazkiWSrodku(TAppEdytor e)
{
    e.Wyrownanie = Qt::AlignHCenter;
    e.TylkoObrazki = true;
    return e;
}

// Long on purpose: the repository's editors, one entry each, read as a table.
std::vector<TAppEdytor> noweEdytory()
{
    std::vector<TAppEdytor> e;
    e.push_back(edytor("cxerKwota", R::Waluta));
    // Prices keep the stored decimals beyond the price precision's (the main window sets it).
    for (const auto &[n, f] :
         {std::pair{"cxerCena", Figure::SalePrice}, std::pair{"cxerCena_Zakupu", Figure::PurchasePrice}}) {
        TAppEdytor c = edytor(n, R::Waluta);
        // The number of decimal places and the display format are separate properties. The format
        // set next replaces the money format that edytor gave this currency editor.
        c.MiejscaDziesietne = 2;
        c.FormatWyswietlania = vyn::rtl::figureFormat(f, 6);
        e.push_back(c);
    }
    e.push_back(
        zInnymi(edytor("cxerPostep", R::PasekPostepu),
                {{"BeginColor", "#004080"}, {"EndColor", "#004080"}, {"BorderWidth", "1"}, {"PeakValue", "100"}}));
    // This normaliser runs on validation, so a negative quantity can be typed and turns into 0
    // when the value is checked. The editor erFrIlosc has the same display format but uses Ilosc4,
    // which works on every change of the text.
    e.push_back(kalkulator("cxerIlosc", kIlosc, N::Ilosc));
    e.push_back(kalkulator("cxerIloscCalkowita", QString()));
    for (const char *n : {"cxerKursWaluty", "erFrKursWaluty"}) {
        TAppEdytor k = kalkulator(n, kKurs);
        k.SeparatorTysiecy = false;
        e.push_back(k);
    }
    TAppEdytor bool_ = zInnymi(edytor("cxerBool", R::PoleWyboru), {{"ValueChecked", "1"}, {"ValueUnchecked", "0"}});
    // This is what sets it apart from erFrCheckBox, which has the same checked and unchecked
    // values but can be edited.
    bool_.TylkoDoOdczytu = true;
    e.push_back(bool_);
    e.push_back(kalkulator("cxerFrCena_Sprzedazy", vyn::rtl::figureFormat(Figure::SalePrice, 6)));
    e.push_back(kalkulator("cxerFrCena_Zakupu", vyn::rtl::figureFormat(Figure::PurchasePrice, 6)));
    e.push_back(kalkulator("erFrKwota", kKwota));
    for (const char *n : {"cxerProcent", "erFrProcent"})
        e.push_back(kalkulator(n, kProcent));
    // Differs from erFrKwota by the normaliser alone: here a minus sign is removed while the
    // editor has the focus, whereas erFrKwota leaves it in.
    e.push_back(kalkulator("cxerFrKwota", kKwota, N::KwotaBezZnaku));
    e.push_back(kalkulator("erFrIlosc", kIlosc, N::Ilosc4));
    e.push_back(kalkulator("erFrIloscCalkowita", QString(), N::IloscCalkowita));
    e.push_back(kalkulator("erFrCalcEdit", QString()));
    TAppEdytor dataNiePusta = edytor("erDataNotNull", R::Data);
    dataNiePusta.Normalizator = N::DataNiePusta;
    e.push_back(dataNiePusta);
    e.push_back(zInnymi(edytor("erFrData", R::Data), {{"Kind", "Date"}, {"WeekNumbers", "1"}}));
    e.push_back(zInnymi(edytor("erFrDataCzas", R::Data), {{"Kind", "DateTime"}, {"InputKind", "RegExpr"}}));
    TAppEdytor dataCzas =
        zInnymi(edytor("cxerDataCzas", R::Data), {{"Kind", "DateTime"}, {"EditFormat", "yyyy/MM/dd hh:mm"}});
    // The display format and the "EditFormat" entry end up in two different widget properties.
    // Change both together, or the text will alter its form when editing starts.
    dataCzas.FormatWyswietlania = QStringLiteral("yyyy/MM/dd hh:mm");
    e.push_back(dataCzas);
    TAppEdytor czas = edytor("cxerCzas", R::Czas);
    czas.FormatWyswietlania = QStringLiteral("hh:mm");
    e.push_back(czas);
    e.push_back(edytor("cxerMainTextItem1", R::Tekst));
    e.push_back(edytor("erFrTextEdit", R::Tekst));
    TAppEdytor ro = edytor("erFrTextEditRo", R::Tekst);
    ro.TylkoDoOdczytu = true;
    e.push_back(ro);
    e.push_back(zInnymi(edytor("erFrHaslo", R::Tekst), {{"EchoMode", "Password"}}));
    e.push_back(edytor("erFrMemo", R::Memo));
    e.push_back(zInnymi(edytor("erLookupComboBox", R::ListaWyboru), {{"ListColumns", "0"}}));
    e.push_back(zInnymi(edytor("erFrCheckBox", R::PoleWyboru), {{"ValueChecked", "1"}, {"ValueUnchecked", "0"}}));
    TAppEdytor przycisk = zInnymi(edytor("erFrButtonEdit", R::PrzyciskEdycji), {{"Buttons", "1"}});
    przycisk.TylkoDoOdczytu = true;
    e.push_back(przycisk);
    // The "Buttons" number tells how many buttons ustawWlasciwosci takes from the front of its
    // fixed list. With 1 there is the button that picks from a list, with 2 the clearing button
    // follows it.
    TAppEdytor przyciskNull = zInnymi(edytor("erFrButtonEditNull", R::PrzyciskEdycji), {{"Buttons", "2"}});
    przyciskNull.TylkoDoOdczytu = true;
    e.push_back(przyciskNull);
    e.push_back(zInnymi(edytor("erAdresEmail", R::Hiperlacze),
                        {{"SingleClick", "1"}, {"Prefix", "mailto:"}, {"UsePrefix", "OnExecute"}}));
    e.push_back(zInnymi(edytor("erAdresWww", R::Hiperlacze), {{"SingleClick", "1"}, {"UsePrefix", "OnExecute"}}));

    TAppEdytor ulamek =
        zWartosciami("erFrUlamekDziesietny", R::GrupaOpcji, {{0, "Ułamek zwykły", -1}, {1, "Ułamek dziesiętny", -1}});
    // Makes the row with the value 0, "Ułamek zwykły", the default. The other editors in this
    // table leave WartoscDomyslna as TAppEdytor sets it.
    ulamek.WartoscDomyslna = 0;
    e.push_back(ulamek);
    e.push_back(
        zWartosciami("erFrMszRodzaj", R::GrupaOpcji,
                     {{0, "Maszyna", -1}, {1, "Osprzęt", -1}, {2, "Nazrzędzie", -1}, {3, "Linia produkcyjna", -1}}));
    e.push_back(zWartosciami("erFrSrwTyp", R::GrupaOpcji,
                             {{0, "Naprawa", -1},
                              {1, "Przegląd", -1},
                              {2, "Remont", -1},
                              {3, "Przezbrojenie", -1},
                              {4, "Konserwacja", -1}}));
    e.push_back(zWartosciami("erLwpRodzaj", R::GrupaOpcji, {{0, "Ustalenie stanu", -1}, {1, "Odczyt", -1}}));
    e.push_back(zWartosciami("erLczRodzaj", R::GrupaOpcji, {{0, "Kasowalny", -1}, {1, "Niekasowalny", -1}}));

    e.push_back(zWartosciami("imDewStatus", R::ListaObrazkow, {{0, "Nowy", 30}, {1, "Brudnopis", 1}}));
    // The values of this table are text codes, unlike the whole numbers in the others.
    // QStringLiteral makes each QVariant hold a QString. Descriptions and pictures are optional:
    // NZN has neither, and KKW has a text without a picture.
    e.push_back(zWartosciami("imDewEtykieta", R::ListaObrazkow,
                             {{QStringLiteral("ARC"), "Archiwum", 31},
                              {QStringLiteral("INW"), "Inwentaryzacja", 32},
                              {QStringLiteral("KMP"), "Kompletacja", 3},
                              {QStringLiteral("NZN"), nullptr, -1},
                              {QStringLiteral("PMM"), "Przesunięcie", 5},
                              {QStringLiteral("PRD"), "Produkcja", 57},
                              {QStringLiteral("DKM"), "Dekompletacja", 4},
                              {QStringLiteral("KKW"), "Korekta kosztu własnego", -1}}));
    TAppEdytor prdTyp = zWartosciami(
        "cxerPrdTyp", R::ListaObrazkow,
        {{0, "Surowiec", 38}, {1, "Produkt", 48}, {2, "Usługa", 49}, {3, "Opakowanie", 10}, {4, "Część", 40}});
    prdTyp.TylkoDoOdczytu = true;
    // The vertical part is given here, so ustawWlasciwosci takes the alignment over as it stands.
    // With AlignLeft alone it would add the same centring itself.
    prdTyp.Wyrownanie = Qt::AlignLeft | Qt::AlignVCenter;
    e.push_back(prdTyp);
    // The value 3 has a picture but no description, so OpisWartosci returns an empty text for it,
    // just as it does for a value that is not in the table. A caller cannot tell the two apart by
    // the result.
    e.push_back(zWartosciami("erPprStatus", R::ListaObrazkow,
                             {{0, "Oczekuje", -1},
                              {1, "Rozpoczęty", 33},
                              {2, "Wstrzymany", 39},
                              {3, nullptr, 3},
                              {4, "Zakończony", 4},
                              {5, "Nie dotyczy", 85}}));
    e.push_back(
        zWartosciami("imSrwStatus", R::ListaObrazkow,
                     {{0, "Planowane", 81}, {1, "W relizacji", 82}, {2, "Wykonano", 74}, {3, "Anulowano", 73}}));
    e.push_back(zWartosciami("erEprStatus", R::ListaObrazkow,
                             {{0, "Oczekuje", -1}, {1, "Rozpoczęty", 33}, {2, "Zakończony", -1}}));
    e.push_back(zWartosciami("erRcpRodzajOperacji", R::ListaObrazkow,
                             {{0, "Rozpoczęto", 33}, {1, "Wstrzymano/Zakończono", 39}, {2, "Wpisano ilość", 58}}));
    e.push_back(
        zWartosciami("erPrdStatus", R::ListaObrazkow,
                     {{1, "Planowanie", 21}, {2, "W produkcji", 33}, {3, "Produkt gotowy", 6}, {4, "Zakończona", 3}}));
    e.push_back(
        obrazkiWSrodku(zWartosciami("imSystemowy", R::ListaObrazkow, {{0, "Własny", -1}, {1, "Systemowy", 64}})));
    e.push_back(zWartosciami("erStanyStatus", R::ListaObrazkow,
                             {{-1, "Niestanowy", 50},
                              {0, "Brak na stanie", 73},
                              {1, "Poniżej minimum", 77},
                              {2, "Stan w normie", 74},
                              {3, "Powyżej maksimum", 77}}));
    // the documents of a batch family: the kind of move and the document's status
    for (TAppEdytor t :
         {zWartosciami("erNsrHsStatus", R::ListaObrazkow,
                       {{0, "Produkcja", -1}, {1, "Przyjęcie", -1}, {2, "Wydanie", -1}, {3, "Sprzedaż", -1}}),
          zWartosciami("erNsrHsDewStatus", R::ListaObrazkow,
                       {{0, "Nowy", -1}, {1, "W brudnopisie", -1}, {2, "Zatwierdzony", -1}})}) {
        // The flag does two things in cxerMain: it sets noImages on the properties and keeps
        // setImages from being called. The loop variable is a copy because elements of an
        // initializer list are const and could not be changed in place.
        t.BezObrazkow = true;
        e.push_back(t);
    }
    // the product choice for receipts: the feature status and the stock keeping of a product
    for (TAppEdytor t :
         {zWartosciami("erPrdCechyStatus", R::ListaObrazkow,
                       {{0, "Nie dotyczy", -1}, {1, "Grupa cech", -1}, {2, "Cecha", -1}}),
          zWartosciami("erPrdKontrolujStan", R::ListaObrazkow, {{0, "Niestanowy", -1}, {1, "Stanowy", -1}}),
          // the purchase list: the document's status, print, booking and settlement
          zWartosciami("erDewZkStatus", R::ListaObrazkow,
                       {{0, "Nowy", -1}, {1, "Brudnopis", -1}, {2, "Zatwierdzony", -1}}),
          zWartosciami("erDewZkWydruk", R::ListaObrazkow, {{0, "Niewydrukowano", -1}, {1, "Wydrukowano", -1}}),
          zWartosciami("erDewZkKsiegowanie", R::ListaObrazkow, {{0, "Niezaksięgowany", -1}, {1, "Zaksięgowany", -1}}),
          zWartosciami("erDewZkRozliczenie", R::ListaObrazkow, {{0, "Nierozliczony", -1}, {1, "Rozliczony", -1}}),
          // who added an exchange rate: a user, or the download from the national bank
          zWartosciami("erKwlAutomat", R::ListaObrazkow, {{0, "Użytkownika", -1}, {1, "System", -1}})}) {
        t.BezObrazkow = true;
        e.push_back(t);
    }
    // the contractors list: the contractor's kind and country status as texts, its debt status as images
    for (TAppEdytor t : {zWartosciami("erKntTyp", R::ListaObrazkow,
                                      {{0, "Odbiorca", -1}, {1, "Dostawca", -1}, {2, "Odbiorca i dostawca", -1}}),
                         zWartosciami("erKntKrajStatus", R::ListaObrazkow,
                                      {{0, "Krajowy", -1}, {1, "Unijny", -1}, {2, "Pozaunijny", -1}})}) {
        t.BezObrazkow = true;
        e.push_back(t);
    }
    // The pictures carry the whole message in the grid, so each number matters: 3 leads to picture
    // 73, which kActions16 maps to "dialog-error", and 2 leads to 77, "dialog-warning". The value
    // -1 is an ordinary row, found by equality like the others.
    e.push_back(obrazkiWSrodku(zWartosciami("imKntStatus", R::ListaObrazkow,
                                            {{-1, "Nie można porównać", 85},
                                             {0, "Brak limitu zadłużenia", 50},
                                             {1, "Brak zadłużenia", 74},
                                             {2, "Zadłużenie w ramach limitu", 77},
                                             {3, "Przekroczono limit zadłużenia", 73}})));
    e.push_back(zWartosciami("erAktKierunek", R::ListaObrazkow, {{-1, "Wychodząca", 70}, {1, "Przychodząca", 69}}));
    TAppEdytor srwTyp = zWartosciami(
        "erSrwTyp", R::ListaObrazkow,
        {{0, "Naprawa", 0}, {1, "Przegląd", -1}, {2, "Remont", -1}, {3, "Konserwacja", -1}, {4, "Awaria", -1}});
    // Because of this flag no image list is attached, so the picture number 0 in the first row has
    // no effect in cxerMain, although kActions16 does define an icon with that number.
    srwTyp.BezObrazkow = true;
    e.push_back(srwTyp);
    // the stages of a technology: the kind of the stage's operation and whether it must be carried out
    for (TAppEdytor etap : {zWartosciami("erTopTyp", R::ListaObrazkow, {{0, "Obróbka", -1}, {1, "Montaż", -1}}),
                            zWartosciami("erTopWymagana", R::ListaObrazkow, {{0, "Nie", -1}, {1, "Tak", -1}})}) {
        etap.BezObrazkow = true;
        e.push_back(etap);
    }
    e.push_back(
        obrazkiWSrodku(zWartosciami("erPrdKontrolaJakosci", R::ListaObrazkow,
                                    {{0, "Brak kontroli jakości dostaw", -1}, {1, "Kontrola jakości dostaw", 68}})));
    e.push_back(obrazkiWSrodku(
        zWartosciami("erPrdPartie", R::ListaObrazkow,
                     {{0, "Bez rejestracji numerów partii", -1}, {1, "Rejestracji numerów partii", 19}})));
    e.push_back(obrazkiWSrodku(zWartosciami(
        "erPrdHandlowy", R::ListaObrazkow, {{0, "Nieoferowany do sprzedaży", -1}, {1, "Oferowany do sprzedaży", 11}})));
    e.push_back(obrazkiWSrodku(
        zWartosciami("erPrtBlokada", R::ListaObrazkow, {{0, "Partia dostępna", -1}, {1, "Partia zablokowana", 52}})));
    e.push_back(obrazkiWSrodku(zWartosciami("erNieTak", R::ListaObrazkow, {{0, "Nie", -1}, {1, "Tak", 74}})));
    // price lists and sale prices: the price kind, the update mode, the margin's warning and the flags
    e.push_back(zWartosciami("erCnnBrutto", R::ListaObrazkow, {{0, "Netto", -1}, {1, "Brutto", 11}}));
    e.push_back(obrazkiWSrodku(
        zWartosciami("erCenAktualizacja", R::ListaObrazkow, {{0, "Ręcznie", 58}, {1, "Automatycznie", 33}})));
    e.push_back(obrazkiWSrodku(
        zWartosciami("erCenMarzaStatus", R::ListaObrazkow,
                     {{0, nullptr, -1}, {1, "Marża poniżej minimalnej", 77}, {2, "Marża ujemna!", 73}})));
    // The row for 0 has neither text nor picture, so an ordinary entry stays blank and just the
    // default one is marked. The row is still needed to make 0 a known value of the editor.
    e.push_back(obrazkiWSrodku(zWartosciami("imDomyslny", R::ListaObrazkow, {{0, nullptr, -1}, {1, "Domyślny", 74}})));
    // the default work centre of its type: an icon alone
    e.push_back(obrazkiWSrodku(zWartosciami("imGprdDomyslne", R::ListaObrazkow, {{0, nullptr, -1}, {1, nullptr, 24}})));
    e.push_back(
        obrazkiWSrodku(zWartosciami("imNieaktywny", R::ListaObrazkow, {{0, nullptr, -1}, {1, "Nieaktywny", 73}})));
    // the product list: the image marks a product not kept in stock
    e.push_back(
        obrazkiWSrodku(zWartosciami("imPrdNiestanowy", R::ListaObrazkow, {{0, "Niestanowy", 50}, {1, nullptr, -1}})));
    // the kind of a link between documents (a kind outside the table shows nothing)
    e.push_back(zWartosciami("erDpwRodzaj", R::ListaObrazkow,
                             {{1, "Dokument sprzedaży", -1},
                              {2, "Dok. wydania/sprzedaży", -1},
                              {3, "Dokument przyjęcia", -1},
                              {5, "Korekta ilości", -1},
                              {6, "Korekta ceny / rabatu", -1},
                              {7, "Korekta stawki VAT", -1},
                              {8, "Korekta ilości dok. sprzedaży", -1},
                              {10, "Przesunięcie wynikowe", -1},
                              {12, "Faktura zaliczkowa", -1},
                              {13, "Faktura finalna", -1},
                              {15, "Dokument przyjęcia (kompletacja)", -1},
                              {16, "Wydanie źródłowe", -1},
                              {17, "Przyjęcie źródłowe", -1},
                              {18, "Faktura zakupu", -1},
                              {19, "Korekta ilości", -1},
                              {20, "Dokument przyjęcia (dekompletacja)", -1},
                              {21, "Dokument wewnętrzny", -1},
                              {101, "Dokument wydania", -1},
                              {102, "Zamówienie źródłowe", -1},
                              {103, "Zamówienie źródłowe", -1},
                              {104, "Paragon źródłowy", -1},
                              {105, "Dokument korygowany", -1},
                              {106, "Dokument korygowany", -1},
                              {107, "Dokument korygowany", -1},
                              {108, "Dokument magazynowy źródłowy", -1},
                              {110, "Przesunięcie źródłowe", -1},
                              {111, "Paragon źródłowy", -1},
                              {112, "Zamówienie źródłowe", -1},
                              {113, "Zamówienie źródłowe", -1},
                              {115, "Dokument wydania (kompletacja)", -1},
                              {116, "Wydanie opakowań", -1},
                              {117, "Przyjęcie opakowań", -1},
                              {118, "Przyjęcie zewnętrzne", -1},
                              {119, "Dokument korygowany", -1},
                              {120, "Dokument wydania (dekompletacja)", -1}}));
    // the warehouse receipts and issues lists: the document's state, print, posting and zero prices
    e.push_back(zWartosciami("erDewMgzStatusExt", R::ListaObrazkow,
                             {{0, "Nowy", 30}, {1, "Brudnopis", 1}, {2, "Zatwierdzony", 74}, {3, "W drodze", 5}}));
    // Has the same first three rows as erDewMgzStatusExt but lacks the value 3, "W drodze". A list
    // that can meet that state needs the extended editor.
    e.push_back(zWartosciami("erDewMgzStatus", R::ListaObrazkow,
                             {{0, "Nowy", 30}, {1, "Brudnopis", 1}, {2, "Zatwierdzony", 74}}));
    for (TAppEdytor t :
         {zWartosciami("erDewMgzWydruk", R::ListaObrazkow, {{0, nullptr, -1}, {1, "Wydrukowano", 74}}),
          zWartosciami("erDewMgzKsiegowanie", R::ListaObrazkow, {{0, nullptr, -1}, {1, "Zaksięgowany", 74}}),
          zWartosciami("erDewMgzCenyZerowe", R::ListaObrazkow, {{0, nullptr, -1}, {1, "Zerowe ceny zakupu", 73}})})
        e.push_back(obrazkiWSrodku(t));
    // The extra entry sets postOnTab when ustawWlasciwosci reads it. As zInnymi works on a
    // finished editor, it can wrap zWartosciami without disturbing the value rows.
    e.push_back(zInnymi(
        zWartosciami("imSdzStatus", R::ListaObrazkow,
                     {{0, "Nieokreślony", 86}, {1, "Pozytywny", 83}, {2, "Negatywny", 77}, {3, "Nie wykonano", 85}}),
        {{"PostPopupValueOnTab", "1"}}));
    e.push_back(
        zWartosciami("erKjkStatus", R::ListaObrazkow,
                     {{-2, "Nie dotyczy", -1}, {-1, "Oczekuje", 81}, {0, "Rozpoczęta", 68}, {1, "Zakończona", 74}}));
    return e;
}

// Pictures of the image lists by index (freedesktop icon names).
struct Obrazek
{
    // The picture's number in its list, as used by the rows in noweEdytory. It is not the position
    // in the array, so entries may stand in any order and numbers may be left out.
    int indeks;
    const char *ikona;
};

// Every picture number in noweEdytory other than -1 has an entry here, and a new one needs its
// line too. Two numbers may share an icon, as 40 and 64 do, so that statuses with different
// numbers can later be given different pictures without touching the editors.
const Obrazek kActions16[] = {
    {0, "applications-engineering"},
    {1, "accessories-text-editor"},
    {3, "media-playback-stop"},
    {4, "edit-select-all"},
    {5, "go-jump"},
    {6, "emblem-favorite"},
    {10, "mail-attachment"},
    {11, "emblem-photos"},
    {19, "format-justify-fill"},
    {21, "appointment-new"},
    {22, "appointment-soon"},
    {23, "x-office-spreadsheet"},
    {30, "document-new"},
    {31, "folder"},
    {32, "edit-find"},
    {33, "media-playback-start"},
    {34, "emblem-important"},
    {38, "applications-system"},
    {39, "media-playback-pause"},
    {40, "emblem-system"},
    {48, "package-x-generic"},
    {49, "preferences-system"},
    {50, "list-remove"},
    {52, "system-lock-screen"},
    {57, "system-run"},
    {58, "accessories-calculator"},
    {61, "applications-accessories"},
    {64, "emblem-system"},
    {65, "process-stop"},
    {68, "system-search"},
    {69, "go-previous"},
    {70, "go-next"},
    {73, "dialog-error"},
    {74, "dialog-information"},
    {77, "dialog-warning"},
    {81, "appointment"},
    {82, "view-refresh"},
    {83, "emblem-favorite"},
    {85, "process-stop"},
    {86, "help-browser"},
    // the maintenance dictionaries: locations, units and rates, employee groups, object types, failures;
    // the overhauls of the to-do tree
    {2, "go-home"},
    {43, "applications-office"},
    {66, "system-users"},
    {79, "computer"},
    {90, "emblem-important"},
    {7, "applications-utilities"},
    // the recipe lists: the default recipe, a recipe without product
    {24, "emblem-default"},
    {67, "dialog-question"},
    // the register kinds: a cash register, a bank account
    {41, "accessories-calculator"},
    {60, "network-workgroup"},
    // document statuses: approved, draft
    {45, "emblem-default"},
    {46, "accessories-text-editor"},
    // a workstation's fiscal printer
    {9, "printer"},
};
// Numbers count within one list and mean nothing outside it: 77 is "help-browser" here but
// "dialog-warning" in kActions16. Code that shows a picture must therefore use the list its number
// was written for.
const Obrazek kIl1[] = {
    {0, "go-home"},       {1, "document-new"},   {2, "document-open"},
    {3, "document-save"}, {4, "document-print"}, {5, "document-print-preview"},
    {6, "edit-delete"},   {7, "edit-find"},      {8, "system-log-out"},
    {27, "go-up"},        {28, "go-down"},       {52, "view-refresh"},
    {77, "help-browser"},
};
const Obrazek kTabs[] = {
    {0, "folder"}, {1, "x-office-document"}, {2, "x-office-spreadsheet"}, {3, "preferences-system"}};
const Obrazek kCxButtons[] = {{0, "go-down"}, {1, "edit-clear"}};
// Another numbering of its own: 2 is "edit-delete" here, "document-open" in kIl1 and "go-home" in
// kActions16.
const Obrazek kButtons[] = {{0, "document-new"},
                            {1, "document-properties"},
                            {2, "edit-delete"},
                            {3, "view-refresh"},
                            {4, "document-print"},
                            {5, "dialog-ok"},
                            {6, "process-stop"},
                            // a report closed
                            {17, "system-lock-screen"},
                            // a cash receipt, a disbursement, an import from a file
                            {18, "list-add"},
                            {19, "list-remove"},
                            {72, "document-open"}};

// Holds just a pointer to the pictures and their count; it owns nothing. That works because the
// arrays it refers to are constants that live as long as the program.
struct Lista
{
    const char *nazwa;
    int rozmiar;
    const Obrazek *obrazki;
    size_t ile;
};

// Taking the array by reference lets the compiler deduce N, so the stored count follows the table
// when a line is added. With a plain pointer parameter the length would be lost and would have to
// be written by hand.
template <size_t N>
constexpr Lista lista(const char *nazwa, int rozmiar, const Obrazek (&obrazki)[N])
{
    return Lista{nazwa, rozmiar, obrazki, N};
}

// ListaObrazow creates one list for each entry and finds it by this name. The name "ilActions16"
// is also written in cxerMain, where a mismatch would yield a null list for the picture editors.
const Lista kListy[] = {lista("ilActions16", 16, kActions16), lista("il1", 22, kIl1), lista("ilTabs", 16, kTabs),
                        lista("cxilButtons", 16, kCxButtons), lista("ilButtons", 22, kButtons)};

using vyn::widgets::EditKind;

// Text is the result both for R::Tekst and for a value outside the enumeration. The switch has no
// default branch, so a compiler with enum warnings on can point out a newly added kind that was
// not handled.
EditKind rodzajElementu(R rodzaj)
{
    switch (rodzaj) {
    case R::Waluta: return EditKind::Currency;
    case R::Kalkulator: return EditKind::Calc;
    case R::PasekPostepu: return EditKind::ProgressBar;
    case R::PoleWyboru: return EditKind::CheckBox;
    case R::Data: return EditKind::Date;
    case R::Czas: return EditKind::Time;
    case R::Memo: return EditKind::Memo;
    case R::ListaWyboru: return EditKind::LookupComboBox;
    case R::PrzyciskEdycji: return EditKind::ButtonEdit;
    case R::Hiperlacze: return EditKind::HyperLink;
    case R::GrupaOpcji: return EditKind::RadioGroup;
    case R::ListaObrazkow: return EditKind::ImageComboBox;
    case R::Tekst: break;
    }
    return EditKind::Text;
}

// The calc editors' change handlers over the normalisers' state.
vyn::widgets::ChangeHandler zmiana(void (*normalizator)(TAppNormalizatory::Stan &), int maksDlugosc)
{
    // The function pointer and the length are captured by value because the handler is called long
    // after zmiana has returned.
    return [normalizator, maksDlugosc](vyn::widgets::EditState &s) {
        // The initialisers follow the declaration order of Stan: text, caret, maximum length,
        // value, focus, signal. Reordering the fields there would mix up values here, and as some
        // of them convert into one another the compiler might not object.
        TAppNormalizatory::Stan stan{s.text, s.cursor, maksDlugosc, s.value.toDouble(), s.focused, false};
        normalizator(stan);
        s.text = stan.Tekst;
        s.cursor = stan.Kursor;
        // Assigned on every call, also when it is false, so a refusal from an earlier keystroke
        // does not stay set after an accepted one.
        s.refused = stan.Sygnal;
    };
}

// The normaliser decides which event it is attached to. Ilosc and DataNiePusta replace the value
// on validation and return true, so they correct input and never reject it. The other three run on
// each change through zmiana. N::Brak attaches nothing.
void ustawHandlery(vyn::widgets::EditItem &element, TAppNormalizator n, int maksDlugosc)
{
    switch (n) {
    case N::Brak: break;
    case N::Ilosc:
        element.onValidate = [](QVariant &v, QString &) {
            v = TAppNormalizatory::Ilosc(v);
            return true;
        };
        break;
    case N::DataNiePusta:
        element.onValidate = [](QVariant &v, QString &) {
            v = TAppNormalizatory::DataNiePusta(v);
            return true;
        };
        break;
    case N::IloscCalkowita: element.onChange = zmiana(&TAppNormalizatory::IloscCalkowita, maksDlugosc); break;
    case N::Ilosc4: element.onChange = zmiana(&TAppNormalizatory::Ilosc4, maksDlugosc); break;
    case N::KwotaBezZnaku: element.onChange = zmiana(&TAppNormalizatory::KwotaBezZnaku, maksDlugosc); break;
    }
}

// A missing key gives an empty QString. Callers rely on this: comparisons with "1" or "DateTime"
// then fail, and toInt gives 0, so an absent entry means "off" or "none" without a separate test.
QString inne(const TAppEdytor &e, const char *klucz)
{
    const auto it = e.Inne.find(QString::fromLatin1(klucz));
    return it == e.Inne.end() ? QString() : it->second;
}

void ustawWlasciwosci(const TAppEdytor &e, vyn::widgets::EditProperties &p)
{
    using vyn::widgets::EditButton;
    p.readOnly = e.TylkoDoOdczytu;
    // Adds vertical centring unless the editor names a vertical position itself. AlignRight
    // becomes AlignRight with AlignVCenter, while the alignment of cxerPrdTyp already has a
    // vertical part and stays as it is.
    p.alignment = e.Wyrownanie & Qt::AlignVertical_Mask ? e.Wyrownanie : e.Wyrownanie | Qt::AlignVCenter;
    // Date and time editors have a format property of their own. For the other kinds an empty
    // format leaves the widget's default in place, except for calculators: there it is written
    // too, so that cxerIloscCalkowita really ends up without a format.
    if (e.Rodzaj == R::Data || e.Rodzaj == R::Czas)
        p.dateDisplayFormat = e.FormatWyswietlania;
    else if (!e.FormatWyswietlania.isEmpty() || e.Rodzaj == R::Kalkulator)
        p.displayFormat = e.FormatWyswietlania;
    p.thousandSeparator = e.SeparatorTysiecy;
    p.decimalPlaces = e.MiejscaDziesietne;
    if (e.Rodzaj == R::Waluta)
        p.nullable = false;
    p.useLeftAlignmentOnEditing = false;
    p.picturesOnly = e.TylkoObrazki;
    p.noImages = e.BezObrazkow;
    p.defaultValue = e.WartoscDomyslna;
    for (const TAppWartoscEdytora &w : e.Wartosci)
        p.choices.push_back({w.Wartosc, w.Opis, w.Obrazek});
    p.editFormat = inne(e, "EditFormat");
    // Anything but "DateTime" gives a plain date, including a missing entry. So erDataNotNull,
    // which has no "Kind", is a date editor without a time part.
    p.dateKind =
        inne(e, "Kind") == QLatin1String("DateTime") ? vyn::widgets::DateKind::DateTime : vyn::widgets::DateKind::Date;
    p.weekNumbers = inne(e, "WeekNumbers") == QLatin1String("1");
    p.inputCheck = inne(e, "InputKind") == QLatin1String("RegExpr");
    p.password = inne(e, "EchoMode") == QLatin1String("Password");
    p.postOnTab = inne(e, "PostPopupValueOnTab") == QLatin1String("1");
    // Skipped for editors without these entries, which keep the widget's own checked and unchecked
    // values. Otherwise both would become 0, since toInt of an empty text is 0, and the two states
    // could not be told apart.
    if (!inne(e, "ValueChecked").isEmpty()) {
        p.valueChecked = inne(e, "ValueChecked").toInt();
        p.valueUnchecked = inne(e, "ValueUnchecked").toInt();
    }
    // The test on the kind protects the defaults of the other editors: without it their missing
    // entries would be written as invalid colours and zeros. For cxerPostep the text "100" becomes
    // a peak value of 100.0.
    if (e.Rodzaj == R::PasekPostepu) {
        p.beginColor = QColor(inne(e, "BeginColor"));
        p.endColor = QColor(inne(e, "EndColor"));
        p.borderWidth = inne(e, "BorderWidth").toInt();
        p.peakValue = inne(e, "PeakValue").toDouble();
    }
    if (e.Rodzaj == R::Hiperlacze) {
        p.singleClick = inne(e, "SingleClick") == QLatin1String("1");
        // An address editor without a prefix, such as erAdresWww, keeps the prefix that the
        // properties already have; it is not overwritten with an empty one.
        if (!inne(e, "Prefix").isEmpty())
            p.prefix = inne(e, "Prefix");
        p.prefixOnExecuteOnly = inne(e, "UsePrefix") == QLatin1String("OnExecute");
    }
    const EditButton przyciski[] = {
        {QStringLiteral("go-down"), vyn::widgets::EditButtonKind::Glyph, QStringLiteral("Wybierz z listy")},
        {QStringLiteral("edit-clear"), vyn::widgets::EditButtonKind::Glyph, QStringLiteral("Wyczyść")}};
    // The limits keep the pointer arithmetic in the next statement inside the array of two
    // buttons. Without a "Buttons" entry the count is 0 and the list becomes empty. If a third
    // button is added to the array, the upper limit has to grow with it.
    const int ile = std::clamp(inne(e, "Buttons").toInt(), 0, 2);
    p.buttons.assign(przyciski, przyciski + ile);
}

// The name must match exactly, including upper and lower case, and the first match wins, so a
// second entry with the same name could never be found. The pointer leads into the vector passed
// in and is valid as long as that vector lives unchanged; null means an unknown name.
template <class T>
const T *poNazwie(const std::vector<T> &wpisy, const QString &nazwa)
{
    const auto it = std::find_if(wpisy.begin(), wpisy.end(), [&](const T &w) { return w.Nazwa == nazwa; });
    return it == wpisy.end() ? nullptr : &*it;
}

}   // namespace

// The vector is built on the first call and never changed afterwards. That is why Styl can hand
// out pointers to its elements without copying them. The language guarantees that such a static is
// initialised once, even when several threads make the first call together.
const std::vector<TAppStyl> &TAppRepozytoria::Style()
{
    static const std::vector<TAppStyl> style = noweStyle();
    return style;
}

// Holds the names of styles, not pointers to them. cxsrMain looks them up in its repository when
// it fills the sheet, so each one must match an entry of noweStyle.
const TAppArkuszStylow &TAppRepozytoria::ArkuszDomyslny()
{
    static const TAppArkuszStylow arkusz{QStringLiteral("cxssDefault"), QStringLiteral("cxsZEBRA1"),
                                         QStringLiteral("cxsZEBRA2"),   QStringLiteral("cxsACTIVE"),
                                         QStringLiteral("cxStyle1"),    QStringLiteral("cxsHeader")};
    return arkusz;
}

// Built once and then constant, like Style. The order of the entries is also the order in which
// cxerMain creates the widget items.
const std::vector<TAppEdytor> &TAppRepozytoria::Edytory()
{
    static const std::vector<TAppEdytor> edytory = noweEdytory();
    return edytory;
}

// Returns the one shared repository by a reference that is not const, so a change made by one
// caller is seen by all the others. Later calls return the same object and do not restore the
// values from the tables.
vyn::widgets::StyleRepository &TAppRepozytoria::cxsrMain()
{
    static const std::unique_ptr<vyn::widgets::StyleRepository> repozytorium = [] {
        auto r = std::make_unique<vyn::widgets::StyleRepository>();
        for (const TAppStyl &styl : Style()) {
            vyn::widgets::Style &s = *r->addStyle();
            s.name = styl.Nazwa;
            // Just the attributes given in the table are written; the rest keep what addStyle set.
            // For cxStyle1 both colours are skipped, while the font family and the size of 11
            // pixels are applied.
            if (styl.Tlo.isValid())
                s.color = vyn::widgets::toWindowsColor(styl.Tlo);
            if (styl.Tekst.isValid())
                s.textColor = vyn::widgets::toWindowsColor(styl.Tekst);
            if (!styl.Czcionka.isEmpty())
                s.font.setFamily(styl.Czcionka);
            if (styl.WysokoscCzcionki > 0)
                s.font.setPixelSize(styl.WysokoscCzcionki);
            // Bold is a plain flag with no state for "not given", so unlike the attributes above
            // it is written for every style.
            s.font.setBold(styl.Pogrubiona);
        }
        const TAppArkuszStylow &a = ArkuszDomyslny();
        using vyn::widgets::StyleSlot;
        vyn::widgets::StyleSheet *arkusz = r->addStyleSheet(vyn::widgets::StyleSheetKind::Table, a.Nazwa);
        const std::pair<StyleSlot, QString> sloty[] = {{StyleSlot::ContentEven, a.Parzyste},
                                                       {StyleSlot::ContentOdd, a.Nieparzyste},
                                                       {StyleSlot::Selection, a.Zaznaczenie},
                                                       {StyleSlot::Footer, a.Stopka},
                                                       {StyleSlot::Header, a.Naglowek}};
        // The sheet is filled after the loop that adds the styles, because r->style finds them by
        // name. Done earlier, the lookup would run on a repository that does not hold them yet.
        for (const auto &[slot, nazwa] : sloty)
            arkusz->setStyle(slot, r->style(nazwa));
        return r;
    }();
    return *repozytorium;
}

// All lists are created together on the first call, whichever name is asked for. Each sits in its
// own unique_ptr inside a static vector that is not changed later, so the returned pointer stays
// valid for the run. The caller does not own it, and an unknown name gives null.
const vyn::widgets::ImageList *TAppRepozytoria::ListaObrazow(const QString &nazwa)
{
    static const std::vector<std::unique_ptr<vyn::widgets::ImageList>> listy = [] {
        std::vector<std::unique_ptr<vyn::widgets::ImageList>> l;
        for (const Lista &lista : kListy) {
            auto il = std::make_unique<vyn::widgets::ImageList>(QString::fromLatin1(lista.nazwa), lista.rozmiar);
            // The icon goes under the number stored in the entry, not under the loop counter: the
            // third entry of kActions16, at i = 2, sets picture 3.
            for (size_t i = 0; i < lista.ile; ++i)
                il->setIconName(lista.obrazki[i].indeks, QString::fromLatin1(lista.obrazki[i].ikona));
            l.push_back(std::move(il));
        }
        return l;
    }();
    for (const auto &l : listy)
        if (l->name() == nazwa)
            return l.get();
    return nullptr;
}

// Each editor passes through a fixed sequence: create the item for its kind, set its properties,
// attach the pictures, then attach the handlers. As with cxsrMain, callers share one object and
// can change it for everyone.
vyn::widgets::EditRepository &TAppRepozytoria::cxerMain()
{
    static const std::unique_ptr<vyn::widgets::EditRepository> repozytorium = [] {
        auto r = std::make_unique<vyn::widgets::EditRepository>();
        const vyn::widgets::ImageList *obrazki = ListaObrazow(QStringLiteral("ilActions16"));
        for (const TAppEdytor &e : Edytory()) {
            const vyn::widgets::EditItemPtr element = r->createItem(e.Nazwa, rodzajElementu(e.Rodzaj));
            // The lambda holds a reference to the table entry. The entry belongs to the static
            // vector of Edytory, so the reference does not dangle even if the item keeps the
            // lambda.
            element->changeProperties([&e](vyn::widgets::EditProperties &p) { ustawWlasciwosci(e, p); });
            if (e.Rodzaj == R::ListaObrazkow && !e.BezObrazkow)
                element->setImages(obrazki);
            // Comes after changeProperties so that maxLength is read from the finished properties.
            // The number is copied into the change handler; a maxLength set on the item later does
            // not reach the normaliser, which would need its handler attached again.
            ustawHandlery(*element, e.Normalizator, element->properties().maxLength);
        }
        return r;
    }();
    return *repozytorium;
}

const TAppStyl *TAppRepozytoria::Styl(const QString &nazwa)
{
    return poNazwie(Style(), nazwa);
}

const TAppEdytor *TAppRepozytoria::Edytor(const QString &nazwa)
{
    return poNazwie(Edytory(), nazwa);
}

// Searches the rows in order and returns the first description whose value equals the number: for
// erPprStatus, 2 gives "Wstrzymany". An empty result means either an unknown value or a row
// without a text, so it is no proof that the value is missing.
QString TAppRepozytoria::OpisWartosci(const TAppEdytor &edytor, int wartosc)
{
    for (const TAppWartoscEdytora &w : edytor.Wartosci)
        if (w.Wartosc == QVariant(wartosc))
            return w.Opis;
    return QString();
}
