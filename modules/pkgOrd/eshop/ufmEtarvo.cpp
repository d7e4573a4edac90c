// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmEtarvo.h"

#include "DataSet.h"
#include "DataSetModel.h"
#include "EditItem.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "GridTableView.h"
#include "MessageBox.h"
#include "MyConnection.h"
#include "MyQuery.h"
#include "RepositoryDelegate.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbObject.h"
#include "uvynDbTech.h"
#include "uvynDbTechIBC.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"
#include "ufmEtarvoSiatki.h"
#include "uxfmListaBazowa.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace etarvo_ramka {

namespace w = vyn::widgets;
using vyn::mariadb::MyQuery;

// Stands in for a null `params` in the first constructor, because the base class receives a
// pointer. At namespace scope the empty map outlives the frames that were given its address.
const TfmEtarvo::TAppMapa kBezParametrow;

// The records an import writes through, pointed at its own back-end for its span.
const char *const kTabele[] = {"MI_DEW", "MI_DPZ", "MI_KNT", "MI_PRD", "MI_CWR", "MI_PCC"};
// Each name here and in kTabele is turned into an index by AppIF->IConst in ZmienDbTech. A record
// or procedure the import writes through but that is absent from these lists stays on the back-end
// it had, outside the import's transaction.
const char *const kProcedury[] = {"SPI_P_DEW_WARTOSC", "SPI_P_PCC_PODEPNIJ_PRD", "SPI_P_PRD_KLONUJ"};

// The shop's orders and the lines of one, in the order shown.
const TKolumna kZamowienia[] = {
    {"orders_id", "Numer zamówienia", 90, nullptr, nullptr, false},
    {"customers_name", "Nazwa klienta", 150, nullptr, nullptr, false},
    {"customers_email_address", "E-mail", 150, nullptr, nullptr, false},
    {"date_purchased", "Data zamówienia", 120, nullptr, nullptr, false},
    {"tarvo_import", "Zaimportowano", 80, nullptr, nullptr, false},
    {"orders_status_name", "Status zamówienia", 110, nullptr, nullptr, false},
    {"customers_firstname", "Imię", 90, nullptr, nullptr, false},
    {"customers_lastname", "Nazwisko", 90, nullptr, nullptr, false},
    {"customers_company", "Firma", 120, nullptr, nullptr, false},
    {"customers_street_address", "Adres", 120, nullptr, nullptr, false},
    {"customers_city", "Miasto", 90, nullptr, nullptr, false},
    {"customers_postcode", "Kod pocztowy", 70, nullptr, nullptr, false},
    {"customers_state", "Adres2", 90, nullptr, nullptr, false},
    {"customers_country", "Kraj", 70, nullptr, nullptr, false},
    {"customers_telephone", "Telefon", 90, nullptr, nullptr, false},
    {"delivery_name", "Nazwa ( dostawa )", 120, nullptr, nullptr, false},
    {"delivery_firstname", "Imie ( dostawa )", 90, nullptr, nullptr, false},
    {"delivery_lastname", "Nazwisko ( dostawa )", 90, nullptr, nullptr, false},
    {"delivery_company", "Firma ( dostawa )", 120, nullptr, nullptr, false},
    {"delivery_street_address", "Adres ( dostawa )", 120, nullptr, nullptr, false},
    {"delivery_city", "Miasto ( dostawa )", 90, nullptr, nullptr, false},
    {"delivery_postcode", "Kod pcoztowy ( dostawa )", 70, nullptr, nullptr, false},
    {"delivery_country", "Państwo ( dostawa )", 90, nullptr, nullptr, false},
    {"payment_method", "Metoda płatności", 110, nullptr, nullptr, false},
    {"comments", "Uwagi", 200, nullptr, nullptr, false},
};
// The field names must match the result columns of kPozycjeSql. IDENT_KOD is an alias made there
// for products.products_model, and the two attribute columns are empty for a line without
// attributes.
const TKolumna kPozycje[] = {
    {"products_name", "Produkt", 200, nullptr, nullptr, false},
    {"IDENT_KOD", "Numer katalogowy", 110, nullptr, nullptr, false},
    {"products_options_values", "Atrybut", 110, nullptr, nullptr, false},
    {"attributes_model", "Nr katalogowy ( atrybut )", 110, nullptr, nullptr, false},
    {"products_price", "Cena", 80, "0.00", nullptr, false},
    {"products_quantity", "Ilość", 60, nullptr, nullptr, false},
    {"final_price", "Wartość", 80, "0.00", nullptr, false},
};

