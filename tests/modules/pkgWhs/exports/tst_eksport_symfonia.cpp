// SPDX-License-Identifier: GPL-3.0-or-later
// The export of stock documents for the accounting program: the splitting of the account map and
// the entries it gives, and whole runs on approved documents whose products and lines the test
// writes (the valuation's period dialog a scripted opener, the folder through the folder chooser),
// the file compared with a golden file byte for byte; the refusals, each leaving no file and the
// valuation unmarked.

#include "MgzLogikaTestSupport.h"

#include "Cp1250.h"
#include "FolderChooser.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "Paths.h"
#include "ufrWrzDlg.h"

#include <QLabel>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#ifndef TARVO_GOLDEN_DIR
// Lets the unit compile when the build names no folder. It has to be a string literal, because
// PlikJakWzorzec joins it to the file name by literal concatenation.
#define TARVO_GOLDEN_DIR ""
#endif

namespace {

using namespace whs_test;
using vyn::rtl::MessageKind;

const QString kZapisano = QStringLiteral("Plik 'DokumentyMagazynowe.txt' został zapisany we wskazanej lokalizacji.");
const QString kBladZapisu = QStringLiteral("Wystąpił błąd podczas zapisu pliku do wskazanej lokalizacji!");
const QString kPoza =
    QStringLiteral("Eksport zakończony niepowodzeniem. Eksport dokumentów możliwy tylko dla okresu objętego wyceną.");

// Replaces the whole content. The fatal check returns from this helper alone: the test is marked
// failed but its caller goes on.
void zapiszPlik(const QString &sciezka, const QByteArray &bajty)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bajty);
}

