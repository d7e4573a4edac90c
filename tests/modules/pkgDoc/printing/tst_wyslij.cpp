// SPDX-License-Identifier: GPL-3.0-or-later
// Sending a document (slot 12): the PDF the print exports into a private folder, the recipients
// taken from the contractor's contact persons, the e-mail of MI_EML (recorded), the sent mark and
// the file gone afterwards; the sale document from a receipt (slot 13) on the real copying procedure.

#include "DrukTestSupport.h"

#include "LogBezPraw.h"
#include "ZatwierdzonySql.h"
#include "db/ProcedureAbsent.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "uvynParametry.h"
#include "uvynStoredProc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <tuple>

using namespace druk_test;

namespace {

// The export's question once the document was sent.
const QString kWyslanaJuz =
    QStringLiteral("Wiadomość ze wskazanym dokumentem została już utworzona. Czy chcesz utworzyć nową?");

// The e-mail logic: records its maps and whether the attachment existed, answers `wynik`.
class Poczta : public TLog
{
public:
    Poczta() : TLog(IDX("MI_EML")) {}
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        ++wywolania;
        parametry = *params;
        this->wartosci = *wartosci;
        zalacznikIstnial = QFile::exists(AppLog::vynValue(params, QStringLiteral("_ZALACZNIK")));
        return wynik;
    }
    int wywolania = 0;
    int wynik = 1;
    bool zalacznikIstnial = false;
    TAppMapa parametry, wartosci;
};

class Wysylka : public Rejestr
{
protected:
    static void SetUpTestSuite()
    {
        Rejestr::SetUpTestSuite();
        // The program's address check, as far as these tests need it.
        if (!IF->Funkcje.Exs(QStringLiteral("Sst_Email_Is_Valid")))
            IF->Funkcje.Ins(QStringLiteral("Sst_Email_Is_Valid"), [](TvynParametry *p) {
                const QString a = p->Val(QStringLiteral("ADRES_EMAIL")).toString();
                return QVariant(a.count(u'@') == 1 && !a.contains(u' ') && !a.startsWith(u'@'));
            });
    }
    void SetUp() override
    {
        Rejestr::SetUp();
        komunikaty.clear();
        prawa = std::make_unique<vyn::test::PrawaNaCzas>(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_PCZ"));
        // The print writes the file it is given, as the export does.
        wydruki.odpowiedz = [this](TAppMapa *p) {
            QFile plik(AppLog::vynValue(p, QStringLiteral("_@EXPORT_FILE_NAME")));
            if (wynikDruku > 0 && plik.open(QIODevice::WriteOnly))
                plik.write("%PDF-1.4\n");
            pliki << plik.fileName();
            obcy = QFileInfo(QFileInfo(plik.fileName()).absolutePath()).permissions()
                & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                   | QFileDevice::WriteOther | QFileDevice::ExeOther);
            return wynikDruku;
        };
    }
    static QString kontrahent()
    {
        const QString id = QString::number(liczba(QStringLiteral("SELECT NEXT VALUE FOR G_KNT_ID FROM RDB$DATABASE")));
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'W%1')").arg(id));
        return id;
    }
    static void osoba(const QString &knt, const QString &nazwisko, const QString &adres, const char *flaga)
    {
        wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, EMAIL_DOMYSLNY, %1) VALUES "
                               "(NEXT VALUE FOR G_OKN_ID, %2, '%3', %4, 1)")
                    .arg(QLatin1String(flaga), knt, nazwisko,
                         adres.isNull() ? QStringLiteral("NULL") : u'\'' + adres + u'\''));
    }
    // A document of the kind and contractor (none when empty) with that code.
    static int dokumentDo(const QString &rodzaj, const QString &knt, const QString &kod)
    {
        const int id = dokument(rodzaj);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = '%1', FK_KNT = %2 WHERE ID = %3")
                    .arg(kod, knt.isEmpty() ? QStringLiteral("NULL") : knt)
                    .arg(id));
        return id;
    }
    int wyslij(int id)
    {
        TAppMapa p{{QStringLiteral("_ID_DEW"), QString::number(id)}};
        TAppMapa w;
        return logika()->Operacja(sloty::dew::kWyslijDokument, &p, nullptr, 0, &w);
    }

    void TearDown() override { prawa.reset(); }

    std::unique_ptr<vyn::test::PrawaNaCzas> prawa;   // the documents' rights and the sending's
    Wydruki wydruki;
    int wynikDruku = 1;
    QStringList pliki;
    QFileDevice::Permissions obcy;   // what others than the owner may do in the file's folder
    Poczta poczta;
    Zastepca<decltype(AppIF->Logs), TLog *> m_poczta{AppIF->Logs, IDX("MI_EML"), &poczta};
};

