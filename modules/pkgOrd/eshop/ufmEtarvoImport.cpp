// SPDX-License-Identifier: GPL-3.0-or-later
// The import of shop orders as customer orders: every order checked first, then for each the
// contractor found by e-mail or created, the header, the items, the value, all in one transaction;
// the shop's marks written after the commit.
#include "ufmEtarvo.h"

#include "MyConnection.h"
#include "MyQuery.h"
#include "PluralForms.h"
#include "Regional.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppGraniceKolumn.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <optional>

namespace etarvo_import {

using vyn::mariadb::MyQuery;

// The characters a column holds as the database declares it; none known, no bound.
int dlugoscKolumny(const char *tabela, const char *kolumna)
{
    const AppGranice::TGranicaKolumny g = AppGranice::GranicaKolumny(QLatin1String(tabela), QLatin1String(kolumna));
    return g.rodzaj == AppGranice::TGranicaKolumny::Rodzaj::Tekst ? g.znaki : std::numeric_limits<int>::max();
}

// A new contractor's code, cut to its column.
int dlugoscKodu()
{
    return dlugoscKolumny("KONTRAHENCI", "KOD");
}

// The value is taken by field name with no row given, so the query must already stand on the order
// being read; the shop queries that walk through several rows pass a row number instead.
QString tekst(const MyQuery &q, const char *pole)
{
    return q.text(QLatin1String(pole));
}

QString dataZakupu(const MyQuery &q, const char *pole)
{
    const QVariant v = q.value(QLatin1String(pole));
    // Only a value the driver delivers as a date with time becomes text. A null or invalid date
    // gives an empty string, because an invalid QDate formats to nothing, so the header gets an
    // empty date and not a made-up one.
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"))
                                              : QString();
}

QString nr(int numer)
{
    return QString::number(numer);
}

// The order's texts written to the system, each with the column it reaches.
struct PoleTekstu
{
    const char *pole;
    const char *tabela;
    const char *kolumna;
};
// These are the same fields that nowyKontrahent and importuj write, so a text added there needs a
// row here to be checked before the import. Name and company both point at NAZWA because either
// may become the contractor's name. The contractor fields are checked even when the contractor
// already exists and none of them would be written.
const PoleTekstu kPolaZamowienia[] = {
    {"customers_name", "KONTRAHENCI", "NAZWA"},
    {"customers_company", "KONTRAHENCI", "NAZWA"},
    {"customers_email_address", "KONTRAHENCI", "EMAIL"},
    {"customers_postcode", "KONTRAHENCI", "KOD_POCZTOWY"},
    {"customers_city", "KONTRAHENCI", "MIASTO"},
    {"customers_street_address", "KONTRAHENCI", "ADRES"},
    {"customers_telephone", "KONTRAHENCI", "TEL"},
    {"customers_vat_id", "KONTRAHENCI", "NIP"},
    {"delivery_name", "DOKUMENTY_EWIDENCJA", "KNT2_NAZWA"},
    {"delivery_company", "DOKUMENTY_EWIDENCJA", "KNT2_NAZWA2"},
    {"delivery_street_address", "DOKUMENTY_EWIDENCJA", "KNT2_ULICA"},
    {"delivery_city", "DOKUMENTY_EWIDENCJA", "KNT2_MIASTO"},
    {"delivery_postcode", "DOKUMENTY_EWIDENCJA", "KNT2_KODP"},
};
// A line's name is not stored; the shop's own column bounds it.
constexpr int kDlugoscNazwyPozycji = 255;

bool znakiSterujace(const QString &t)
{
    // The ranges are U+0000 to U+001F and U+007F to U+009F, so tabs and line breaks count as
    // control characters too. Polish letters lie above them, for example ó at U+00F3, and pass.
    return std::any_of(t.cbegin(), t.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); });
}

// Why a text cannot be stored in a column of the given length; empty when it can.
QString bladTekstu(const QString &t, int dlugosc, const QString &rodzaj)
{
    // Length is tested first and only one reason is returned, so a text that is both too long and
    // has control characters is reported as too long. A text of exactly the permitted length
    // passes.
    if (t.size() > dlugosc)
        return rodzaj + QStringLiteral(" jest dłuższe niż ") + nr(dlugosc) + QStringLiteral(" znaków");
    if (znakiSterujace(t))
        return rodzaj + QStringLiteral(" zawiera znaki sterujące");
    return {};
}