// A file that cannot be opened reads as empty bytes, so callers that must tell the two apart check
// for existence themselves.
QByteArray czytaj(const QString &sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- The account map ----

struct Wpis
{
    QString strona, kwota, konto, numer, grupa;
    bool operator==(const Wpis &) const = default;
};

// Lets gtest print an entry in words when a comparison fails, instead of dumping its bytes.
std::ostream &operator<<(std::ostream &o, const Wpis &w)
{
    return o << qPrintable(w.strona + u' ' + w.kwota + u' ' + w.konto + u' ' + w.numer + u' ' + w.grupa);
}

// The entries that the lines hold, read back from their records.
std::vector<Wpis> wpisy(const QStringList &linie)
{
    std::vector<Wpis> w;
    // Takes everything after the first " =", so "kwota =-12,50" gives -12,50. Inside this function
    // the name hides the database helper wartosc.
    const auto wartosc = [](const QString &linia) { return linia.section(QStringLiteral(" ="), 1); };
    // An entry is a block of ten lines, from "Zapis{" to its closing brace, so the last possible
    // start is size - 10. The offsets follow the block's order: side, amount, account, running
    // number, and the group at offset 7. A new record in the block would shift them.
    for (int i = 0; i + 9 < linie.size(); ++i)
        if (linie[i] == QLatin1String("\tZapis{"))
            w.push_back({wartosc(linie[i + 1]), wartosc(linie[i + 2]), wartosc(linie[i + 3]), wartosc(linie[i + 4]),
                         wartosc(linie[i + 7])});
    return w;
}

TEST(MapaKont, PodzialNaKawalki)
{
    struct Przypadek
    {
        QString tekst, separator;
        QStringList kawalki;
    };
    // Empty pieces count: "201/" gives two pieces and an empty text gives one. Blanks and control
    // characters go from the ends of a piece but stay inside it, so " 33 0 " becomes "33 0".
    const Przypadek przypadki[] = {
        {QStringLiteral("201/"), QStringLiteral("/"), {QStringLiteral("201"), QString()}},
        {QStringLiteral(" 201 / 33 0 "), QStringLiteral("/"), {QStringLiteral("201"), QStringLiteral("33 0")}},
        {QString(), QStringLiteral(";"), {QString()}},
        {QStringLiteral("a;;b;"),
         QStringLiteral(";"),
         {QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}},
        {QStringLiteral("\t201\x01 "), QStringLiteral(";"), {QStringLiteral("201")}},
    };
    for (const Przypadek &p : przypadki) {
        QStringList lista;
        EXPECT_EQ(LogMgz::Pars(lista, p.tekst, p.separator), p.kawalki.size()) << p.tekst.toStdString();
        EXPECT_EQ(lista, p.kawalki) << p.tekst.toStdString();
    }
    QString konto = QStringLiteral("  -202 ");
    // The account is passed by reference and comes back trimmed, with its minus kept.
    EXPECT_TRUE(LogMgz::CzyUjemneKonto(konto));
    EXPECT_EQ(konto, QStringLiteral("-202"));
    // A minus is put in front whatever the amount's own sign, so an amount that is already
    // negative gets two.
    EXPECT_EQ(LogMgz::DodajZnakMinusDlaKwoty(QStringLiteral("-5,00")), QStringLiteral("--5,00"));
    // A CR LF pair and a single LF each become one mark.
    EXPECT_EQ(LogMgz::ZlaczWJednaLinie(QStringLiteral("a\r\nb\nc")), QStringLiteral("a#&#*b#&#*c"));
}

TEST(MapaKont, WpisyDokumentu)
{
    logikaMagazynow();
    QTemporaryDir katalog;
    const QString mapa = katalog.filePath(QStringLiteral("kontaSymfonia.ini"));
    // A semicolon separates groups and a slash the accounts within a group. In the "MM-=-201" line
    // the first minus belongs to the document code and the second marks a negative account.
    zapiszPlik(mapa,
               QByteArrayLiteral("[SYGA]\r\nPZ=201/330;-202/301\r\nWZ= 201 / 33 0 ; 202\r\nRW=201/\r\n"
                                 "MM-=-201\r\nPW=a/b/c;d/e/f;g/h/i;j/k/l;m/n/o\r\n"));
    LogMgz &log = logikaMagazynow();
    // Runs one document through a complete export: the map is opened, the entries are made, and
    // the lines are copied before the run is closed. Each call starts afresh, so the numbering
    // begins at 1 again.
    const auto dla = [&](const QString &sekcja, const QString &kod, const QString &kwota) {
        log.RozpocznijEksport(mapa);
        log.EksportKont({{QStringLiteral("KOD"), QStringLiteral("D/1")},
                         {QStringLiteral("MGZ_SYGNATURA"), sekcja},
                         {QStringLiteral("DKM_KOD"), kod},
                         {QStringLiteral("WARTOSC_CENY_ZAKUPU"), kwota}});
        const QStringList linie = log.LinieEksportu();
        log.ZakonczEksport();
        return linie;
    };
    const QString k = QStringLiteral("12,50");
    // Builds an expected entry; an amount left out means the common 12,50.
    const auto W = [&](const char *strona, const char *konto, int numer, int grupa, QString kwota = QString()) {
        return Wpis{QLatin1String(strona), kwota.isEmpty() ? k : kwota, QLatin1String(konto), QString::number(numer),
                    QString::number(grupa)};
    };
    struct Przypadek
    {
        QString sekcja, kod, kwota;
        std::vector<Wpis> oczekiwane;
    };
    // For PZ=201/330;-202/301 the entries are numbered 1 to 4 across the groups 0, 0, 1, 1, and
    // sides alternate WN, MA. Account -202 keeps its minus and turns 12,50 into -12,50. A code or
    // section that the map lacks still gives one WN entry with no account, "201/" gives an MA
    // entry with no account, and "202" without a slash gives no MA entry at all.
    const Przypadek przypadki[] = {
        {QStringLiteral("SYGA"), QStringLiteral("FZ"), k, {W("WN", "", 1, 0)}},
        {QStringLiteral("BRAK"), QStringLiteral("PZ"), k, {W("WN", "", 1, 0)}},
        // names matched without regard to case
        {QStringLiteral("syga"),
         QStringLiteral("pz"),
         k,
         {W("WN", "201", 1, 0), W("MA", "330", 2, 0), W("WN", "-202", 3, 1, QStringLiteral("-12,50")),
          W("MA", "301", 4, 1)}},
        {QStringLiteral("SYGA"), QStringLiteral("RW"), k, {W("WN", "201", 1, 0), W("MA", "", 2, 0)}},
        {QStringLiteral("SYGA"),
         QStringLiteral("WZ"),
         k,
         {W("WN", "201", 1, 0), W("MA", "33 0", 2, 0), W("WN", "202", 3, 1)}},
        {QStringLiteral("SYGA"),
         QStringLiteral("MM-"),
         QStringLiteral("-5,00"),
         {W("WN", "-201", 1, 0, QStringLiteral("--5,00"))}},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(wpisy(dla(p.sekcja, p.kod, p.kwota)), p.oczekiwane) << p.kod.toStdString();

    // Five groups of three accounts show that neither groups nor accounts stop at two. The second
    // account of a group is MA, the first and third are WN: index 4 is account e, number 5, group
    // 1, side MA.
    const std::vector<Wpis> piec = wpisy(dla(QStringLiteral("SYGA"), QStringLiteral("PW"), k));
    ASSERT_EQ(piec.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(piec[size_t(i)].konto, QString(QChar(u'a' + i)));
        EXPECT_EQ(piec[size_t(i)].numer, QString::number(i + 1));
        EXPECT_EQ(piec[size_t(i)].grupa, QString::number(i / 3));
        EXPECT_EQ(piec[size_t(i)].strona, i % 3 == 1 ? QStringLiteral("MA") : QStringLiteral("WN"));
    }
    // The block of one entry, record for record.
    const QStringList blok = dla(QStringLiteral("SYGA"), QStringLiteral("MM-"), k);
    // Pins the record order that wpisy() relies on. IdDlaRozliczen holds the running number,
    // Pozycja the group, and the document's code stands in both opis and NumerDok.
    EXPECT_EQ(
        blok,
        QStringList({"\tZapis{", "\t\tstrona =WN", "\t\tkwota =-12,50", "\t\tkonto =-201", "\t\tIdDlaRozliczen =1",
                     "\t\topis =D/1", "\t\tNumerDok =D/1", "\t\tPozycja =0", "\t\tZapisRownolegly =0", "\t}"}));
}

// ---- Whole runs ----

class EksportSymfonia : public ::testing::Test
{
protected:
    // The documents and contractors are written once and shared by the tests below, so a test that
    // changes a row has to put it back.
    static void SetUpTestSuite()
    {
        logikaMagazynow();
        dane();
    }
    void SetUp() override
    {
        ASSERT_TRUE(cel.isValid());
        // The section is in lower case while warehouse A's signature is SYGA, so whole runs match
        // them without regard to case too. Warehouse B's signature SYGB has no section.
        zapiszPlik(sciezkaMapy(), QByteArrayLiteral("[syga]\r\nPZ=201/330;-202/301\r\nWZ=202/330\r\n"));
        // The chooser reads the member folder when it is called, so a test may change it after
        // SetUp. It captures this fixture, which is why TearDown must put the former function
        // back.
        poprzedniWybor = vyn::rtl::setFolderChooserFunction([this](const vyn::rtl::FolderRequest &) {
            ++wyborow;
            return folder;
        });
        folder = cel.path();
        // Kept because one refusal case replaces the opener, which belongs to the whole
        // application.
        poprzedniDialog = AppIF->Dialogs.Val(IDX("DI_WRZ"));
        // A successful export marks its valuation, and the tests share the rows, so each test
        // starts with all of them unmarked.
        wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET EKSPORT = 0"));
    }
    void TearDown() override
    {
        vyn::rtl::setFolderChooserFunction(std::move(poprzedniWybor));
        AppIF->Dialogs.InsOvr(IDX("DI_WRZ"), poprzedniDialog);
        // The map lies in the program's base folder and not in the temporary one, so it is not
        // removed with the fixture.
        QFile::remove(sciezkaMapy());
    }
    static QString sciezkaMapy() { return vyn::rtl::basePath(QStringLiteral("kontaSymfonia.ini")); }
    QString plik() const { return QDir(cel.path()).filePath(QStringLiteral("DokumentyMagazynowe.txt")); }
    static int eksportowana(int wycena)
    {
        return wartosc(QStringLiteral("SELECT EKSPORT FROM WYCENA_ROZCHODU WHERE ID = %1").arg(wycena)).toInt();
    }
    // The export with the real period dialog answered as a user would: what it shows kept, its end
    // set to `koniec` when given, then "Zatwierdź" (or "Anuluj" when `zatwierdz` is false).
    int eksport(int wycena)
    {
        // A run that never opens the dialog then leaves the list empty instead of showing the
        // previous run's values.
        pokazane.clear();
        // The steps are queued before the operation starts, because the dialog is modal and the
        // call below does not return until it has been answered.
        kierowca
            .then([this](QWidget *o) {
                auto *d = qobject_cast<TfrWrzDlg *>(o);
                ASSERT_NE(d, nullptr);
                pokazane = {d->stxTytul->text(), d->dtData_Od->value().toDate().toString(Qt::ISODate),
                            d->dtData_Do->value().toDate().toString(Qt::ISODate)};
                // With koniec empty, the end date stays as the dialog proposed it.
                if (!koniec.isEmpty())
                    d->dtData_Do->setValue(QDate::fromString(koniec, Qt::ISODate));
            })
            .press(zatwierdz ? QStringLiteral("btZatwierdz") : QStringLiteral("btAnuluj"));
        // Operation 5 is this export and its fourth argument the valuation's key. The result is
        // the number of documents, or a negative code on some refusals.
        const int wynik = logikaMagazynow().Operacja(5, nullptr, nullptr, wycena, nullptr);
        // Drops steps that were not used, as when a replaced opener shows no dialog; left in place
        // they would answer the next one.
        kierowca.clear();
        return wynik;
    }
    // An export that writes its file, with the notice saying so.
    int zapisany(int wycena)
    {
        komunikaty.expect(kZapisano);
        return eksport(wycena);
    }

    // Two closed valuations (January, February) and one still open (March); warehouses A (its
    // signature in the map) and B; in February a receipt and an issue booked in A, one unbooked in
    // A and one booked in B; contractors changed in January, in February, only created.
    static void dane()
    {
        // Valuations written elsewhere would change which days count as valued, so just the three
        // below remain.
        wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU"));
        wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES "
                               "(501, '2026-01-01', '2026-01-31', 1)"));
        wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES "
                               "(502, '2026-02-01', '2026-02-28', 1)"));
        wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES "
                               "(503, '2026-03-01', '2026-03-31', 0)"));
        const int a = magazyn(QStringLiteral("EKS-A"), QStringLiteral("SYGA"));
        const int b = magazyn(QStringLiteral("EKS-B"), QStringLiteral("SYGB"));
        // The last three receipts and issues differ in one respect each: the WZ is dated on the
        // period's last day, PZ/2 is unbooked and PZ/3 lies in the unmapped warehouse. Both
        // returns below are booked in A, which makes five booked documents in February.
        pz = dokument({a, 1, QStringLiteral("PZ/1/02/2026"), QStringLiteral("2026-02-10"), 2, 0, 1, 9201});
        wz = dokument({a, 2, QStringLiteral("WZ/1/02/2026"), QStringLiteral("2026-02-28"), 2, 0, 1, 9202});
        dokument({a, 1, QStringLiteral("PZ/2/02/2026"), QStringLiteral("2026-02-11"), 2, 0, 0});
        dokument({b, 1, QStringLiteral("PZ/3/02/2026"), QStringLiteral("2026-02-12")});
        // The receipt's names join to 57 characters (cut), the to 56 (whole). The lines give
        // the documents' purchase values (100.5 and 40); their gross values are written.
        const QString dluga = QString(28, u'x');
        const int p1 = produkt(QStringLiteral("P-1"), dluga);
        const int p2 = produkt(QStringLiteral("P-2"), dluga);
        const int p3 = produkt(QStringLiteral("P-3"), QString(56, u'y'));
        pozycja(pz, p1, 2, 10.25);
        pozycja(pz, p2, 1, 80);
        pozycja(wz, p3, 4, 10);
        // The gross value is the purchase value times 1.23: 100.5 gives 123.615, rounded to
        // 123.62, and 40 gives 49.2 for the issue.
        wykonaj(
            QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = 123.62, SERIA = 'S1' WHERE ID = %1").arg(pz));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = 49.2 WHERE ID = %1").arg(wz));
        // A return of one P-1 to the supplier and one P-3 from the customer.
        zwrot(dokument({a, 36, QStringLiteral("KPZ/1/02/2026"), QStringLiteral("2026-02-25"), 2, 0, 1, 9203}), pz, 1,
              10.25);
        zwrot(dokument({a, 37, QStringLiteral("KWZ/1/02/2026"), QStringLiteral("2026-02-25"), 2, 0, 1, 9204}), wz, 1,
              10);

        const int knt = IDX("MI_KNT");
        kontrahent(9101, QStringLiteral("K-LUTY"), QStringLiteral("Żółw i\r\nsynowie"));
        kontrahent(9102, QStringLiteral("K-STYCZEN"), QStringLiteral("Styczeń"));
        kontrahent(9103, QStringLiteral("K-NOWY"), QStringLiteral("Nowy"));
        // Status 0 is a creation and 1 a change. K-LUTY was created in January but changed in
        // February, so January's export must leave it out; K-NOWY was just created and belongs to
        // no export. The MI_MGZ row below reuses K-NOWY's key to show that the kind of record is
        // checked as well as the key.
        historia(knt, 9101, 0, QStringLiteral("2026-01-05 10:00"));
        historia(knt, 9101, 1, QStringLiteral("2026-02-03 10:00"));
        historia(knt, 9101, 1, QStringLiteral("2026-02-28 18:30"));
        historia(knt, 9102, 1, QStringLiteral("2026-01-20 09:00"));
        historia(knt, 9103, 0, QStringLiteral("2026-02-05 09:00"));
        // a change of another kind of record
        historia(IDX("MI_MGZ"), 9103, 1, QStringLiteral("2026-02-05 09:00"));
    }
    // A stock-kept product; its key.
    static int produkt(const QString &kod, const QString &nazwa)
    {
        const int id = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE")).toInt();
        // The code and name go in with one two-argument call, so a percent sign in the code could
        // not be taken for a place to fill.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN) VALUES (%1, '%2', '%3', 1)")
                    .arg(id)
                    .arg(kod, nazwa));
        return id;
    }
    // A line of the document: the quantity in the base unit and the purchase price.
    static void pozycja(int dew, int prd, double ilosc, double cena)
    {
        // The line is copied from the product's row, so a key that matches no product inserts
        // nothing and reports no row. The figures are written with a decimal point whatever the
        // locale, as SQL needs.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_ZAKUPU) SELECT NEXT VALUE FOR G_DPZ_ID, %1, ID, 1, KOD, %3, %3, %4 FROM PRODUKTY "
                               "WHERE ID = %2")
                    .arg(dew)
                    .arg(prd)
                    .arg(ilosc)
                    .arg(cena));
    }
    // A return line of the correction: `ilosc` of the first line of the corrected document back.
    static void zwrot(int dew, int korygowany, double ilosc, double cena)
    {
        // The correction's gross value is negative and rounded to two places: 1 × 10.25 × 123 is
        // 1260.75, rounded to 1261 and divided by 100, so -12.61 is stored.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 1, FK_DEW_KORYGOWANY_ = %2, RD_WARTOSC = %3 "
                               "WHERE ID = %1")
                    .arg(dew)
                    .arg(korygowany)
                    .arg(-std::round(ilosc * cena * 123.0) / 100.0));
        // FIRST 1 with ORDER BY ID picks the corrected document's first line, and FK_DPZ_ points
        // back to it. The quantity must be passed positive: the statement adds the minus itself,
        // and a second one would form "--", which starts an SQL comment.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_ZAKUPU, KOREKTA, FK_DPZ_) SELECT FIRST 1 NEXT VALUE FOR G_DPZ_ID, %1, FK_PRD, 1, "
                               "PRD_KOD, -%3, -%3, %4, 1, ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %2 ORDER BY ID")
                    .arg(dew)
                    .arg(korygowany)
                    .arg(ilosc)
                    .arg(cena));
    }
    static void kontrahent(int id, const QString &kod, const QString &nazwa)
    {
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, MIASTO, KOD_POCZTOWY, NIP, TEL, KRAJ) VALUES "
                               "(%1, '%2', '%3', 'Łódź', '90-001', '725-000-00-00', '42 000 00 00', 'Polska')")
                    .arg(id)
                    .arg(kod, nazwa));
    }
    static void historia(int mi, int rekord, int status, const QString &kiedy)
    {
        wykonaj(QStringLiteral("INSERT INTO HISTORIA (MI, ID_REKORDU, STATUS_ZMIANY, DATA, FK_LGW) VALUES "
                               "(%1, %2, %3, '%4', 0)")
                    .arg(mi)
                    .arg(rekord)
                    .arg(status)
                    .arg(kiedy));
    }

    static inline int pz = 0;
    static inline int wz = 0;