// The shop's products and the attributes of the current one; the columns with an editor item are
// written back to the shop when a cell is posted.
const TKolumna kProdukty[] = {
    {"products_name", "Nazwa", 200, nullptr, "etTekst", false},
    {"products_model", "Numer katalogowy", 125, nullptr, "etTekst", false},
    {"products_status", "Aktywny", 60, nullptr, "etAktywny", false},
    {"products_price", "Cena", 80, "0.00", "etLiczba", false},
    {"products_quantity", "Stan", 60, nullptr, "etLiczba", false},
    {"products_weight", "Waga", 60, nullptr, "etLiczba", false},
    {"products_shipping_method", "Dostawa", 90, nullptr, nullptr, false},
    {"products_ean", "EAN", 110, nullptr, "etTekst", false},
    {"products_shippingtime", "Czas dostawy", 90, nullptr, "etTekst", false},
    {"products_last_modified", "Data modyfikacji", 120, nullptr, nullptr, false},
    {"products_id", "products_id", 60, nullptr, nullptr, true},
};
// An editor name in the fourth text column does two things: it picks the item created in edytory,
// and it puts the field into the list edytowalne builds. The row without one, attributes_ean, is
// hidden and cannot be edited here.
const TKolumna kCechy[] = {
    {"products_options_values_name", "Nazwa", 200, nullptr, "etTekst", false},
    {"attributes_model", "Numer katalogowy", 125, nullptr, "etTekst", false},
    {"attributes_status", "Aktywny", 60, nullptr, "etAktywny", false},
    {"attributes_stock", "Stan", 60, nullptr, "etLiczba", false},
    {"options_values_price", "Cena", 80, "0.00", "etLiczba", false},
    {"options_values_weight", "Waga", 60, nullptr, "etLiczba", false},
    {"price_prefix", "Modyfikator ceny", 120, nullptr, "etPrefiksCeny", false},
    {"weight_prefix", "Modyfikator wagi", 120, nullptr, "etPrefiksWagi", false},
    {"attributes_ean", "attributes_ean", 110, nullptr, nullptr, true},
};

// A name shown beside a shop row comes from a table of its own and is written there, in the
// language the link reads, by the row's key.
const int kJezyk = 4;   // the shop's texts are read in this language

// Describes a column that is shown in a row but stored in another table, so that zapiszWiersz can
// serve products and attributes alike.
struct TNazwa
{
    const char *pole;
    // The field of the shown row whose value finds the record in the name's table. The query
    // behind the grid has to return it, since it is looked up there by name.
    const char *klucz;
    // The placeholders are filled by position: the new name, the key, then the language. A
    // reordered statement needs the same change in zapiszWiersz.
    const char *sql;
};
const TNazwa kNazwaProduktu = {"products_name", "products_id",
                               "UPDATE products_description SET products_name = ? WHERE products_id = ? AND "
                               "language_id = ?"};
// The name belongs to the option value and not to the attribute. Two attributes with the same
// options_values_id share one record here, so renaming one of them also changes what the other
// shows at its next read.
const TNazwa kNazwaCechy = {"products_options_values_name", "options_values_id",
                            "UPDATE products_options_values SET products_options_values_name = ? WHERE "
                            "products_options_values_id = ? AND language_id = ?"};

// Posts a row's changed cells: the name to its own table, the rest to the row's table; the grid
// shows the new values. False, the name not written, when the row's table refuses them.
bool zapiszWiersz(vyn::mariadb::MyConnection &sklep, MyQuery &q, w::DataSetModel &model, int wiersz,
                  QMap<QString, QVariant> zmiany, const TNazwa &nazwa)
{
    const QString pole = QLatin1String(nazwa.pole);
    // Asked before take() below removes the entry. Afterwards a missing name and a name posted as
    // an empty value could no longer be told apart.
    const bool zNazwa = zmiany.contains(pole);
    // The name is taken out because it is no column of the row's own table, and postRow writes to
    // that table.
    const QVariant nowaNazwa = zmiany.take(pole);
    if (!q.postRow(wiersz, zmiany))
        return false;
    if (zNazwa) {
        const QVariant klucz = q.value(wiersz, q.fieldIndex(QLatin1String(nazwa.klucz)));
        // Goes straight to the connection, as q has been given a single update table. kJezyk has
        // to stay equal to the "4" of GetLangId: the lists read names in that language, and a
        // different value would write the text to a record they do not show.
        if (sklep.execute(QLatin1String(nazwa.sql), {nowaNazwa, klucz, kJezyk}) < 0)
            return false;
        // Put back so that the loop below shows the new name together with the other cells.
        zmiany.insert(pole, nowaNazwa);
    }
    for (auto it = zmiany.cbegin(); it != zmiany.cend(); ++it)
        model.setRowValue(wiersz, q.fieldIndex(it.key()), it.value());
    return true;
}

// Taking the array by reference lets N be deduced, so column tables of different lengths need no
// size argument. The result names the columns that have an editor, except the name: for kCechy
// that is seven fields, from attributes_model to weight_prefix, without
// products_options_values_name and attributes_ean.
template <size_t N>
QStringList edytowalne(const TKolumna (&opis)[N], const TNazwa &nazwa)
{
    QStringList pola;
    for (const TKolumna &k : opis) {
        if (k.edytor && qstrcmp(k.pole, nazwa.pole) != 0)
            pola << QLatin1String(k.pole);
    }
    return pola;
}

