// SPDX-License-Identifier: GPL-3.0-or-later
// The document print base: the values before each preview (amounts in words, tax number, copy
// mark, duplicate date, the address valid on the issue date) and a stored template that reads
// the documents' report names.
#include "PrintTestSupport.h"

#include "ReportData.h"
#include "ReportPreview.h"
#include "ufrDokumentBazowyPrn.h"
#include "uxfrWydrukOtwieracz.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

using namespace prn;

namespace {

// One invoice for the tests. The id also makes its number and buyer, so 501 becomes FV/501/2024
// for Odbiorca 501. The currency must be a KOD in WALUTY and issued an ISO date.
struct Document
{
    int id;
    const char *currency;
    double gross;      // DEW_RD_WARTOSC
    double grossPln;   // DEW_WARTOSC_BRUTTO
    const char *country;
    const char *issued;
};

// A sale invoice of that number whose header holds the two gross sums its lines would give.
void addDocument(const Document &d)
{
    // The row comes from a SELECT over the document kind and the currency, so an unknown currency
    // code inserts nothing and raises no error.
    exec(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, NIP_KRAJ, "
                       "DATA_WYSTAWIENIA, KNT_NAZWA) SELECT ?, ?, K.ID, 1, 1, W.ID, ?, ?, ? FROM DOKUMENTY K, WALUTY W "
                       "WHERE K.KOD = 'FA' AND W.KOD = ?"),
        {d.id, QStringLiteral("FV/%1/2024").arg(d.id), QString::fromLatin1(d.country),
         QDate::fromString(QString::fromLatin1(d.issued), Qt::ISODate), QStringLiteral("Odbiorca %1").arg(d.id),
         QString::fromLatin1(d.currency)});
    exec(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = ?, RD_WARTOSC_WALUTA_SYSTEMOWA = ? WHERE ID = ?"),
         {d.gross, d.grossPln, d.id});
}

QString wordsDocumentPrint(const char *text)
{
    return QStringLiteral(" ") + QString::fromUtf8(text) + QStringLiteral(" ");
}

// Fixture whose rows are committed once and shared by its tests. The maps belong to the fixture
// because a form works on them through pointers, and the tests read the form's values back from
// values_.
class DocumentPrint : public PrintTest
{
protected:
    // Hides the base's static method of the same name, so it has to call it itself: placeView
    // needs the AppIF and AppDM that application() sets up. The flag keeps the fixed ids from
    // being inserted twice when the suite is set up again in one process, as in a repeated run.
    static void SetUpTestSuite()
    {
        PrintTest::SetUpTestSuite();
        static bool rows = false;
        if (rows)
            return;
        rows = true;
        placeView(DocumentView, "V_DEW_WYDRUK", {"ID"});
        // Has to precede invoice 503, whose insert looks USD up in WALUTY.
        exec(QStringLiteral("INSERT INTO WALUTY (ID, KOD) VALUES (NEXT VALUE FOR G_WLT_ID, 'USD')"));
        addDocument({501, "EUR", 1234.50, 5000.25, "DE", "2025-03-01"});
        addDocument({502, "PLN", 0, 0, "PL", "2022-01-01"});
        addDocument({503, "USD", -1234.50, -4321.07, "PL", "2025-03-01"});
        addDocument({504, "EUR", 12.995, 12.995, "", "2025-03-01"});
        // The VAT summary of 501: a row of a rate and one without a rate, which the print leaves out.
        exec(QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, DOKUMENT, RD_SVT_KOD, WARTOSC_NETTO, "
                            "WARTOSC_VAT, WARTOSC_BRUTTO) VALUES (1, 501, 1, 1, '23%', 1000, 230, 1230)"));
        exec(QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, DOKUMENT, RD_SVT_KOD, WARTOSC_NETTO, "
                            "WARTOSC_VAT, WARTOSC_BRUTTO) VALUES (2, 501, NULL, 1, 'POMIN', 1, 0, 1)"));
        // The issue the invoice 501 was made from, linked as its sale (kind 1).
        exec(QStringLiteral(
            "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
            "SELECT 601, 'WZ/77/2024', ID, 1, 1, 1, '2024-05-01' FROM DOKUMENTY WHERE KOD = 'WZ'"));
        exec(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                            "(1, 601, 501, 1)"));
    }

    void SetUp() override
    {
        PrintTest::SetUp();
        AppData->Firma()[QStringLiteral("NIP")] = QStringLiteral("123-456-78-90");
    }

    // Builds a form and takes it through AfterCreate, so that v() can read the values it left.
    // Each call replaces the contents of the maps an earlier form was given, so that form should
    // be dropped before the next one is built.
    std::unique_ptr<TfrDokumentBazowyPrn> form(int id, TAppMapa params = {})
    {
        params_ = std::move(params);
        values_.clear();
        auto f = std::make_unique<TfrDokumentBazowyPrn>(id, DocumentView, QStringLiteral("Faktura"), nullptr, &params_,
                                                        &values_);
        f->AfterCreate();
        return f;
    }

    QString v(const char *key) const
    {
        const auto it = values_.find(QString::fromLatin1(key));
        return it == values_.end() ? QStringLiteral("<none>") : it->second;
    }

    TAppMapa params_;
    TAppMapa values_;
};

}   // namespace