public:
    // Public because the refusal cases' lambdas reach these members through an EksportSymfonia
    // reference, which a derived test class may not do with protected ones.
    QTemporaryDir cel;
    QString folder;
    int wyborow = 0;
    QString koniec;
    bool zatwierdz = true;
    QStringList pokazane;   // the dialog's title, start and end
    vyn::rtl::FolderChooserFunction poprzedniWybor;
    TDialogOpener poprzedniDialog;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
};

TEST_F(EksportSymfonia, PlikJakWzorzec)
{
    // Five are counted: the receipt, the issue and the two returns in A, and the receipt in B. The
    // unbooked PZ/2 is not.
    EXPECT_EQ(eksport(502), 5);   // the unmapped warehouse's document counted
    EXPECT_EQ(komunikaty.texts(), QStringList{kZapisano});
    EXPECT_EQ(komunikaty.messages().back().kind, MessageKind::Information);
    EXPECT_EQ(eksportowana(502), 1);
    EXPECT_EQ(pokazane,
              QStringList({QStringLiteral(" · EKSPORT DOKUMENTÓW MAGAZYNOWYCH · "), QStringLiteral("2026-02-01"),
                           QStringLiteral("2026-02-28")}));
    const QByteArray bajty = czytaj(plik());
    const QString wzorzec = QStringLiteral(TARVO_GOLDEN_DIR "/DokumentyMagazynowe.txt");
    // With this variable set, the golden file is first overwritten with this run's bytes, so the
    // comparison below then says nothing about the content.
    if (qEnvironmentVariableIsSet("TARVO_ZAPISZ_WZORZEC"))
        zapiszPlik(wzorzec, bajty);
    EXPECT_EQ(bajty, czytaj(wzorzec)) << bajty.toStdString();
    EXPECT_FALSE(bajty.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bajty.endsWith("}\r\n"));
    // Equal counts mean that no LF stands without its CR.
    EXPECT_EQ(bajty.count("\r\n"), bajty.count("\n"));
}