// The editors of the product and attribute lists.
void edytory(w::EditRepository &repozytorium)
{
    // The names given to createItem are the link to the column tables: they must equal the strings
    // in the editor column of kProdukty and kCechy.
    repozytorium.createItem(QStringLiteral("etTekst"), w::EditKind::Text);
    repozytorium.createItem(QStringLiteral("etLiczba"), w::EditKind::Calc);
    repozytorium.createItem(QStringLiteral("etAktywny"), w::EditKind::CheckBox)
        ->changeProperties([](w::EditProperties &p) {
            p.valueChecked = 1;
            p.valueUnchecked = 0;
        });
    // Each choice uses the same text as its value and as its caption, so the sign the user picks
    // is the sign stored. The inner lambda holds `wartosci` by reference and therefore relies on
    // changeProperties running it before the call returns.
    const auto wybor = [&repozytorium](const char *nazwa, std::initializer_list<const char *> wartosci) {
        repozytorium.createItem(QLatin1String(nazwa), w::EditKind::ComboBox)
            ->changeProperties([&](w::EditProperties &p) {
                p.fixedList = true;
                for (const char *v : wartosci)
                    p.choices.push_back({QLatin1String(v), QLatin1String(v), -1});
            });
    };
    // A price can be multiplied as well as raised or lowered, a weight only raised or lowered,
    // hence two items instead of a shared one.
    wybor("etPrefiksCeny", {"+", "*", "-"});
    wybor("etPrefiksWagi", {"+", "-"});
}

// The two joins differ on purpose of result: a line whose product is no longer in products drops
// out, while a line without attributes stays, with empty attribute columns. A line with two
// attributes comes back as two rows, both with the same quantity and price. :ORDERS_ID follows the
// current order through the master source set in zbudujZamowienia.
const char kPozycjeSql[] =
    " SELECT orders_products.*, products.products_model AS IDENT_KOD, orders_products_attributes.attributes_model, "
    "orders_products_attributes.products_options_values, orders_products_attributes.options_values_price, "
    "orders_products_attributes.price_prefix FROM orders_products JOIN products ON orders_products.products_id = "
    "products.products_id LEFT JOIN orders_products_attributes ON orders_products_attributes.orders_products_id = "
    "orders_products.orders_products_id WHERE orders_products.orders_id = :ORDERS_ID ";

// Turns a static table into the grid's column list, in table order. The optional texts may be null
// in the table and become empty strings, because a QLatin1String made from null must not stand for
// a format or an item name. Captions are decoded as UTF-8 since they hold Polish letters; field
// names are plain ASCII.
void kolumny(w::GridTableView &siatka, std::span<const TKolumna> opis)
{
    std::vector<w::GridColumnSpec> specyfikacje;
    for (const TKolumna &k : opis) {
        w::GridColumnSpec s;
        s.name = QLatin1String(k.pole);
        s.field = QLatin1String(k.pole);
        s.caption = QString::fromUtf8(k.podpis);
        s.width = k.szerokosc;
        s.displayFormat = k.format ? QLatin1String(k.format) : QString();
        s.repositoryItem = k.edytor ? QLatin1String(k.edytor) : QString();
        s.visible = !k.ukryta;
        specyfikacje.push_back(s);
    }
    siatka.setColumns(specyfikacje);
}

QToolButton *przycisk(QWidget *rodzic, const char *nazwa, const char *podpis)
{
    auto *b = new QToolButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setText(QString::fromUtf8(podpis));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The commands of the tab "Produkty ": above the product list, and below the attribute list.
struct TPrzycisk
{
    const char *nazwa;
    const char *podpis;
    const char *podpowiedz;
    // The frame's member that receives the created button. zbudujProdukty assigns through it, so a
    // new command needs a table row, a button member and a method, but no building code.
    QToolButton *TfmEtarvo::*pole;
    // Run on a click, inside polecenie, so that the command is guarded like those connected by
    // hand in zbuduj.
    void (TfmEtarvo::*akcja)();
};
const TPrzycisk kPrzyciskiProduktow[] = {
    {"sbSynchronizuj", "Synchronizuj produkt", nullptr, &TfmEtarvo::sbSynchronizuj, &TfmEtarvo::sbSynchronizujClick},
    {"sbSynchronizujWszystko", "Synchronizuj wszystkie produkty", nullptr, &TfmEtarvo::sbSynchronizujWszystko,
     &TfmEtarvo::sbSynchronizujWszystkoClick},
    {"sbKopiujWage", "Kopiuj wagę do systemu Tarvo", nullptr, &TfmEtarvo::sbKopiujWage, &TfmEtarvo::sbKopiujWageClick},
    {"sbKopiujWagi", "Kopiuj wagi wszystkich produktów do systemu Tarvo", nullptr, &TfmEtarvo::sbKopiujWagi,
     &TfmEtarvo::sbKopiujWagiClick},
};
const TPrzycisk kPrzyciskiCech[] = {
    {"sbDodaj", "Dodaj", "Przenieś cechę cechę do systemu tarvo", &TfmEtarvo::sbDodaj, &TfmEtarvo::sbDodajClick},
};

// The page belongs to the tab widget, and tabs stand in the order of the calls.
QWidget *zakladka(QTabWidget *karty, const char *nazwa, const char *podpis)
{
    auto *z = new QWidget(karty);
    z->setObjectName(QLatin1String(nazwa));
    karty->addTab(z, QString::fromUtf8(podpis));
    return z;
}


}   // namespace etarvo_ramka

using namespace etarvo_ramka;