TEST_F(DocumentPrint, AmountsInWordsBeforePreview)
{
    // The whole part is written in words and the rest follows as two digits over 100. 1234.50
    // gives two blanks before EUR, one closing the words and one from the joining text; zero has
    // no blanks of its own and so gets one. The sign is dropped: -4321.07 reads like 4321.07, with
    // the 7 padded to 07. 12.995 is rounded to 13.00 before it is split, giving thirteen and
    // 00/100 instead of twelve.
    const struct
    {
        int id;
        const char *inCurrency;
        const char *inCurrencyEn;
        const char *inPln;
        const char *inPlnEn;
    } cases[] = {
        {501, " jeden tys. dwieście trzydzieści cztery  EUR 50/100",
         " one thousand two hundred thirty four  EUR 50/100", " pięć tys.  PLN 25/100", " five thousand  PLN 25/100"},
        {502, "zero PLN 00/100", "zero PLN 00/100", "zero PLN 00/100", "zero PLN 00/100"},
        {503, " jeden tys. dwieście trzydzieści cztery  USD 50/100",
         " one thousand two hundred thirty four  USD 50/100", " cztery tys. trzysta dwadzieścia jeden  PLN 07/100",
         " four thousand three hundred twenty one  PLN 07/100"},
        {504, " trzynaście  EUR 00/100", " thirteen  EUR 00/100", " trzynaście  PLN 00/100", " thirteen  PLN 00/100"},
    };
    for (const auto &c : cases) {
        const auto f = form(c.id);
        EXPECT_EQ(v("SLOWNIE_W_WALUCIE"), QString::fromUtf8(c.inCurrency)) << c.id;
        EXPECT_EQ(v("ENG_SLOWNIE_W_WALUCIE"), QString::fromUtf8(c.inCurrencyEn)) << c.id;
        EXPECT_EQ(v("SLOWNIE_W_PLN"), QString::fromUtf8(c.inPln)) << c.id;
        EXPECT_EQ(v("ENG_SLOWNIE_W_PLN"), QString::fromUtf8(c.inPlnEn)) << c.id;
    }
    EXPECT_EQ(wordsDocumentPrint("x"), QStringLiteral(" x "));
}