// Every figure of a line is signed as its document's: an issue's lines positive as the issue's
// amount, a return's negative as the return's, whichever way the goods go; the lines add up to
// their document's amount.
TEST_F(EksportSymfonia, PozycjeZeZnakiemDokumentu)
{
    // The file is taken apart below, so the test stops here when the run did not go as expected.
    ASSERT_EQ(zapisany(502), 5);
    const QStringList linie = vyn::rtl::fromCp1250(czytaj(plik())).split(QStringLiteral("\r\n"));
    std::map<QString, QString> dokumenty;   // number: "amount|line figures;..."
    std::map<QString, double> sumy;
    QString kod, pozycje, kwota;
    const auto wartosc = [](const QString &l) { return l.section(QStringLiteral(" ="), 1); };
    // Takes its text by value, because replace changes it: "20,5" becomes 20.5.
    const auto liczba = [](QString t) { return t.replace(u',', u'.').toDouble(); };
    // A small state machine over the lines: a document's header sets kod and kwota, and its lines
    // add to pozycje and the sum. The number of tabs tells the levels apart: "kwota" with one tab
    // is the document's amount, with two it belongs to an account entry. A brace without a tab
    // stores the document; later ones store the same figures again until the next "Dokument{"
    // clears them.
    for (const QString &l : linie) {
        if (l == QLatin1String("Dokument{"))
            kod.clear(), pozycje.clear(), kwota.clear();
        else if (l.startsWith(QLatin1String("\tfk nazwa =")))
            kod = wartosc(l);
        else if (l.startsWith(QLatin1String("\tkwota =")))
            kwota = wartosc(l);
        else if (l.startsWith(QLatin1String("\t\tilosc =")))
            pozycje += (pozycje.isEmpty() ? QString() : QStringLiteral(";")) + wartosc(l);
        else if (l.startsWith(QLatin1String("\t\twarttowaru =")))
            pozycje += u'/' + wartosc(l), sumy[kod] += liczba(wartosc(l));
        else if (l.startsWith(QLatin1String("\t\trozchod =")) || l.startsWith(QLatin1String("\t\tprzychod =")))
            pozycje += u'/' + l.trimmed().section(u' ', 0, 0) + u'=' + wartosc(l);
        else if (l == QLatin1String("}") && !kod.isEmpty())
            dokumenty[kod] = kwota + u'|' + pozycje;
    }
    // The receipt's first line is 2 × 10.25 = 20,5 and its second 1 × 80 = 80, together 100,5. The
    // returns give -1 × 10.25 and -1 × 10, and keep the column of the document they correct:
    // przychod for the KPZ, rozchod for the KWZ.
    const std::map<QString, QString> oczekiwane{
        {QStringLiteral("PZ/1/02/2026"), QStringLiteral("100,5|2/20,5/przychod=20,5;1/80/przychod=80")},
        {QStringLiteral("WZ/1/02/2026"), QStringLiteral("40|4/40/rozchod=40")},
        {QStringLiteral("KPZ/1/02/2026"), QStringLiteral("-10,25|-1/-10,25/przychod=-10,25")},
        {QStringLiteral("KWZ/1/02/2026"), QStringLiteral("-10|-1/-10/rozchod=-10")},
    };
    for (const auto &[numer, figury] : oczekiwane) {
        SCOPED_TRACE(numer.toStdString());
        // A document that was not found reads as an empty text here and fails the comparison.
        EXPECT_EQ(dokumenty[numer], figury);
        EXPECT_DOUBLE_EQ(sumy[numer], liczba(dokumenty[numer].section(u'|', 0, 0)));
    }
}