// The state behind the frame: one shop connection, the queries on it, and the chain query, source,
// model that feeds each grid. The order of the members matters: sources point at queries and
// models at sources, and destruction runs backwards, so a model goes before its source, a source
// before its query, and the connection last. The type is complete only in this unit, which is why
// the destructor is defaulted here and not in the header.
struct TfmEtarvo::Prywatne
{
    vyn::mariadb::MyConnection sklep;
    MyQuery zamowienia;
    MyQuery pozycje;
    MyQuery statusy;
    MyQuery zamowienie;
    MyQuery wszystkie;
    MyQuery pozycjeImportu;
    MyQuery odczyt;
    MyQuery zapis;
    MyQuery produkty;
    MyQuery cechy;
    vyn::rtl::DataSource zrodloZamowien{&zamowienia};
    vyn::rtl::DataSource zrodloPozycji{&pozycje};
    vyn::rtl::DataSource zrodloProduktow{&produkty};
    vyn::rtl::DataSource zrodloCech{&cechy};
    w::DataSetModel modelZamowien{&zrodloZamowien};
    w::DataSetModel modelPozycji{&zrodloPozycji};
    w::DataSetModel modelProduktow{&zrodloProduktow};
    w::DataSetModel modelCech{&zrodloCech};
    w::EditRepository edytory;
    QList<QWidget *> polecenia;   // the commands of the tabs placed from their tables
    // True while a command runs. It is needed besides the disabled buttons because SetInfo
    // processes events in the middle of a command.
    bool trwa = false;
    vyn::mariadb::MyError bladSklepu;   // the last failed statement's error
};

// Both constructors only differ in what they hand to the base class; the widgets and queries are
// made in zbuduj. No connection is opened here, so the lists stay empty until the user connects.
TfmEtarvo::TfmEtarvo(int logIndeks, int sqlIndeks, const TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndeks, sqlIndeks, params ? params : &kBezParametrow, owner),
      d(std::make_unique<Prywatne>())
{
    zbuduj();
}

TfmEtarvo::TfmEtarvo(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner),
      d(std::make_unique<Prywatne>())
{
    zbuduj();
}

// The embedded lists are children of their tabs.
TfmEtarvo::~TfmEtarvo() = default;

// The accessors are const and still give out changeable objects, since only the pointer `d` is
// const in them.
vyn::mariadb::MyConnection &TfmEtarvo::Sklep() const
{
    return d->sklep;
}

MyQuery &TfmEtarvo::qZamowienia() const
{
    return d->zamowienia;
}

MyQuery &TfmEtarvo::qPozycje() const
{
    return d->pozycje;
}

MyQuery &TfmEtarvo::qProdukty() const
{
    return d->produkty;
}

MyQuery &TfmEtarvo::qCechy() const
{
    return d->cechy;
}

// The working queries are handed out as pointers because MyDoQuery takes one. Each is reused from
// call to call, so rows needed later must be copied before the next statement runs on the same
// query.
MyQuery *TfmEtarvo::zamowienie() const
{
    return &d->zamowienie;
}

MyQuery *TfmEtarvo::wszystkie() const
{
    return &d->wszystkie;
}

MyQuery *TfmEtarvo::pozycjeImportu() const
{
    return &d->pozycjeImportu;
}

MyQuery *TfmEtarvo::odczyt() const
{
    return &d->odczyt;
}

MyQuery *TfmEtarvo::zapis() const
{
    return &d->zapis;
}

// Builds the frame from top to bottom and connects the signals at the end. The order is needed:
// the buttons and the check box used in the connects are created by the zbuduj... helpers, and
// with currentChanged connected last, adding pages and choosing the first tab starts no reading.
void TfmEtarvo::zbuduj()
{
    setObjectName(QStringLiteral("fmEtarvo"));
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    paGora = new QWidget(this);
    auto *gora = new QHBoxLayout(paGora);
    sbPolacz = przycisk(paGora, "sbPolacz", "Połącz");
    sbPolacz->setToolTip(QStringLiteral("Połącz z bazą MySQL"));
    laInfo = new QLabel(paGora);
    laInfo->setObjectName(QStringLiteral("laInfo"));
    gora->addWidget(sbPolacz);
    gora->addWidget(laInfo, 1);
    uklad->addWidget(paGora);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    tsZamowienia = zakladka(pcMain, "tsZamowienia", "Zamówienia ");
    tsPrd = zakladka(pcMain, "tsPrd", "Produkty ");
    tsSmg = zakladka(pcMain, "tsSmg", "Stany (TARVO)  ");
    TabSheet1 = zakladka(pcMain, "TabSheet1", "Produkty - porównanie");
    TabSheet2 = zakladka(pcMain, "TabSheet2", "Produkty - porównanie");
    tsZemTarvo = zakladka(pcMain, "tsZemTarvo", "Zamówienia (TARVO)    ");
    tsZalaczniki = zakladka(pcMain, "tsZalaczniki", "Załączniki");
    tsZdjecia = zakladka(pcMain, "tsZdjecia", "Zdjęcia");
    // The page is found by its widget and not by a number, so moving a tab above does not hide the
    // wrong one.
    pcMain->setTabVisible(pcMain->indexOf(tsZalaczniki), false);
    pcMain->setTabVisible(pcMain->indexOf(tsZdjecia), false);
    pcMain->setCurrentIndex(0);
    uklad->addWidget(pcMain, 1);
    zbudujZamowienia();
    zbudujProdukty();
    zbudujPorownanie();

    auto *dol = new QWidget(this);
    auto *dolUklad = new QHBoxLayout(dol);
    dolUklad->addStretch();
    sbZamknij = przycisk(dol, "sbZamknij", "Zamknij");   // no action, as the frame has it
    dolUklad->addWidget(sbZamknij);
    uklad->addWidget(dol);

    connect(sbPolacz, &QToolButton::clicked, this, [this] { polecenie([this] { sbPolaczClick(); }); });
    // clicked comes from the user's action only, unlike toggled. The setChecked call in
    // zbudujZamowienia, or a later one from code, therefore runs no query.
    connect(ckZamNowe, &QCheckBox::clicked, this, [this] { polecenie([this] { RefreshZamowienia(); }); });
    connect(sbImport, &QToolButton::clicked, this, [this] { polecenie([this] { sbImportClick(); }); });
    connect(sbImportWszystko, &QToolButton::clicked, this, [this] { polecenie([this] { sbImportWszystkoClick(); }); });
    connect(sbPobierzZamowienia, &QToolButton::clicked, this,
            [this] { polecenie([this] { sbPobierzZamowieniaClick(); }); });
    // Lists are read when their tab is first looked at, which keeps opening the frame quick. The
    // first tab has no branch, as its orders are read by sbPolaczClick.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int karta) {
        if (pcMain->widget(karta) == tsSmg)
            tsSmgShow();
        else if (pcMain->widget(karta) == tsPrd)
            tsPrdShow();
        else if (pcMain->widget(karta) == TabSheet1)
            TabSheet1Show();
    });
}