TEST_F(DocumentPrint, TaxNumberCopyMarkDuplicateDateAndAddress)
{
    // The comma operator finishes the form before v() reads the map. Invoice 502 has NIP_KRAJ PL
    // and gets the prefix PL and the bare digits; 501 has DE and keeps the number as the firm has
    // it.
    EXPECT_EQ((form(502), v("FIRMA_NIP")), QStringLiteral("PL 1234567890"));
    EXPECT_EQ((form(501), v("FIRMA_NIP")), QStringLiteral("123-456-78-90"));
    EXPECT_EQ(v("DATA_DUPLIKATU"), QString());

    for (const auto &[given, mark] :
         {std::pair{"O", "ORYGINAŁ"}, {"K", "KOPIA"}, {"X", "ORYGINAŁ/KOPIA"}, {"", "ORYGINAŁ/KOPIA"}}) {
        // O and K choose one mark; the other two inputs, an unknown letter and an empty string,
        // print both. The duplicate date passes through unchanged.
        const auto f = form(501,
                            {{QStringLiteral("ORYGINAL_KOPIA"), QLatin1String(given)},
                             {QStringLiteral("DATA_DUPLIKATU"), QStringLiteral("2025-04-01")}});
        EXPECT_EQ(v("ORYGINAL_KOPIA"), QString::fromUtf8(mark)) << given;
        EXPECT_EQ(v("DATA_DUPLIKATU"), QStringLiteral("2025-04-01"));
    }

    // The firm's address valid on the issue date; the firm prints without any bank account.
    for (const auto &[id, city] : {std::pair{502, "Kraków"}, {501, "Warszawa"}}) {
        // 502 was issued on 2022-01-01 and 501 on 2025-03-01, and the firm has a different address
        // for each of these dates.
        const auto f = form(id);
        vyn::report::ReportData *firm = f->frxReport1->data(QStringLiteral("_firma"));
        ASSERT_TRUE(firm && firm->first()) << id;
        EXPECT_EQ(firm->text(QStringLiteral("MIASTO")), QString::fromUtf8(city));
        EXPECT_EQ(firm->text(QStringLiteral("BANK_NAZWA")), QString());
        EXPECT_EQ(firm->text(QStringLiteral("UZYTKOWNIK_IMIE_I_NAZWISKO")), QStringLiteral("Jan Kowalski"));
        EXPECT_EQ(firm->text(QStringLiteral("MIEJSCE_WYSTAWIANIA_DOKUMENTOW")), QStringLiteral("Gdańsk"));
    }

    // Of several accounts the one marked for prints (RODZAJ + WYDRUK = 2) comes first.
    exec(QStringLiteral("INSERT INTO BANKI (ID, KOD, NAZWA) VALUES (2, 'BP', 'Bank Polski')"));
    // This account sums to 0 and the next one to 2. Both belong to the same bank, so it is the
    // number 33 4444, not the bank's name, that tells which one came first.
    exec(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, FK_BNK, NR_RACHUNKU, RODZAJ, WYDRUK) VALUES (1, 'K1', "
                        "2, '11 2222', 0, 0)"));
    exec(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, FK_BNK, NR_RACHUNKU, RODZAJ, WYDRUK) VALUES (2, 'B1', "
                        "2, '33 4444', 1, 1)"));
    const auto f = form(501);
    vyn::report::ReportData *firm = f->frxReport1->data(QStringLiteral("_firma"));
    ASSERT_TRUE(firm && firm->first());
    EXPECT_EQ(firm->text(QStringLiteral("BANK_NAZWA")), QStringLiteral("Bank Polski"));
    EXPECT_EQ(firm->text(QStringLiteral("BANK_NR_RACHUNKU")), QStringLiteral("33 4444"));
    // exec has committed these rows, so they are taken out by hand for checks that expect a firm
    // without accounts; the accounts go before the bank they refer to.
    exec(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE"));
    exec(QStringLiteral("DELETE FROM BANKI WHERE ID = 2"));
}