// A shop decimal in ten-thousandths, held by the line's column of the given bound: an optional
// minus, digits, an optional point and places; none otherwise.
std::optional<qint64> dziesietna(const QString &tekst, const AppGranice::TGranicaKolumny &granica)
{
    // At most four decimal places may be significant and only zeros may follow: 1.2500000 matches
    // with 2500 captured, 1.23456 does not match. A comma, a plus sign, an exponent or a bare
    // point are refused as well.
    static const QRegularExpression wzor(QStringLiteral("^(-?)([0-9]+)(?:\\.([0-9]{1,4})0*)?$"));
    const QRegularExpressionMatch m = wzor.match(tekst.trimmed());
    // 14 digits are what a qint64 holds in ten-thousandths, whatever the column.
    if (!m.hasMatch() || m.captured(2).size() > 14 || !AppGranice::Przekroczenie(granica, tekst.trimmed()).isEmpty())
        return std::nullopt;
    // The places are padded on the right to four digits before being added: 12.5 gives 12 * 10000
    // + 5000 = 125000. With no decimal part the capture is empty, pads to 0000 and adds nothing.
    // Fourteen whole digits stay below 10^18, which a qint64 holds.
    const qint64 wartosc = m.captured(2).toLongLong() * 10000 + m.captured(3).leftJustified(4, u'0').toLongLong();
    return m.captured(1).isEmpty() ? wartosc : -wartosc;
}

QString pokaz(const QString &wartosc)
{
    // The value comes from the shop and may be of any length, so the message shows at most its
    // first 60 characters.
    return QStringLiteral("„") + wartosc.trimmed().left(60) + QStringLiteral("”");
}

// Why a line's quantity, price and name cannot be stored; a sentence per field.
QStringList bladPozycji(const TfmEtarvo::PozycjaSklepu &p)
{
    // Builds the common shape of a complaint: what the field is, the value in quotes, then the
    // reason.
    const auto pole = [](const QString &opis, const QString &wartosc, const QString &blad) -> QString {
        return opis + u' ' + pokaz(wartosc) + u' ' + blad;
    };
    const QString mieszczaca = QStringLiteral("nie jest liczbą mieszczącą się w pozycji");
    const QString opisIlosci = QStringLiteral("ilość (products_quantity)");
    // The price can come from the product line or from its attribute, so the message names the
    // field it was really read from.
    const QString opisCeny = QStringLiteral("cena (") + QLatin1String(p.poleCeny) + u')';
    QStringList bledy;
    // No result means the text is not a number the column holds; a result still has to pass the
    // sign tests below. So "abc" is reported as not fitting the line, while "0" is reported as not
    // greater than zero. A price of zero is accepted, a quantity of zero is not.
    const std::optional<qint64> ilosc = dziesietna(p.ilosc, AppGranice::GranicaIlosciPozycji());
    const std::optional<qint64> cena = dziesietna(
        p.cena, AppGranice::GranicaKolumny(QStringLiteral("DOKUMENTY_POZYCJE"), QStringLiteral("CENA_WALUTA")));
    if (!ilosc || *ilosc <= 0)
        bledy << pole(opisIlosci, p.ilosc, ilosc ? QStringLiteral("nie jest większa od zera") : mieszczaca);
    if (!cena || *cena < 0)
        bledy << pole(opisCeny, p.cena, cena ? QStringLiteral("jest ujemna") : mieszczaca);
    else if (const QString zakres = AppGranice::PrzekroczenieCenyPozycji(p.cena.trimmed()); !zakres.isEmpty())
        bledy << opisCeny + u' ' + zakres;
    // The product of quantity and price is tested only when both were read and are positive:
    // otherwise the value is zero or the fault has already been reported for the field itself.
    if (ilosc && cena && *ilosc > 0 && *cena > 0) {
        if (const QString zakres = AppGranice::PrzekroczenieWartosciPozycji(p.ilosc.trimmed(), p.cena.trimmed());
            !zakres.isEmpty())
            bledy << QStringLiteral("wartość pozycji (ilość ") + pokaz(p.ilosc) + QStringLiteral(" × cena ")
                    + pokaz(p.cena) + QStringLiteral(") ") + zakres;
    }
    const QString nazwa = bladTekstu(p.nazwa, kDlugoscNazwyPozycji, QStringLiteral("nazwa (products_name)"));
    if (!nazwa.isEmpty())
        bledy << nazwa;
    // An empty list means the line can be stored. Both sprawdzZamowienie and DodajPozycje rely on
    // that, the first to collect the reasons and the second to stop.
    return bledy;
}

}   // namespace etarvo_import