void TfmEtarvo::zbudujZamowienia()
{
    auto *uklad = new QVBoxLayout(tsZamowienia);
    auto *przyciski = new QHBoxLayout;
    sbImport = przycisk(tsZamowienia, "sbImport", "Importuj zamówienie ");
    sbImportWszystko = przycisk(tsZamowienia, "sbImportWszystko", "Importuj wszystkie zamówienia ");
    ckZamNowe = new QCheckBox(QStringLiteral("Pokazuj tylko nowe zamówienia"), tsZamowienia);
    ckZamNowe->setObjectName(QStringLiteral("ckZamNowe"));
    // Ticked from the start, so the first read after connecting brings only orders with
    // tarvo_import = 0.
    ckZamNowe->setChecked(true);
    przyciski->addWidget(sbImport);
    przyciski->addWidget(sbImportWszystko);
    przyciski->addWidget(ckZamNowe);
    przyciski->addStretch();
    uklad->addLayout(przyciski);
    tvZamowienia = new w::GridTableView(tsZamowienia);
    tvZamowienia->setObjectName(QStringLiteral("tvZamowienia"));
    tvZamowienia->setModel(&d->modelZamowien);
    tvZamowienia->setMultiSelect(true);
    kolumny(*tvZamowienia, kZamowienia);
    tvPozycje = new w::GridTableView(tsZamowienia);
    tvPozycje->setObjectName(QStringLiteral("tvPozycje"));
    tvPozycje->setModel(&d->modelPozycji);
    kolumny(*tvPozycje, kPozycje);
    uklad->addWidget(tvZamowienia, 2);
    uklad->addWidget(tvPozycje, 1);

    d->zamowienia.setConnection(&d->sklep);
    d->zamowienia.setUpdateTable(QStringLiteral("orders"), QStringLiteral("orders_id"));
    // The one field of an order this frame may change: the import mark that RefreshZamowienia
    // filters on.
    d->zamowienia.setEditableFields({QStringLiteral("tarvo_import")});
    d->pozycje.setConnection(&d->sklep);
    // The text can be set once here because it contains no language or filter. The query is opened
    // later, by RefreshZamowienia, when there is a connection.
    d->pozycje.setSql(QLatin1String(kPozycjeSql));
    d->pozycje.setMasterSource(&d->zrodloZamowien);
    // These have no grid and no master; they share the connection so that one reconnect serves
    // them too. The product and attribute queries get theirs in zbudujProdukty.
    for (MyQuery *q : {&d->statusy, &d->zamowienie, &d->wszystkie, &d->pozycjeImportu, &d->odczyt, &d->zapis})
        q->setConnection(&d->sklep);

    auto *uklad2 = new QVBoxLayout(tsZemTarvo);
    sbPobierzZamowienia = przycisk(tsZemTarvo, "sbPobierzZamowienia", "Pobierz zamówienia");
    uklad2->addWidget(sbPobierzZamowienia, 0, Qt::AlignLeft);
}