TEST_F(EksportSymfonia, PierwszaWycenaBierzeZmianyOdPoczatku)
{
    // January has no booked document; the first valuation takes the January change. A file of
    // an earlier run is replaced.
    zapiszPlik(plik(), QByteArrayLiteral("stary plik"));
    // The result counts documents, so 0 is no refusal here: the file is still written and the
    // valuation marked.
    EXPECT_EQ(zapisany(501), 0);
    const QString tekst = vyn::rtl::fromCp1250(czytaj(plik()));
    EXPECT_TRUE(tekst.contains(QStringLiteral("\tkod =K-STYCZEN\r\n")));
    // K-LUTY has a January history row, but it records the creation.
    EXPECT_FALSE(tekst.contains(QStringLiteral("K-LUTY")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Dokument{")));
    EXPECT_EQ(eksportowana(501), 1);
}

TEST_F(EksportSymfonia, PustyOkresDajeSamNaglowek)
{
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET DATA_OD = '2026-02-20' WHERE ID = 502"));
    // From 20 to 21 February there is neither a document nor a contractor change: the nearest
    // documents are dated 12 and 25 February.
    koniec = QStringLiteral("2026-02-21");
    const int wynik = eksport(502);
    // Put back before the checks, because the row is shared with the other tests.
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET DATA_OD = '2026-02-01' WHERE ID = 502"));
    EXPECT_EQ(wynik, 0);
    const QStringList linie = vyn::rtl::fromCp1250(czytaj(plik())).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linie.size(), 23);   // the header's 22 lines and the empty text after the last CR LF
    EXPECT_EQ(linie.first(), QStringLiteral("INFO{"));
    EXPECT_EQ(eksportowana(502), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{kZapisano});
}

TEST_F(EksportSymfonia, ZmianaOstatniegoDniaOkresuLiczySie)
{
    // K-LUTY's only change on 28 February is at 18:30.
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET DATA_OD = '2026-02-28' WHERE ID = 502"));
    // The period is the single day 28 February. An upper limit taken as that day's midnight would
    // lose the change made at 18:30.
    const int wynik = zapisany(502);
    wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET DATA_OD = '2026-02-01' WHERE ID = 502"));
    EXPECT_EQ(wynik, 1);   // the issue of that day
    const QString tekst = vyn::rtl::fromCp1250(czytaj(plik()));
    // The pattern spans the opening of a contractor's block, so it counts blocks: K-LUTY's and no
    // other.
    EXPECT_EQ(tekst.count(QStringLiteral("Kontrahent{\r\n\tNotatka_Dl{")), 1);
    EXPECT_TRUE(tekst.contains(QStringLiteral("\tkod =K-LUTY\r\n")));
}

TEST_F(EksportSymfonia, OdmowyBezPlikuIBezOznaczenia)
{
    struct Przypadek
    {
        const char *opis;
        // Applied to the fixture just before the run, to bring about the one condition that the
        // case is named for.
        std::function<void(EksportSymfonia &)> przygotuj;
        int wycena;
        int wynik;
        QStringList teksty;
    };
    // The results differ by kind of refusal: a key or an end date outside the valued time gives
    // -204 with a notice, an absent map gives 0 with a notice, a cancelled step gives 0 silently,
    // and the dialog's own -1 is passed on. An end of 2026-03-01 is refused because valuation 503
    // is open, so 28 February is the last valued day.
    const Przypadek przypadki[] = {
        {"klucz 0", [](EksportSymfonia &) {}, 0, -204, {kPoza}},
        {"brak mapy kont",
         [](EksportSymfonia &) { QFile::remove(sciezkaMapy()); },
         502,
         0,
         {QStringLiteral("Eksport zakończony niepowodzeniem. Brak pliku 'kontaSymfonia.ini'.")}},
        {"wybór anulowany", [](EksportSymfonia &t) { t.folder.clear(); }, 502, 0, {}},
        {"dialog anulowany", [](EksportSymfonia &t) { t.zatwierdz = false; }, 502, 0, {}},
        // the one answer the real dialog never gives
        {"dialog z błędem",
         [](EksportSymfonia &) {
             AppIF->Dialogs.InsOvr(IDX("DI_WRZ"), [](TAppMapa *, TAppMapa *, QWidget *) { return -1; });
         },
         502,
         -1,
         {}},
        // the open March valuation is no valued time
        {"koniec po ostatnim wycenionym dniu",
         [](EksportSymfonia &t) { t.koniec = QStringLiteral("2026-03-01"); },
         502,
         -204,
         {kPoza}},
    };
    for (const Przypadek &p : przypadki) {
        // All cases run on one fixture object, so messages, folder, answers, opener and map are
        // reset each time.
        komunikaty.clear();
        folder = cel.path();
        zatwierdz = true;
        koniec.clear();
        AppIF->Dialogs.InsOvr(IDX("DI_WRZ"), poprzedniDialog);
        zapiszPlik(sciezkaMapy(), QByteArrayLiteral("[SYGA]\r\n"));
        // Comes after the resets, which would otherwise undo what the case prepares.
        p.przygotuj(*this);
        EXPECT_EQ(eksport(p.wycena), p.wynik) << p.opis;
        EXPECT_EQ(komunikaty.texts(), p.teksty) << p.opis;
        // Refusals are plain notices; the Error kind is kept for a failed write.
        for (const auto &m : komunikaty.messages())
            EXPECT_EQ(m.kind, MessageKind::Information) << p.opis;
        EXPECT_FALSE(QFile::exists(plik())) << p.opis;
        EXPECT_EQ(eksportowana(502), 0) << p.opis;
    }
}

// The name of the contractor whose change the export of February carries (no quote in it).
void nazwaKontrahenta(const QString &nazwa)
{
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET NAZWA = '%1' WHERE ID = 9101").arg(nazwa));
}

// Names as a trial wrote them: the format's braces, control bytes and characters the code page
// lacks never reach the file as they are, so the record stays one line of its block.
TEST_F(EksportSymfonia, WartosciBezZnakowStrukturyIBajtowSterujacych)
{
    struct Przypadek
    {
        QString nazwa;
        QByteArray zapisana;
    };
    // Braces become parentheses, other control bytes a space, and a line break the mark #&#*. A
    // letter the code page lacks falls back to its base letter where it has one (Å to A),
    // otherwise to one question mark, also for an emoji stored as two UTF-16 units. The literal is
    // cut after its hex escapes because the C, D or E that follows would be read as another hex
    // digit.
    const Przypadek przypadki[] = {
        {QStringLiteral("Firma {ABC} }{"), QByteArrayLiteral("Firma (ABC) )(")},
        {QStringLiteral("A\tB\x01"
                        "C\x1B"
                        "D\x7F"
                        "E"),
         QByteArrayLiteral("A B C D E")},
        {QStringLiteral("x}\r\n\tKonto =666\r\n{"), QByteArrayLiteral("x)#&#* Konto =666#&#*(")},
        {QStringLiteral("Ångström Żółw"), QByteArrayLiteral("Angstr\xF6m \xAF\xF3\xB3w")},
        {QStringLiteral("Øresund 東京 😀 ﬁ"), QByteArrayLiteral("?resund ?? ? ?")},
    };
    for (const Przypadek &p : przypadki) {
        nazwaKontrahenta(p.nazwa);
        // Without this, a run that wrote nothing would be checked against the previous case's
        // file.
        QFile::remove(plik());
        wykonaj(QStringLiteral("UPDATE WYCENA_ROZCHODU SET EKSPORT = 0"));
        ASSERT_EQ(zapisany(502), 5);
        // Split at LF alone, so each line keeps its CR and the expected lines end in one.
        const QList<QByteArray> linie = czytaj(plik()).split('\n');
        const qsizetype id = linie.indexOf(QByteArrayLiteral("\tid =9101\r"));
        ASSERT_GE(id, 0);
        ASSERT_LT(id + 2, linie.size());
        EXPECT_EQ(linie[id + 1], QByteArrayLiteral("\tkod =K-LUTY\r"));
        EXPECT_EQ(linie[id + 2], QByteArrayLiteral("\tnazwa =") + p.zapisana + '\r') << p.nazwa.toStdString();
        // "Łódź" in the code page's bytes. The literal is cut before "d", which would otherwise be
        // read as part of the hex escape.
        EXPECT_EQ(linie[id + 3],
                  QByteArrayLiteral("\tmiejscowosc =\xA3\xF3"
                                    "d\x9F\r"));
    }
    // The golden file holds this contractor under its first name, so the shared row is restored
    // for the other tests.
    nazwaKontrahenta(QStringLiteral("Żółw i\r\nsynowie"));
}

TEST_F(EksportSymfonia, FolderBezZapisuToBladIWycenaNieoznaczona)
{
    folder = QDir(cel.path()).filePath(QStringLiteral("nie-ma-takiego/folderu"));
    // The documents are counted although the file could not be written: the failure shows in the
    // message and the unset mark, not in the result.
    EXPECT_EQ(eksport(502), 5);
    EXPECT_EQ(komunikaty.texts(), QStringList{kBladZapisu});
    EXPECT_EQ(komunikaty.messages().back().kind, MessageKind::Error);
    EXPECT_EQ(eksportowana(502), 0);
    // Hidden entries are listed too, so a leftover temporary file or a folder created on the way
    // would show up.
    EXPECT_EQ(QDir(cel.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    // The file cannot take the place of what stands under its name: that stays, and no part of
    // the new file is left beside it.
    komunikaty.clear();
    folder = cel.path();
    // A folder under the file's own name makes the final step of writing fail although the chosen
    // folder itself can be written to.
    ASSERT_TRUE(QDir(cel.path()).mkdir(QStringLiteral("DokumentyMagazynowe.txt")));
    EXPECT_EQ(eksport(502), 5);
    EXPECT_EQ(komunikaty.texts(), QStringList{kBladZapisu});
    EXPECT_EQ(eksportowana(502), 0);
    EXPECT_TRUE(QFileInfo(plik()).isDir());
    EXPECT_EQ(QDir(cel.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("DokumentyMagazynowe.txt")});
}

}   // namespace