using namespace etarvo_import;

// Looks up one record by a single field: MOTABLE names the table, MOFIELDNAME the column and
// MYVALUE the value sought. The result is the ID of the record found, or 0 when the table is
// unknown or the ID does not read as a number, so callers test for a value above zero.
int TfmEtarvo::DopasujRekord(TAppMapa *rekord)
{
    const QString tabela = AppLog::vynValue(rekord, QStringLiteral("MOTABLE"));
    TvynTable *t = AppIF ? AppIF->Tables.Val(AppIF->IConst(tabela)) : nullptr;
    if (!t)
        return 0;
    const TvynRecord warunek{
        {AppLog::vynValue(rekord, QStringLiteral("MOFIELDNAME")), AppLog::vynValue(rekord, QStringLiteral("MYVALUE"))}};
    TvynRecord znaleziony;
    t->SelectRecordWhere(&znaleziony, t->MakeWhere(&warunek, QString()), true);
    return AppLog::vynValue(&znaleziony, QStringLiteral("ID")).toInt();
}

// Same lookup as DopasujRekord, but a missing product is also told to the user with the code that
// was sought. The non-positive result is passed on, and DodajPozycje returns it to fail the order.
int TfmEtarvo::DopasujProdukt(TAppMapa *rekord)
{
    const int id = DopasujRekord(rekord);
    if (id <= 0)
        AppIF->Kom(QStringLiteral("Nie znaleziono produktu o kodzie:")
                       + AppLog::vynValue(rekord, QStringLiteral("MYVALUE")),
                   vynKmn::kmnInformacja);
    return id;
}

// The code is the start of the name, and the suffix is added only when a contractor with that code
// already exists. The caller passes the order number as the suffix.
QString TfmEtarvo::SetKntKod(const QString &nazwa, const QString &przyrostek)
{
    const int dlugosc = dlugoscKodu();
    QString kod = nazwa.left(dlugosc);
    TAppMapa szukany{{QStringLiteral("MOTABLE"), QStringLiteral("MI_KNT")},
                     {QStringLiteral("MOFIELDNAME"), QStringLiteral("KOD")},
                     {QStringLiteral("MYVALUE"), kod}};
    if (DopasujRekord(&szukany) > 0) {
        // The name gives way to the suffix, never the reverse. With a column of 20 characters and
        // the suffix 1234, a 20-character code is cut to 16 and becomes 20 again; a 10-character
        // code is not cut and becomes 14.
        if (kod.size() + przyrostek.size() > dlugosc)
            kod = kod.left(dlugosc - przyrostek.size());
        kod += przyrostek;
    }
    return kod;
}

// Saves one record through the log registered under the given identifier and returns what Zapisz
// returns; callers treat a value above zero as the new record's ID. Without such a log the result
// is -1. The record is taken by value because Zapisz gets a pointer to it, so the caller's map
// stays as it was.
int TfmEtarvo::zapisz(const char *identyfikator, TAppMapa rekord)
{
    TLog *log = AppIF ? AppIF->Logs.Val(AppIF->IConst(QLatin1String(identyfikator))) : nullptr;
    if (!log)
        return -1;
    QString pole;
    return log->Zapisz(false, QStringLiteral("0"), pole, &rekord, false, true);
}

// Needs zamowienie() to hold the order's row, which importuj has just read; nothing here reads the
// shop again.
int TfmEtarvo::nowyKontrahent(int numer)
{
    const MyQuery &q = *zamowienie();
    const QString nip = tekst(q, "customers_vat_id");
    const QString firma = tekst(q, "customers_company");
    // The company's name is used only when both the tax number and the company have at least two
    // characters after trimming. A stray "-" in either field therefore leaves the customer's own
    // name as the contractor's name.
    const bool naFirme = nip.trimmed().size() >= 2 && firma.trimmed().size() >= 2;
    const QString nazwa = naFirme ? firma : tekst(q, "customers_name");
    return zapisz("MI_KNT",
                  {{QStringLiteral("KOD"), SetKntKod(nazwa, nr(numer))},
                   {QStringLiteral("EMAIL"), tekst(q, "customers_email_address")},
                   {QStringLiteral("NAZWA"), nazwa},
                   {QStringLiteral("KOD_POCZTOWY"), tekst(q, "customers_postcode")},
                   {QStringLiteral("MIASTO"), tekst(q, "customers_city")},
                   {QStringLiteral("ADRES"), tekst(q, "customers_street_address")},
                   {QStringLiteral("TEL"), tekst(q, "customers_telephone")},
                   {QStringLiteral("NIP"), nip},
                   {QStringLiteral("ILOSC_KOPII_DOKUMENTOW"), QStringLiteral("1")}});
}