void TfmEtarvo::zbudujProdukty()
{
    auto *uklad = new QVBoxLayout(tsPrd);
    // Makes one row of buttons from a table and appends it to the page's layout. It is called
    // before the grids for the product commands and after them for the attribute command, which
    // gives the positions on the tab. The parameter is generic because the two tables differ in
    // length.
    const auto przyciski = [this, uklad](const auto &opis) {
        auto *rzad = new QHBoxLayout;
        for (const TPrzycisk &p : opis) {
            QToolButton *b = przycisk(tsPrd, p.nazwa, p.podpis);
            if (p.podpowiedz)
                b->setToolTip(QString::fromUtf8(p.podpowiedz));
            this->*p.pole = b;
            // Without this entry polecenie would not know the button and would leave it enabled
            // during a command.
            d->polecenia << b;
            connect(b, &QToolButton::clicked, this,
                    [this, akcja = p.akcja] { polecenie([this, akcja] { (this->*akcja)(); }); });
            rzad->addWidget(b);
        }
        rzad->addStretch();
        uklad->addLayout(rzad);
    };
    przyciski(kPrzyciskiProduktow);
    tvProdukty = new w::GridTableView(tsPrd);
    tvProdukty->setObjectName(QStringLiteral("tvProdukty"));
    tvProdukty->setModel(&d->modelProduktow);
    kolumny(*tvProdukty, kProdukty);
    tvCechy = new w::GridTableView(tsPrd);
    tvCechy->setObjectName(QStringLiteral("tvCechy"));
    tvCechy->setModel(&d->modelCech);
    kolumny(*tvCechy, kCechy);
    uklad->addWidget(tvProdukty, 2);
    uklad->addWidget(tvCechy, 1);
    przyciski(kPrzyciskiCech);

    edytory(d->edytory);
    // Makes the callback that posts an edited cell. The index counts rows as the grid shows them,
    // while the saving methods expect the data set's row, so sourceRow translates it. Each cell
    // goes out alone: a price changed to 12.5 arrives as the single pair products_price, 12.5.
    const auto zatwierdz = [](w::GridTableView *siatka, auto zapisz) {
        return [siatka, zapisz](const QModelIndex &i, const QVariant &v) {
            return zapisz(siatka->sourceRow(i.row()), QMap<QString, QVariant>{{siatka->column(i.column()).field, v}});
        };
    };
    // Inside this lambda `w` is the row number and hides the namespace alias of that name.
    w::applyRepository(*tvProdukty, d->edytory, zatwierdz(tvProdukty, [this](int w, const QMap<QString, QVariant> &z) {
        return ZapiszProdukt(w, z);
    }));
    w::applyRepository(*tvCechy, d->edytory, zatwierdz(tvCechy, [this](int w, const QMap<QString, QVariant> &z) {
        return ZapiszCeche(w, z);
    }));

    d->produkty.setConnection(&d->sklep);
    d->produkty.setUpdateTable(QStringLiteral("products"), QStringLiteral("products_id"));
    d->produkty.setEditableFields(edytowalne(kProdukty, kNazwaProduktu));
    d->cechy.setConnection(&d->sklep);
    d->cechy.setUpdateTable(QStringLiteral("products_attributes"), QStringLiteral("products_attributes_id"));
    d->cechy.setEditableFields(edytowalne(kCechy, kNazwaCechy));
    // Ties the attribute list to the current product; the :PRODUCTS_ID in the statement set by
    // tsPrdShow is filled from it.
    d->cechy.setMasterSource(&d->zrodloProduktow);
}

void TfmEtarvo::AfterCreate()
{
    // Done before the base class's step, so that step already finds a title.
    if (!ParametryRamki.Exs(QStringLiteral("TITLE")))
        ParametryRamki.InsOvr(QStringLiteral("TITLE"), QStringLiteral(" · E-TARVO · "));
    TvynFrame::AfterCreate();
}

// A command asked for while another runs is dropped, not queued. Afterwards the listed widgets are
// enabled without regard to their state before, so a button meant to stay disabled cannot be kept
// so by a command itself.
void TfmEtarvo::polecenie(const std::function<void()> &krok)
{
    if (d->trwa)
        return;
    d->trwa = true;
    const QList<QWidget *> polecenia =
        QList<QWidget *>{sbPolacz, sbImport, sbImportWszystko, ckZamNowe, sbPobierzZamowienia, sbPorownaj}
        + d->polecenia;
    for (QWidget *p : polecenia)
        p->setEnabled(false);
    krok();
    for (QWidget *p : polecenia)
        p->setEnabled(true);
    d->trwa = false;
}

bool TfmEtarvo::Polaczony() const
{
    return d->sklep.isConnected();
}

bool TfmEtarvo::MysqlConnect()
{
    vyn::mariadb::MyConnectParams p;
    // toInt gives 0 when the setting is missing or is not a number.
    p.port = AppLog::Konfiguracja(QStringLiteral("MYSQL_PORT")).toInt();
    p.server = AppLog::Konfiguracja(QStringLiteral("MYSQL_SERVER"));
    p.user = AppLog::Konfiguracja(QStringLiteral("MYSQL_USERNAME"));
    // Held enciphered as the company's SMTP password is; deciphered only for the connect call.
    p.password = AppLog::DecodePass(AppLog::Konfiguracja(QStringLiteral("MYSQL_PASSWORD")),
                                    AppConst ? AppConst->Const(QStringLiteral("SMTP_PASS_KEY")) : QString());
    p.database = AppLog::Konfiguracja(QStringLiteral("MYSQL_DATABASE"));
    // The lists are closed before the connection they read through. This also resets isActive, by
    // which RefreshZamowienia and tsPrdShow decide to open the order lines and the attributes
    // again on the new connection.
    for (MyQuery *q : {&d->zamowienia, &d->pozycje, &d->produkty, &d->cechy})
        q->close();
    zamknijPorownanie();
    d->sklep.close();
    const bool ok = d->sklep.connect(p);
    p.password.fill(u'\0');
    if (!ok) {
        AppIF->Kom(QStringLiteral("Nie można nazwiązać połącznia z bazą danych! \n\r\n\r") + d->sklep.lastError().text,
                   vynKmn::kmnInformacja);
        return false;
    }
    return true;
}