TEST_F(DocumentPrint, StoredTemplateReadsTheReportNames)
{
    // Brackets with a quoted field read a data set, as with numer of dokument; a name without a
    // field, such as SLOWNIE_W_WALUCIE, is a value of the form. The DetailData bands each have a
    // data set of their own, here the VAT summary and the linked documents.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<report version="1">
 <dataSets><dataSet name="dokument"/><dataSet name="_firma"/><dataSet name="dokument_kwoty_pln_wg_stawek_vat"/><dataSet name="dokumenty_powiazane"/></dataSets>
 <page orientation="portrait">
  <band type="MasterData" name="Dokument" height="200" dataSet="dokument">
   <text name="Numer" width="600" height="20">Numer: [dokument."numer"] / [dokument."nazwa"] / [dokument."kontrahent_nazwa"]</text>
   <text name="Kwota" top="20" width="600" height="20">Razem: [dokument."wartosc_brutto_w_pln"] [dokument."waluta_kod"]</text>
   <text name="Slownie" top="40" width="600" height="20">Słownie: [SLOWNIE_W_WALUCIE]</text>
   <text name="Firma" top="60" width="600" height="20">Sprzedawca: [_firma."NAZWA"], [_firma."MIASTO"], wystawił [_firma."UZYTKOWNIK_IMIE_I_NAZWISKO"]</text>
   <text name="Nip" top="80" width="600" height="20">NIP: [FIRMA_NIP] [ORYGINAL_KOPIA] [_FIRMA_NAZWA_]</text>
  </band>
  <band type="DetailData" name="Vat" top="210" height="20" dataSet="dokument_kwoty_pln_wg_stawek_vat">
   <text name="Stawka" width="600" height="20">Stawka [dokument_kwoty_pln_wg_stawek_vat."stawka_vat"]: [dokument_kwoty_pln_wg_stawek_vat."wartosc_brutto"]</text>
  </band>
  <band type="DetailData" name="Powiazane" top="240" height="20" dataSet="dokumenty_powiazane">
   <text name="Powiazany" width="600" height="20">Powiązany: [dokumenty_powiazane."dokument_powiazany_numer"]</text>
  </band>
 </page>
</report>
)";
    exec(QStringLiteral("INSERT INTO WYDRUKI_GRUPY (ID, KOD, DOSTEPNY) VALUES (50, 'FV', 1)"));
    addTemplate(5001, "FAKTURA", 50, xml, 1);
    user(false, true);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("faktura.pdf"));
    TAppMapa params{{QStringLiteral("_@WSC_GRUPA"), QStringLiteral("50")},
                    {QStringLiteral("_@EXPORT_FILE_NAME"), pdf},
                    {QStringLiteral("ORYGINAL_KOPIA"), QStringLiteral("O")}};
    EXPECT_EQ(
        OtworzWydruk<TfrDokumentBazowyPrn>(501, DocumentView, QStringLiteral("Faktura"), nullptr, &params, nullptr), 1);
    // simplified() folds each run of blanks and line breaks into one blank. The template's own
    // blank after the colon of Słownie meets the leading blank of the words, and pdftotext pads
    // the layout, so the expected texts would not match otherwise.
    const QString text = pdfText(pdf).simplified();
    for (const char *expected :
         {"Numer: FV/501/2024 / Faktura VAT / Odbiorca 501", "Razem: 5000,25 EUR", "Słownie: jeden tys. dwieście",
          "Sprzedawca: Tarvo Nowa, Warszawa, wystawił Jan Kowalski", "NIP: 123-456-78-90 ORYGINAŁ Tarvo Sp. z o.o.",
          "Stawka 23%: 1230", "Powiązany: WZ/77/2024"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("POMIN")));

    // On screen, with the template menu open.
    params.erase(QStringLiteral("_@EXPORT_FILE_NAME"));
    // Built directly and not through the opener, because the test needs the form itself to look at
    // its template button and title. The parameters still hold the group and the copy mark.
    TfrDokumentBazowyPrn f(501, DocumentView, QStringLiteral("Faktura"), nullptr, &params, nullptr);
    f.AfterCreate();
    f.resize(1100, 800);
    f.showNormal();
    QApplication::processEvents();
    // Pictures are saved only when the variable names a folder; otherwise the block is skipped and
    // the checks below still run.
    const QString shots = qEnvironmentVariable("TARVO_SCREENSHOTS");
    if (!shots.isEmpty()) {
        // popup() returns at once, unlike exec(), so the menu stays open while both pictures are
        // taken.
        f.pmSchemat->popup(f.sbSchemat->mapToGlobal(QPoint(0, f.sbSchemat->height())));
        QApplication::processEvents();
        f.grab().save(shots + QStringLiteral("/druk.png"));
        f.pmSchemat->grab().save(shots + QStringLiteral("/druk_menu.png"));
        f.pmSchemat->hide();
    }
    EXPECT_FALSE(f.sbSchemat->isHidden());
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · FAKTURA · "));
    f.hide();
}