// Builds the notes from the order's totals followed by the customer's comments, and puts them
// under UWAGI in the given header. The check calls it with an empty map just to measure the text,
// the import with the real header, so both see the text built the same way.
bool TfmEtarvo::PrzygotujUwagi(int numer, TAppMapa *naglowek)
{
    MyQuery &q = *odczyt();
    if (MyDoQuery(QStringLiteral(" select * from orders where orders_id = ") + nr(numer), &q) < 1)
        return false;
    // Copied out before the next query, which reuses the same object and replaces this row.
    const QString komentarz = tekst(q, "comments");
    // Having no total rows is not an error, unlike a missing order above: the notes then hold only
    // the customer's comments.
    if (MyDoQuery(QStringLiteral(" select * from orders_total where orders_id = ") + nr(numer), &q) < 0)
        return false;
    QString uwagi;
    // Rows of other classes are left out. The subtotal and shipping rows keep the shop's title and
    // ready text, while the total is formatted here from its numeric value.
    for (int w = 0; w < q.recordCount(); ++w) {
        const QString klasa = q.text(w, q.fieldIndex(QStringLiteral("class")));
        if (klasa == u"ot_subtotal" || klasa == u"ot_shipping") {
            uwagi += q.text(w, q.fieldIndex(QStringLiteral("title"))) + u' '
                + q.text(w, q.fieldIndex(QStringLiteral("text"))) + u'\n';
        } else if (klasa == u"ot_total") {
            uwagi += QStringLiteral("Całość: ")
                + vyn::rtl::FormatFloat(QStringLiteral("0.00"),
                                        q.value(w, q.fieldIndex(QStringLiteral("value"))).toDouble())
                + QStringLiteral(" PLN \n");
        }
    }
    (*naglowek)[QStringLiteral("UWAGI")] = uwagi + QStringLiteral("\nUwagi klienta: ") + komentarz;
    return true;
}

// Reads the order's lines into plain structures, so that the check and the import work on lines
// built by the same rules. False means a shop query failed; an order without lines gives true and
// an empty list.
bool TfmEtarvo::czytajPozycje(int numer, std::vector<PozycjaSklepu> &pozycje)
{
    // Two query objects are needed: the attribute query runs inside the loop over the lines and
    // would otherwise overwrite the result being walked.
    MyQuery &linie = *pozycjeImportu();
    MyQuery &atrybuty = *odczyt();
    const int ile =
        MyDoQuery(QStringLiteral(" SELECT * , products.products_model as IDENT_KOD  FROM    orders_products  "
                                 "JOIN   products  ON orders_products.products_id = products.products_id  "
                                 "WHERE orders_id = ")
                      + nr(numer),
                  &linie);
    if (ile < 0)
        return false;
    pozycje.clear();
    for (int w = 0; w < ile; ++w) {
        const int linia = linie.value(w, linie.fieldIndex(QStringLiteral("orders_products_id"))).toInt();
        PozycjaSklepu p{linie.text(w, linie.fieldIndex(QStringLiteral("IDENT_KOD"))),
                        linie.text(w, linie.fieldIndex(QStringLiteral("products_price"))),
                        "products_price",
                        linie.text(w, linie.fieldIndex(QStringLiteral("products_quantity"))),
                        linie.text(w, linie.fieldIndex(QStringLiteral("products_name"))),
                        false};
        const int zAtrybutami = MyDoQuery(
            QStringLiteral(" SELECT orders_products_attributes.*,  orders_products_attributes.attributes_model "
                           "AS IDENT_KOD  FROM orders_products_attributes  WHERE orders_products_id = ")
                + nr(linia),
            &atrybuty);
        if (zAtrybutami < 0)
            return false;
        if (zAtrybutami > 0) {
            // The first attribute row decides the number and, when positive, the price.
            p.zAtrybutami = true;
            p.kod = atrybuty.text(0, atrybuty.fieldIndex(QStringLiteral("IDENT_KOD")));
            // An attribute price of 0.0000 keeps the product's price, and 15.50 replaces it. A
            // text that is not a valid number, such as "abc", is taken over as well, although it
            // converts to 0: this way bladPozycji refuses the line and names options_values_price,
            // where keeping the product's price would hide the bad value.
            const QString cena = atrybuty.text(0, atrybuty.fieldIndex(QStringLiteral("options_values_price")));
            if (cena.toDouble() > 0
                || !dziesietna(
                    cena,
                    AppGranice::GranicaKolumny(QStringLiteral("DOKUMENTY_POZYCJE"), QStringLiteral("CENA_WALUTA")))) {
                p.cena = cena;
                p.poleCeny = "options_values_price";
            }
        }
        pozycje.push_back(std::move(p));
    }
    return true;
}