// A null query counts as a failure and returns -1. Zero rows is a success, so callers test for a
// negative result.
int TfmEtarvo::MyDoQuery(const QString &sql, MyQuery *query, const std::map<QString, QVariant> &params)
{
    QMap<QString, QVariant> wartosci;
    for (const auto &[nazwa, wartosc] : params)
        wartosci.insert(nazwa, wartosc);
    const int wynik = query ? vyn::mariadb::MyDoQuery(sql, *query, wartosci) : -1;
    // The error is replaced only on failure and a later success does not clear it. A run that
    // wants to know whether any of its statements failed calls zapomnijBladSklepu first. When the
    // query holds no error of its own, an entry with code 0 and a general text is stored, so there
    // is a text to show.
    if (wynik < 0)
        d->bladSklepu = query && query->lastError()
            ? query->lastError()
            : vyn::mariadb::MyError{0, QString(), QStringLiteral("brak połączenia")};
    return wynik;
}

const vyn::mariadb::MyError &TfmEtarvo::bladSklepu() const
{
    return d->bladSklepu;
}

void TfmEtarvo::zapomnijBladSklepu()
{
    d->bladSklepu = {};
}

void TfmEtarvo::SetInfo(const QString &tekst)
{
    laInfo->setText(tekst);
    // A command blocks the event loop, so the label would not be repainted until it ended. The
    // call also delivers waiting clicks, which `trwa` in polecenie turns away.
    QCoreApplication::processEvents();
}

bool TfmEtarvo::Transakcja(bool start, bool commit, TvynDbTech *dbt)
{
    if (!dbt)
        return false;
    if (start) {
        // The records are pointed at dbt before its transaction starts, so that the writes which
        // follow belong to it.
        ZmienDbTech(dbt);
        return dbt->StartTrans() >= 0;
    }
    const int wynik = commit ? dbt->CommitTrans() : dbt->RollbackTrans();
    // A refused commit leaves the transaction open: it is rolled back here, not left to the back-end.
    if (commit && wynik < 0)
        dbt->RollbackTrans();
    // Done whether or not the end succeeded, so later work in the program does not write through
    // the import's back-end.
    ZmienDbTech(AppDM ? AppDM->DbT : nullptr);
    // Still the result of the commit itself: after a refused commit the answer is false even when
    // the rollback went well.
    return wynik >= 0;
}

void TfmEtarvo::ZmienDbTech(TvynDbTech *dbt)
{
    if (!AppIF)
        return;
    // Names that give no record are passed over, so the lists may hold entries that are not loaded
    // at the moment.
    for (const char *tabela : kTabele) {
        if (TvynTable *t = AppIF->Tables.Val(AppIF->IConst(QLatin1String(tabela))))
            t->ChangeDbT(dbt);
    }
    for (const char *procedura : kProcedury) {
        if (TvynStoredProc *p = AppIF->Procs.Val(AppIF->IConst(QLatin1String(procedura))))
            p->ChangeDbT(dbt);
    }
}

void TfmEtarvo::sbPolaczClick()
{
    // After a failed attempt nothing is read; MysqlConnect has already closed the lists and shown
    // the message.
    if (MysqlConnect()) {
        RefreshZamowienia();
        ustawStanyPorownania();
    }
}

void TfmEtarvo::RefreshZamowienia()
{
    if (!Polaczony())
        return;
    // The left join keeps orders whose status has no name in the shop's language; they appear with
    // an empty status name.
    QString sql =
        QStringLiteral(" select orders.*, orders_status.orders_status_name from orders  left join orders_status on "
                       "orders_status.orders_status_id = orders.orders_status and orders_status.language_id = ")
        + GetLangId() + QStringLiteral(" ");
    if (ckZamNowe->isChecked())
        sql += QStringLiteral(" where tarvo_import = 0 ");
    sql += QStringLiteral(" order by orders_id desc ");
    MyDoQuery(sql, &d->zamowienia);
    // Opened once per connection. From then on the master source moves the lines along with the
    // current order, and a second open is not needed.
    if (!d->pozycje.isActive())
        d->pozycje.open();
}

void TfmEtarvo::tsPrdShow()
{
    if (!Polaczony())
        return;
    // The plain join leaves out products without a description in that language. The statement
    // runs at each visit to the tab, so changes made in the shop meanwhile appear.
    MyDoQuery(QStringLiteral(" SELECT products.*, products_description.products_name from products join "
                             "products_description on products.products_id = products_description.products_id and "
                             "products_description.language_id = ")
                  + GetLangId() + QStringLiteral(" "),
              &d->produkty);
    // The statement is set only when the list is closed, that is at the first visit after
    // connecting. While open, it follows the current product by itself.
    if (!d->cechy.isActive()) {
        d->cechy.setSql(QStringLiteral("  SELECT products_attributes.*, products_options_values_name from "
                                       "products_attributes join products_options_values on  "
                                       "products_attributes.options_values_id = "
                                       "products_options_values.products_options_values_id  and language_id = ")
                        + GetLangId() + QStringLiteral(" where products_attributes.products_id = :PRODUCTS_ID "));
        d->cechy.open();
    }
}

bool TfmEtarvo::ZapiszProdukt(int wiersz, const QMap<QString, QVariant> &zmiany)
{
    return zapiszWiersz(d->sklep, d->produkty, d->modelProduktow, wiersz, zmiany, kNazwaProduktu);
}