// The document exported into a file of its code in a folder of its own, the e-mail's maps with
// the recipients that pass the checks, the sent mark only when the e-mail confirms; no file stays.
TEST_F(Wysylka, WydanieDoOsobKontaktowych)
{
    const QString knt = kontrahent();
    osoba(knt, QStringLiteral("Nowak"), QStringLiteral("nowak@firma.pl"), "WYS_WYDANIA");
    osoba(knt, QStringLiteral("Kowal"), QString(), "WYS_WYDANIA");
    osoba(knt, QStringLiteral("Zły"), QStringLiteral("zly@firma.pl\" <x@y.pl>"), "WYS_WYDANIA");
    osoba(knt, QStringLiteral("Nie\"adres"), QStringLiteral("n@firma.pl"), "WYS_WYDANIA");
    osoba(knt, QStringLiteral("Bez"), QStringLiteral("bez-malpy"), "WYS_WYDANIA");
    osoba(knt, QStringLiteral("Handel"), QStringLiteral("handel@firma.pl"), "WYS_HANDLOWE");
    const int id = dokumentDo(rodzajDruku(0, -1), knt, QStringLiteral("WZ/7/2025"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS_WYDRUKU = 1 WHERE ID = %1").arg(id));

    for (const int odpowiedz : {0, 5}) {
        SCOPED_TRACE(odpowiedz);
        pliki.clear();
        poczta.wynik = odpowiedz;
        EXPECT_EQ(wyslij(id), odpowiedz);
        ASSERT_EQ(pliki.size(), 1);
        const QFileInfo plik(pliki.front());
        EXPECT_EQ(plik.fileName(), u"WZ_7_2025.pdf");
        EXPECT_NE(plik.absolutePath(), QDir::tempPath());
        EXPECT_EQ(obcy, QFileDevice::Permissions());
        EXPECT_FALSE(plik.exists());
        EXPECT_FALSE(QFileInfo::exists(plik.absolutePath()));
        EXPECT_TRUE(poczta.zalacznikIstnial);
        EXPECT_EQ(poczta.wartosci,
                  (TAppMapa{{"FK_DEW", QString::number(id)},
                            {"FK_KNT", knt},
                            {"TEMAT", "Dokument WZ/7/2025"},
                            {"TRESC", "Dokument WZ/7/2025"}}));
        EXPECT_EQ(poczta.parametry,
                  (TAppMapa{{"_ZALACZNIK", pliki.front()}, {"_ODBIORCY", "\"Nowak\" \"nowak@firma.pl\" "}}));
        EXPECT_EQ(pole(id, "WYSLANY"), odpowiedz > 0 ? u"1" : u"0");
        const Wywolanie &druk = wydruki.wywolania.back();
        EXPECT_EQ(druk.params.at(QStringLiteral("DKM_RODZAJ")), u"WYS_WYDANIA");
        EXPECT_EQ(druk.params.at(QStringLiteral("DKM_GRUPA")), u"0");
        EXPECT_EQ(komunikaty.count(), 0);
    }
    // Sent once, the export asks before making a new message; "Nie" ends with -1, nothing sent.
    komunikaty.expect(kWyslanaJuz, vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(wyslij(id), -1);
    EXPECT_EQ(poczta.wywolania, 2);
    EXPECT_EQ(pole(id, "STATUS_WYDRUKU"), u"1");
}

// A contractor without contact persons (a header the database left without one gets the unspecified
// contractor): no recipients, the e-mail still opens; a group without a contact flag reads no
// persons; a failed print and a missing document end with -1 and no e-mail, no file left.
TEST_F(Wysylka, BezOdbiorcowIBledy)
{
    const int bezKontrahenta = dokumentDo(rodzajDruku(1, -1), QString(), QStringLiteral("FA/1"));
    EXPECT_EQ(wyslij(bezKontrahenta), 1);
    EXPECT_EQ(poczta.parametry.count(QStringLiteral("_ODBIORCY")), 0u);
    EXPECT_EQ(poczta.wartosci.at(QStringLiteral("FK_KNT")), pole(bezKontrahenta, "FK_KNT"));

    const QString knt = kontrahent();
    osoba(knt, QStringLiteral("Ktoś"), QStringLiteral("ktos@firma.pl"), "WYS_HANDLOWE");
    const int grupa9 = dokumentDo(rodzaj("FPF"), knt, QStringLiteral("FPF/1"));
    EXPECT_EQ(wyslij(grupa9), 1);
    EXPECT_EQ(poczta.parametry.count(QStringLiteral("_ODBIORCY")), 0u);
    EXPECT_EQ(wydruki.wywolania.back().params.at(QStringLiteral("DKM_RODZAJ")), u"");
    // A pro-forma made from no document prints without numbering a source's lines, and without a box.
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();

    const int handlowy = dokumentDo(rodzajDruku(1, -1), knt, QStringLiteral("FA/2"));
    EXPECT_EQ(wyslij(handlowy), 1);
    EXPECT_EQ(poczta.parametry.at(QStringLiteral("_ODBIORCY")), u"\"Ktoś\" \"ktos@firma.pl\" ");

    const int wywolania = poczta.wywolania;
    pliki.clear();
    wynikDruku = 0;
    komunikaty.expect(kWyslanaJuz, vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(wyslij(handlowy), -1);
    EXPECT_EQ(poczta.wywolania, wywolania);
    ASSERT_EQ(pliki.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(pliki.front()));
    EXPECT_EQ(wyslij(0), -1);
    EXPECT_EQ(poczta.wywolania, wywolania);
}

// Without either right the sale from a receipt is refused before any window; with one the kinds
// list is asked for an outgoing kind of the group, and no choice ends with 0.
TEST_F(Wysylka, PrzyjecieNaSprzedazDoWyboruRodzaju)
{
    const QString prawa = AppData->Val(1, QStringLiteral("UPRAWNIENIA"));
    int otwarcia = 0;
    TAppMapa lista;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> rodzaje(
        AppIF->ListWindows, IDX("MI_DKM"), [&](bool wybierz, int log, int sql, TAppMapa *p, QWidget *) {
            ++otwarcia;
            EXPECT_TRUE(wybierz);
            EXPECT_EQ(log, IDX("MI_DKM"));
            EXPECT_EQ(sql, IDX("MI_DKM"));
            lista = *p;
            return 0;
        });
    const auto przyjecie = [](TAppMapa p) {
        TAppMapa w;
        return logika()->Operacja(sloty::dew::kPrzyjecieNaDokumentSprzedazy, &p, nullptr, 1, &w);
    };
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MGZ_ZKP_EDC");
    EXPECT_EQ(przyjecie({}), -220);
    EXPECT_EQ(otwarcia, 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie masz wystarczających uprawnień do wykonania tej operacji."});
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_MGZ_WDN");
    const int naglowki = liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
    EXPECT_EQ(przyjecie({{"GRUPA", "1"}}), 0);
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
    EXPECT_EQ(otwarcia, 1);
    EXPECT_EQ(lista.at(QStringLiteral("KIERUNEK")), u"-1");
    EXPECT_EQ(lista.at(QStringLiteral("GRUPA")), u"1");
    EXPECT_EQ(lista.at(QStringLiteral("KOREKTA")), u"0");
    EXPECT_EQ(lista.at(QStringLiteral("WYBOR")), u"1");
    EXPECT_EQ(lista.at(QStringLiteral("_@TITLE")), u" · WYBIERZ TYP DOKUMENTU · ");
    EXPECT_EQ(lista.at(QStringLiteral("_@DISABLE_LOGIC")), u"1");
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), naglowki);
}

// The sale document from a receipt: the kind chosen, the header saved by the header form (a stand-in
// saving what it is given), then the database's copying procedure: success names the new number and
// the shortages; a refusal, a receipt of which nothing is free, or a procedure the database lacks
// deletes the new document again.
TEST_F(Wysylka, PrzyjecieNaSprzedazDokument)
{
    const QString prawa = AppData->Val(1, QStringLiteral("UPRAWNIENIA"));
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_WDK");
    const QString sprzedaz = rodzajDruku(1, -1);
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> rodzaje(
        AppIF->ListWindows, IDX("MI_DKM"), [&](bool, int, int, TAppMapa *, QWidget *) { return sprzedaz.toInt(); });
    TAppMapa naglowekFormy;
    bool zapisz = true;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, IDX("MI_DEW"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *w, QWidget *) {
            naglowekFormy = *w;
            if (!zapisz)
                return 0;
            TAppMapa wartosci = naglowek(AppLog::vynValue(w, QStringLiteral("FK_DKM")));
            wartosci[QStringLiteral("FK_MGZ")] = AppLog::vynValue(w, QStringLiteral("FK_MGZ"));
            QString pole;
            return logika()->Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, true);
        });
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (903, 'M903', 'M7', 0, 'Czwarty', 0, 0) MATCHING (ID)"));
    // Stock-kept products and their free stock, written as the ledger would: warehouse 1 has all of
    // A and 3 of B, 903 enough of both, C is free nowhere.
    const auto klucz = [](const char *generator) {
        return QString::number(
            liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator))));
    };
    QStringList kody;
    for (const char *kod : {"PZS-A", "PZS-B", "PZS-C"}) {
        kody << klucz("G_PRD_ID");
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN) VALUES (%1, '%2', '%2', 1)")
                    .arg(kody.back(), QLatin1String(kod)));
    }
    for (const auto &[prd, mgz, ilosc] :
         {std::tuple{0, 1, 10}, std::tuple{1, 1, 3}, std::tuple{0, 903, 20}, std::tuple{1, 903, 20}})
        wykonaj(vyn::test::ZapisKsiegi(
            QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, %2, %3)")
                .arg(kody[prd])
                .arg(mgz)
                .arg(ilosc)));
    // An approved receipt of {product, quantity} lines, approved without posting (its stock is above).
    const auto przyjecieZ = [&](std::initializer_list<std::pair<int, int>> linie, bool zatwierdz = true) {
        const int id = dokument(rodzaj("PZ"), false);
        for (const auto &[prd, ilosc] : linie)
            wykonaj(
                QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_ZAKUPU) VALUES (%1, %2, %3, 1, 'P', %4, %4, 4)")
                    .arg(klucz("G_DPZ_ID"), QString::number(id), kody[prd], QString::number(ilosc)));
        if (zatwierdz)
            wykonaj(vyn::test::ZatwierdzBezKsiegowania(QString::number(id)));
        return id;
    };
    const int przyjecie = przyjecieZ({{0, 10}, {1, 5}});
    const auto naSprzedaz = [&](TAppMapa p, int zrodlo = 0) {
        TAppMapa w;
        return logika()->Operacja(sloty::dew::kPrzyjecieNaDokumentSprzedazy, &p, nullptr, zrodlo ? zrodlo : przyjecie,
                                  &w);
    };
    const auto ile = [&] { return ileNaglowkow(sprzedaz); };
    const auto linie = [](int dew) {
        return wartosc(QStringLiteral("SELECT LIST(PRD_KOD || ':' || CAST(ILOSC AS INTEGER), ' ') FROM (SELECT * "
                                      "FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                           .arg(dew))
            .toString();
    };
    const QString wystawiono = QStringLiteral("Wystawiono dokument o numerze ");

    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    const int nowy = naSprzedaz({});
    ASSERT_GT(nowy, 0);
    EXPECT_EQ(naglowekFormy.at(QStringLiteral("FK_DKM")), sprzedaz);
    EXPECT_EQ(naglowekFormy.at(QStringLiteral("FK_MGZ")), u"1");
    EXPECT_EQ(linie(nowy), u"PZS-A:10 PZS-B:3");
    EXPECT_EQ(pole(nowy, "STATUS"), u"1");
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{wystawiono + pole(nowy, "KOD"),
                           QStringLiteral("Z powodu braków w magazynie, ilości na dokumencie przyjęcia i na "
                                          "utworzonym dokumencie sprzedaży są różne.")}));
    EXPECT_EQ(ile(), 1);
    komunikaty.clear();
    const int calosc = naSprzedaz({{"FK_MGZ", "903"}});
    ASSERT_GT(calosc, 0);
    EXPECT_EQ(naglowekFormy.at(QStringLiteral("FK_MGZ")), u"903");
    EXPECT_EQ(linie(calosc), u"PZS-A:10 PZS-B:5");
    EXPECT_EQ(komunikaty.texts(), QStringList{wystawiono + pole(calosc, "KOD")});
    EXPECT_EQ(ile(), 2);

    // The header form cancelled: nothing made, the procedure not run.
    zapisz = false;
    EXPECT_EQ(naSprzedaz({}), 0);
    EXPECT_EQ(ile(), 2);
    zapisz = true;

    // Nothing of the receipt free, a receipt not approved: the header made is deleted again.
    for (const auto &[zrodlo, wynik] :
         {std::pair{przyjecieZ({{2, 4}}), 0}, std::pair{przyjecieZ({{0, 1}}, false), -1326}}) {
        SCOPED_TRACE(wynik);
        EXPECT_EQ(naSprzedaz({}, zrodlo), wynik);
        EXPECT_EQ(ile(), 2);
    }

    // A database without the procedure: the header made is deleted again.
    const vyn::test::ProcedureAbsent brak(QStringLiteral("P_DEW_PZ_DOKUMENT_SPRZEDAZY"),
                                          QStringLiteral("main/orders/sale_from_receipt.sql"));
    const qsizetype przed = logLineCount();
    EXPECT_EQ(naSprzedaz({}), -1);
    EXPECT_EQ(ile(), 2);
    EXPECT_TRUE(logLinesSince(przed).join(u'\n').contains(u"WARN  | [LogDew] brak procedury"));
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
}

}   // namespace