// Adds a sentence to the list for each reason the order cannot be stored. The result tells only
// whether the shop could be read: an order with faults still returns true, so the caller can go on
// and collect the faults of the remaining orders.
bool TfmEtarvo::sprawdzZamowienie(int numer, QStringList &odrzucenia)
{
    MyQuery &q = *zamowienie();
    const int ile = MyDoQuery(QStringLiteral(" select * from orders where orders_id = ") + nr(numer), &q);
    if (ile < 0)
        return false;
    const QString zamowienieNr = QStringLiteral("Zamówienie nr ") + nr(numer);
    for (const PoleTekstu &p : kPolaZamowienia) {
        const QString blad = bladTekstu(tekst(q, p.pole), dlugoscKolumny(p.tabela, p.kolumna),
                                        QStringLiteral("pole ") + QLatin1String(p.pole));
        if (!blad.isEmpty())
            odrzucenia << zamowienieNr + QStringLiteral(": ") + blad + u'.';
    }
    // The totals and the customer's comments fill the header's UWAGI column.
    const int dlugoscUwag = dlugoscKolumny("DOKUMENTY_EWIDENCJA", "UWAGI");
    // When the order is no longer in the shop the map stays empty and its length is 0. Such an
    // order adds no complaint about its notes here; importuj stops on it when its own read finds
    // no row.
    TAppMapa naglowek;
    if (ile > 0 && !PrzygotujUwagi(numer, &naglowek))
        return false;
    // Only the length is tested, not control characters, because the notes are joined with line
    // breaks on purpose.
    if (naglowek[QStringLiteral("UWAGI")].size() > dlugoscUwag)
        odrzucenia << zamowienieNr + QStringLiteral(": uwagi (comments i orders_total) są dłuższe niż ")
                + nr(dlugoscUwag) + QStringLiteral(" znaków.");
    std::vector<PozycjaSklepu> pozycje;
    if (!czytajPozycje(numer, pozycje))
        return false;
    // Lines are numbered from 1 in the messages, in the order the shop returned them.
    for (std::size_t i = 0; i < pozycje.size(); ++i)
        for (const QString &blad : bladPozycji(pozycje[i]))
            odrzucenia << zamowienieNr + QStringLiteral(", pozycja ") + nr(int(i) + 1) + QStringLiteral(": ") + blad
                    + u'.';
    return true;
}