// The order lines are touched only after the attribute's row has been accepted, as the follow-up
// reads the catalogue number back from the data set.
bool TfmEtarvo::ZapiszCeche(int wiersz, const QMap<QString, QVariant> &zmiany)
{
    if (!zapiszWiersz(d->sklep, d->cechy, d->modelCech, wiersz, zmiany, kNazwaCechy))
        return false;
    myqPrdCechyAfterPost(wiersz);
    return true;
}

// Runs after a change of any attribute cell, not just the number. After a price change it writes
// the same number again, which leaves the order lines as they were.
void TfmEtarvo::myqPrdCechyAfterPost(int wiersz)
{
    const QVariant id = d->cechy.value(wiersz, d->cechy.fieldIndex(QStringLiteral("products_attributes_id")));
    // The condition above 0 matters for order lines that refer to no attribute and hold 0 there: a
    // key of 0 must not give them all one number.
    MyDoQuery(QStringLiteral(" update orders_products_attributes set attributes_model = :ATTRIBUTES_MODEL where "
                             "products_attributes_id > 0 and products_attributes_id = :PRODUCTS_ATTRIBUTES_ID "),
              zapis(),
              {{QStringLiteral("ATTRIBUTES_MODEL"),
                d->cechy.value(wiersz, d->cechy.fieldIndex(QStringLiteral("attributes_model")))},
               {QStringLiteral("PRODUCTS_ATTRIBUTES_ID"), id}});
}

// Opens a list frame of the system inside a tab. `params` is taken by value, so the opener gets
// the address of a map belonging to this call. The result is null when the opener returns another
// kind of frame; the callers then keep a null pointer and try again next time.
TxfmListaBazowa *TfmEtarvo::lista(QWidget *karta, const char *identyfikator, const char *logika, TAppMapa params)
{
    const int n = AppIF->IConst(QLatin1String(identyfikator));
    auto *ramka =
        qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(n, AppIF->IConst(QLatin1String(logika)), n, &params, karta));
    if (ramka) {
        // The opener placed it in the tab's layout; it takes the room below the tab's buttons.
        if (auto *uklad = qobject_cast<QBoxLayout *>(karta->layout()))
            uklad->setStretchFactor(ramka, 1);
        ramka->Refresh(0);
    }
    return ramka;
}

// Created at the first visit and kept, so later visits neither rebuild nor refresh it. No shop
// connection is asked for, because the list shows the system's own stock.
void TfmEtarvo::tsSmgShow()
{
    if (!fmSmg)
        fmSmg = lista(tsSmg, "MI_SMG", "MI_PRD", {{QStringLiteral("CELLSELECT"), QStringLiteral("1")}});
}

void TfmEtarvo::sbPobierzZamowieniaClick()
{
    if (!Polaczony())
        return;
    SetInfo(QStringLiteral("Pobieranie danych"));
    // The insert below reads these columns by position: 0 the order's number, 1 its status, 2 the
    // status name. A change in the select list must be carried over there.
    const int ile =
        MyDoQuery(QStringLiteral(" SELECT orders_id, orders_status, orders_status.orders_status_name  FROM    "
                                 "orders  JOIN  orders_status  ON orders_status.orders_status_id = "
                                 "orders.orders_status and orders_status.language_id = ")
                      + GetLangId() + QStringLiteral("  "),
                  &d->statusy);
    SetInfo(QStringLiteral("Czytszczenie bufora"));
    vyn::fb::FbQuery bufor;
    bufor.setTransaction(*AppDM->itr1);
    bufor.setSql(QStringLiteral(" delete from zamowienia_etarvo "));
    bufor.open();
    const QString wstaw =
        QStringLiteral("INSERT INTO ZAMOWIENIA_ETARVO (ID, STATUS, STATUS_TXT) VALUES (:ID, :STATUS, :STATUS_TXT)");
    for (int r = 0; r < ile; ++r) {
        // One query object serves the delete and the inserts, all in itr1's transaction, so its
        // statement is set again for each row.
        bufor.setSql(wstaw);
        bufor.setParam(QStringLiteral("ID"), d->statusy.value(r, 0));
        bufor.setParam(QStringLiteral("STATUS"), d->statusy.value(r, 1));
        bufor.setParam(QStringLiteral("STATUS_TXT"), d->statusy.value(r, 2));
        // A refused row is told and left out; the statement's own savepoint keeps the others.
        if (!bufor.open()) {
            qWarning().noquote() << "[Etarvo]" << bufor.lastError().toString();
            vyn::rtl::showMessage(wstaw);
        }
        // `r` counts from 0 and the text from 1: with 120 orders the first row shows 1 of 120, the
        // last 120 of 120.
        SetInfo(QStringLiteral(" Pobieranie statusów zamówień ") + QString::number(r + 1) + QStringLiteral(" z ")
                + QString::number(ile));
    }
    // The list reads through the main back-end: the buffer is committed before it refreshes.
    AppDM->itr1->commit();
    SetInfo(QStringLiteral("Statusy zamówień pobrano. Wyświetlanie danych."));
    // lista refreshes a new frame itself, so only an existing one is refreshed here. The import
    // series is read when the frame is created and stays with it for its lifetime.
    if (!fmZem) {
        fmZem = lista(tsZemTarvo, "MI_ZEM", "MI_DEW",
                      {{QStringLiteral("SERIA"), AppLog::Konfiguracja(QStringLiteral("SERIA_IMPORT"))}});
    } else {
        fmZem->Refresh(0);
    }
    SetInfo(QString());
}