// Saves the lines under an already saved header and returns how many were saved. Zero or a
// negative number means failure, including an order with no lines at all. Lines saved before the
// failure are not removed here; that is left to the transaction, which ImportujZamowienia then
// closes without committing.
int TfmEtarvo::DodajPozycje(int naglowek, int numer)
{
    std::vector<PozycjaSklepu> pozycje;
    if (!czytajPozycje(numer, pozycje))
        return -12;
    int zapisane = 0;
    for (const PozycjaSklepu &p : pozycje) {
        SetInfo(QStringLiteral("Import zamówienia nr. ") + nr(numer) + QStringLiteral("  kod: ") + p.kod);
        // The two codes tell where the catalogue number was missing: -10 in the line's attribute,
        // -11 in the product itself. An empty code is stopped here, before it is used in the
        // product lookup.
        if (p.kod.isEmpty())
            return p.zAtrybutami ? -10 : -11;
        // What the shop sent is stored only as it stands.
        if (!bladPozycji(p).isEmpty())
            return -14;
        TAppMapa szukany{{QStringLiteral("MOTABLE"), QStringLiteral("MI_PRD")},
                         {QStringLiteral("MOFIELDNAME"), QStringLiteral("KOD")},
                         {QStringLiteral("MYVALUE"), p.kod}};
        const int produkt = DopasujProdukt(&szukany);
        if (produkt < 1)
            return produkt;
        // Any item that cannot be saved fails the order: it would lack what was ordered.
        const int pozycja = zapisz("MI_DPZ",
                                   {{QStringLiteral("FK_DEW"), nr(naglowek)},
                                    {QStringLiteral("FK_PRD"), nr(produkt)},
                                    {QStringLiteral("PRD_KOD"), p.kod},
                                    {QStringLiteral("ILOSC"), p.ilosc},
                                    {QStringLiteral("ILOSC_JM"), p.ilosc},
                                    {QStringLiteral("CENA_WALUTA"), p.cena},
                                    {QStringLiteral("CENA_WALUTA_JM_BAZOWA"), p.cena},
                                    {QStringLiteral("FK_SVT"), QStringLiteral("1")},
                                    {QStringLiteral("CENA_BRUTTO"), QStringLiteral("1")}});
        // A negative result from the save is passed on as it is; zero becomes -13, so that it can
        // be told from an order without lines.
        if (pozycja <= 0)
            return pozycja < 0 ? pozycja : -13;
        ++zapisane;
    }
    return zapisane;
}

// Stores one order and returns the ID of its header, or 0 on any failure. It must run inside the
// transaction opened by ImportujZamowienia, because it leaves whatever it has already saved for
// that transaction to undo.
int TfmEtarvo::importuj(int numer, TvynDbTech *dbt)
{
    MyQuery &q = *zamowienie();
    // The order is read again because the checking loop used the same query object for each order
    // in turn and left it on the last one.
    if (MyDoQuery(QStringLiteral(" select * from orders where orders_id = ") + nr(numer), &q) < 1)
        return 0;
    // An empty e-mail matches nobody: the order would land on a stranger's account.
    const QString email = tekst(q, "customers_email_address").trimmed();
    TAppMapa szukany{{QStringLiteral("MOTABLE"), QStringLiteral("MI_KNT")},
                     {QStringLiteral("MOFIELDNAME"), QStringLiteral("EMAIL")},
                     {QStringLiteral("MYVALUE"), tekst(q, "customers_email_address")}};
    // The trimmed e-mail only decides whether there is anything to search for; the search itself
    // uses the text as the shop sent it. A new contractor is created both when the e-mail is empty
    // and when nobody has it.
    int kontrahent = email.isEmpty() ? 0 : DopasujRekord(&szukany);
    if (kontrahent <= 0)
        kontrahent = nowyKontrahent(numer);
    if (kontrahent <= 0)
        return 0;
    bool cennikLiczba = false;
    // The price list is optional: if the setting does not read as a number, FK_CNN_ is left out of
    // the header altogether instead of being written as 0.
    const int cennik = AppLog::Konfiguracja(QStringLiteral("FK_CNN_IMPORT")).toInt(&cennikLiczba);
    TAppMapa naglowek{
        {QStringLiteral("FK_DKM"), nr(LogCommon::DokumentSystemowy(QStringLiteral("ZO")))},
        {QStringLiteral("FK_KNT"), nr(kontrahent)},
        {QStringLiteral("DATA_WYSTAWIENIA"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("FK_MGZ"), AppData ? AppData->Val(mapy::kMagazyn, QStringLiteral("ID")) : QString()},
        {QStringLiteral("SERIA"), AppLog::Konfiguracja(QStringLiteral("SERIA_IMPORT"))},
        {QStringLiteral("STATUS"), QStringLiteral("1")},
        {QStringLiteral("DOKUMENT_KOD"), nr(numer)},
        {QStringLiteral("DOKUMENT_DATA_WYSTAWIENIA"), etarvo_import::dataZakupu(q, "date_purchased")},
        {QStringLiteral("DOKUMENT_DATA_WPLYWU"), etarvo_import::dataZakupu(q, "date_purchased")},
        {QStringLiteral("FK_KNT2_"), nr(kontrahent)},
        {QStringLiteral("KNT2_NAZWA"), tekst(q, "delivery_name")},
        {QStringLiteral("KNT2_NAZWA2"), tekst(q, "delivery_company")},
        {QStringLiteral("KNT2_ULICA"), tekst(q, "delivery_street_address")},
        {QStringLiteral("KNT2_MIASTO"), tekst(q, "delivery_city")},
        {QStringLiteral("KNT2_KODP"), tekst(q, "delivery_postcode")}};
    if (cennikLiczba)
        naglowek[QStringLiteral("FK_CNN_")] = nr(cennik);
    if (!PrzygotujUwagi(numer, &naglowek))
        return 0;
    // The header goes first because each line stores its ID in FK_DEW.
    const int dew = zapisz("MI_DEW", naglowek);
    if (dew <= 0)
        return 0;
    if (DodajPozycje(dew, numer) < 1) {
        // Both a failed shop read and a bad line end up here. With a shop error recorded, the
        // message about a missing catalogue number would mislead, so only ImportujZamowienia
        // reports it.
        if (bladSklepu())
            return 0;   // a shop read failed: the caller says so
        AppIF->Kom(QStringLiteral("Nie można zaimportować zamówienia nr ") + nr(numer) + QStringLiteral(" ")
                       + QStringLiteral(" Powodem może być brak numeru katalogowego produktu w zamówieniu lub brak "
                                        "odpowiadajcego mu produktu w systemie!"),
                   vynKmn::kmnInformacja);
        return 0;
    }
    // A refused call has told why.
    if (AppLog::Procedura(AppIF->IConst(QStringLiteral("SPI_P_DEW_WARTOSC")), {{QStringLiteral("PI_DEW_ID"), nr(dew)}},
                          nullptr, dbt)
        <= 0)
        return 0;
    return dew;
}

int TfmEtarvo::ImportujZamowienie(int numer)
{
    return ImportujZamowienia({numer});
}

// Imports all the given orders or none. It checks them all, stores them in one transaction,
// commits, and only then marks them in the shop. The result is the header ID of the last order in
// the list, or 0 when nothing was imported.
int TfmEtarvo::ImportujZamowienia(const QList<int> &numery)
{
    // An error left from an earlier shop query would otherwise be taken for a failure of this
    // import when bladSklepu is tested later.
    zapomnijBladSklepu();
    // Reports a failed shop read: the code and text go to the system log, the user gets a plain
    // sentence. It returns 0, so that callers can report and leave in one statement.
    const auto przerwany = [this](int numer) {
        const vyn::mariadb::MyError &blad = bladSklepu();
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("[Etarvo] import zamówienia nr ") + nr(numer) + QStringLiteral(": ")
                           + QString::number(blad.code) + u' ' + blad.text);
        // The client's own errors (2000-2999) are those of the connection; others the server's refusal.
        const bool polaczenie = blad.code == 0 || (blad.code >= 2000 && blad.code < 3000);
        AppIF->Kom(QStringLiteral("Nie udało się odczytać zamówienia nr ") + nr(numer)
                       + QStringLiteral(" z serwera sklepu: ")
                       + (polaczenie ? QStringLiteral("połączenie zostało przerwane")
                                     : QStringLiteral("serwer odmówił odczytu (szczegóły w dzienniku systemu)"))
                       + QStringLiteral(". Nie zaimportowano żadnego zamówienia."),
                   vynKmn::kmnInformacja);
        return 0;
    };
    // Every order checked before anything is stored: one message names each refused one.
    QStringList odrzucenia;
    for (const int numer : numery) {
        SetInfo(QStringLiteral("Sprawdzanie zamówienia nr. ") + nr(numer));
        // A failed read ends the whole import at once, since the remaining orders could not be
        // checked either; refusals, by contrast, are gathered across all orders.
        if (!sprawdzZamowienie(numer, odrzucenia))
            return przerwany(numer);
    }
    if (!odrzucenia.isEmpty()) {
        constexpr int kPokazane = 30;
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("[Etarvo] odrzucone zamówienia: ") + odrzucenia.join(u' '));
        // The log gets every refusal, the window only the first 30 and a count of the rest: with
        // 42 refusals it shows 30 and says that 12 more are in the log.
        QStringList pokazane = odrzucenia.mid(0, kPokazane);
        if (odrzucenia.size() > kPokazane)
            pokazane << QStringLiteral("… oraz ") + nr(int(odrzucenia.size() - kPokazane))
                    + QStringLiteral(" dalszych błędów (w dzienniku systemu).");
        AppIF->Kom(QStringLiteral("Nie zaimportowano żadnego zamówienia: sklep przekazał dane, których nie można "
                                  "zapisać.\n")
                       + pokazane.join(u'\n'),
                   vynKmn::kmnInformacja);
        return 0;
    }
    TvynDbTechIBC *dbt = AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    if (!dbt)
        return 0;
    // Stays 0 when the transaction does not open or the list is empty, and that alone prevents the
    // commit below.
    int dew = 0;
    int nieudane = 0;
    if (Transakcja(true, false, dbt)) {
        // The first failure ends the loop. If the second of three orders fails, the third is not
        // tried, dew is not positive, and the first order is not committed either.
        for (const int numer : numery) {
            SetInfo(QStringLiteral("Import zamówienia nr. ") + nr(numer));
            dew = importuj(numer, dbt);
            if (dew <= 0) {
                nieudane = numer;
                break;
            }
        }
    }
    // The records are pointed back and the back-end released on every way out.
    const bool zatwierdzono = Transakcja(false, dew > 0, dbt) && dew > 0;
    // Transakcja stands first in the condition above so that it is called after a failure too,
    // where it closes the transaction without a commit. The back-end is released after that and
    // before any message waits for the user.
    AppDM->DeleteDbT(dbt);
    // Only a shop error is reported here; for the other causes importuj or the calls it made have
    // already spoken. When the transaction did not open, nieudane is 0 and this is skipped.
    if (nieudane != 0 && bladSklepu())
        return przerwany(nieudane);
    if (!zatwierdzono)
        return 0;
    // Marked only once the system holds the orders: a failed commit leaves the shop orders new.
    QStringList lista;
    for (const int numer : numery)
        lista << nr(numer);
    // The list cannot be empty here, because an empty one never gets a positive dew. If the update
    // fails the user only gets a message with the numbers and the result stays positive: the
    // orders are already committed, but still count as new in the shop.
    if (MyDoQuery(QStringLiteral(" UPDATE orders SET tarvo_import = 1 WHERE orders_id IN (") + lista.join(u',')
                      + QStringLiteral(") "),
                  zapis())
        < 0)
        AppIF->Kom(QStringLiteral("Zamówienie zaimportowano, ale nie oznaczono go w sklepie jako zaimportowane.")
                       + QStringLiteral(" Numer zamówienia: ") + lista.join(QStringLiteral(", ")),
                   vynKmn::kmnInformacja);
    return dew;
}

void TfmEtarvo::sbImportClick()
{
    MyQuery &lista = qZamowienia();
    if (lista.isActive() && lista.recordCount() > 0 && lista.currentRow() >= 0) {
        // The number is read from the current row before the import, and the list is refreshed
        // afterwards whether or not the import succeeded.
        const int numer = lista.value(QStringLiteral("orders_id")).toInt();
        if (ImportujZamowienie(numer) > 0)
            AppIF->Kom(QStringLiteral("Zamówienie zaimportowane pomyślnie"), vynKmn::kmnInformacja);
        RefreshZamowienia();
    }
    SetInfo(QString());
}

void TfmEtarvo::sbImportWszystkoClick()
{
    MyQuery &nowe = *wszystkie();
    const int ile =
        MyDoQuery(QStringLiteral(" select * from orders where tarvo_import = 0 order by orders_id desc"), &nowe);
    // The numbers are copied out first, so the import works on a fixed list. After a failed read
    // ile is negative, the loop does not run and the list stays empty.
    QList<int> numery;
    for (int w = 0; w < ile; ++w)
        numery << nowe.value(w, nowe.fieldIndex(QStringLiteral("orders_id"))).toInt();
    if (ile < 0)
        AppIF->Kom(QStringLiteral("Nie udało się odczytać zamówień z serwera sklepu: połączenie zostało przerwane."),
                   vynKmn::kmnInformacja);
    else if (!numery.isEmpty() && ImportujZamowienia(numery) > 0)
        AppIF->Kom(QStringLiteral("Zaimportowano %1 %2.")
                       .arg(nr(int(numery.size())),
                            vyn::rtl::pluralForm(numery.size(), QStringLiteral("zamówienie"),
                                                 QStringLiteral("zamówienia"), QStringLiteral("zamówień"))),
                   vynKmn::kmnInformacja);
    // Reached on every outcome, so the list shows the shop's current marks and the progress text
    // is cleared even after a refusal.
    RefreshZamowienia();
    SetInfo(QString());
}
