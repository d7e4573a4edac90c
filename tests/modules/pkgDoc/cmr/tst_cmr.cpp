// SPDX-License-Identifier: GPL-3.0-or-later
// CMR consignment notes: adding and editing a note in one transaction with the documents attached
// in its form, the attachment of sales and issue documents, the form's title, places and the two
// generating buttons, the three lists and the print; rows are read from the test's own connection.

#include "CmrTestSupport.h"
#include "DataSetModel.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "ufmCmrLst.h"
#include "ufrCmrPrn.h"
#include "uvynFastReportExport.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QToolButton>
#include "Screenshots.h"

using namespace cmr_test;

namespace cmr_test {

class Cmr : public Dokumenty
{
protected:
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("FAST_REPORT_EXPORT")))
            IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    }
    void SetUp() override
    {
        miasto = AppData->Firma()[QStringLiteral("MIASTO")];
        AppData->Firma()[QStringLiteral("MIASTO")] = QStringLiteral("Poznań");
        host = std::make_unique<QWidget>();
        host->resize(1000, 700);
    }
    void TearDown() override
    {
        host.reset();
        AppData->Firma()[QStringLiteral("MIASTO")] = miasto;
    }
    static TfmCmrDokLst *dokumenty(TfrCmrEdc &f) { return f.findChild<TfmCmrDokLst *>(); }
    static int notatek() { return ile(QStringLiteral("SELECT COUNT(*) FROM CMR")); }
    static int linkow() { return ile(QStringLiteral("SELECT COUNT(*) FROM CMR_2_DEW")); }
    static QString pole(const char *kolumna, int id)
    {
        return jeden(QStringLiteral("SELECT %1 FROM CMR WHERE ID = %2").arg(QLatin1String(kolumna)).arg(id));
    }
    // The documents attached to the note, in key order.
    static QStringList dolaczone(int id)
    {
        return jeden(QStringLiteral("SELECT LIST(FK_DEW, ',') FROM (SELECT FK_DEW FROM CMR_2_DEW WHERE FK_CMR = %1 "
                                    "ORDER BY FK_DEW)")
                         .arg(id))
            .split(u',', Qt::SkipEmptyParts);
    }
    // A note stored as a confirmed one (NOWY 0) with both places.
    static int notatka(const char *miejsce = "Gniezno")
    {
        const int id = klucz("G_CMR_ID").toInt();
        wykonaj(QStringLiteral("INSERT INTO CMR (ID, MIEJSCE_ZALADUNKU, MIEJSCE_WYSTAWIENIA, ZAPLATA, NOWY) "
                               "VALUES (%1, '%2', '%2', '5', 0)")
                    .arg(id)
                    .arg(QString::fromUtf8(miejsce)));
        return id;
    }
    static void dolacz(int notatka, const QString &dew)
    {
        wykonaj(QStringLiteral("INSERT INTO CMR_2_DEW (ID, FK_DEW, FK_CMR) VALUES (NEXT VALUE FOR G_CMRDOK_ID, %1, %2)")
                    .arg(dew)
                    .arg(notatka));
    }
    QString miasto;
    std::unique_ptr<QWidget> host;
};

QString tekst(const vyn::widgets::EditorWidget *e)
{
    return e->value().toString();
}

QString kodDokumentu(const QString &dew)
{
    return jeden(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
}

}   // namespace cmr_test

namespace cmr_test {

// One grid column: its field and whether it shows.
struct TKolumna
{
    const char *pole;
    bool widoczna;
};

void sprawdzKolumny(const TxfmListaBazowa &lista, std::initializer_list<TKolumna> oczekiwane)
{
    const vyn::widgets::GridTableView &g = *lista.tvMain;
    ASSERT_EQ(g.columnCount(), int(oczekiwane.size()) + 1);
    EXPECT_EQ(g.column(0).field, QStringLiteral("ID"));
    EXPECT_FALSE(g.isColumnVisible(0));
    EXPECT_FALSE(g.column(0).customizable);
    int i = 1;
    for (const TKolumna &k : oczekiwane) {
        EXPECT_EQ(g.column(i).field, QLatin1String(k.pole)) << i;
        EXPECT_EQ(g.isColumnVisible(i), k.widoczna) << k.pole;
        ++i;
    }
}

// The cell as the grid paints it, through the column's editor item.
QString namalowany(const TxfmListaBazowa &lista, int wiersz, const char *pole)
{
    auto *tabela = lista.tvMain->findChild<QAbstractItemView *>();
    const int k = lista.ZnajdzKolumne(QLatin1String(pole));
    auto *styl = tabela ? qobject_cast<QStyledItemDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
    return styl ? styl->displayText(lista.tvMain->value(wiersz, k), QLocale()) : QString();
}

// The footer and the group footers count the rows under the column with "# ##0 pozycji".
void sprawdzLicznik(const TxfmListaBazowa &lista, const char *pole)
{
    const auto &stopka = lista.tvMain->footerSummaries();
    ASSERT_EQ(stopka.size(), 1u);
    EXPECT_EQ(stopka[0].column, QStringLiteral("tvMain") + QLatin1String(pole));
    EXPECT_EQ(stopka[0].kind, vyn::widgets::SummaryKind::Count);
    EXPECT_EQ(stopka[0].format, QStringLiteral("# ##0 pozycji"));
    EXPECT_EQ(lista.tvMain->groupSummaries().size(), 1u);
}

}   // namespace cmr_test

// Cancelling a new note leaves neither the note nor the two documents attached in its form; while
// the form is open another connection sees none of them.
TEST_F(Cmr, DodanieAnulowaneNieZostawiaNotatkiAniDokumentow)
{
    const int przed = notatek();
    const int linkiPrzed = linkow();
    const QString wz = dokument("WZ");
    const QString fv = dokument("WZ");
    Wybor wydania("MI_DEWMGZWD");
    Wybor sprzedaz("MI_DEWSPR");
    wydania.odpowiedzi = {wz.toInt()};
    sprzedaz.odpowiedzi = {fv.toInt()};
    int klucz = 0;
    Formularz forma([&](TfrCmrEdc &f) {
        klucz = f.PkValue.toInt();
        TfmCmrDokLst *lista = dokumenty(f);
        EXPECT_NE(lista, nullptr);
        if (!lista)
            return false;
        lista->sbDodajWzClick();
        lista->sbDodajClick();
        EXPECT_EQ(lista->tvMain->rowCount(), 2);
        EXPECT_EQ(notatek(), przed);
        EXPECT_EQ(linkow(), linkiPrzed);
        return false;
    });
    EXPECT_EQ(cmr().Dodaj(nullptr, nullptr, host.get()), 0);
    EXPECT_EQ(forma.otwarcia, 1);
    EXPECT_GT(klucz, 0);
    EXPECT_EQ(notatek(), przed);
    EXPECT_EQ(linkow(), linkiPrzed);
}

// Confirming a note added from the notes list stores it with NOWY 0, ZAPLATA "0" when untouched, the
// documents joined by the numbers button before the commit, and both attachments; the list stands on it.
TEST_F(Cmr, DodanieZatwierdzoneZapisujeNotatkeZDokumentami)
{
    const QString a = dokument("WZ");
    const QString b = dokument("WZ");
    Wybor wydania("MI_DEWMGZWD");
    wydania.odpowiedzi = {a.toInt(), b.toInt()};
    QString numery;
    QStringList widziane;
    Formularz forma([&](TfrCmrEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY LIST PRZEWOZOWY CMR · "));
        EXPECT_EQ(tekst(f.edMiejsce_Zaladunku), QStringLiteral("Poznań"));
        EXPECT_EQ(tekst(f.edMiejsce_Wystawienia), QStringLiteral("Poznań"));
        obraz(&f, "cmr_formularz_szczegoly");
        TfmCmrDokLst *lista = dokumenty(f);
        if (!lista)
            return false;
        lista->sbDodajWzClick();
        lista->sbDodajWzClick();
        f.btGenerujDokumenty->click();
        numery = tekst(f.meDokumenty);
        f.lcgPc->setItemIndex(1);
        QCoreApplication::processEvents();
        obraz(&f, "cmr_formularz_dokumenty");
        return true;
    });
    TAppMapa params;
    auto *ramka =
        qobject_cast<TfmCmrLst *>(AppIF->fmLista(IDX("MI_CMR"), IDX("MI_CMR"), IDX("MI_CMR"), &params, host.get()));
    ASSERT_NE(ramka, nullptr);
    ramka->Refresh(0);
    ramka->AddRecord();
    const int id = ramka->rdMain->xIdRekordu();
    ASSERT_GT(id, 0);
    EXPECT_EQ(forma.otwarcia, 1);
    EXPECT_EQ(pole("NOWY", id), "0");
    EXPECT_EQ(pole("ZAPLATA", id), "0");
    EXPECT_EQ(pole("MIEJSCE_ZALADUNKU", id), QStringLiteral("Poznań"));
    EXPECT_EQ(dolaczone(id), (QStringList{a, b}));
    const QStringList czesci = numery.split(QStringLiteral(", "));
    EXPECT_EQ(QSet<QString>(czesci.begin(), czesci.end()), (QSet<QString>{kodDokumentu(a), kodDokumentu(b)}));
    EXPECT_EQ(pole("DOKUMENTY", id), numery);
    EXPECT_EQ(ramka->stxTytul->text(), QStringLiteral(" · LISTY PRZEWOZOWE CMR · "));
    host->show();
    QCoreApplication::processEvents();
    obraz(ramka, "cmr_lista");
    delete ramka;
}

// A value map carrying ZAPLATA keeps it at the empty insert, and a caller's title does not name the form.
TEST_F(Cmr, ZaplataZMapyITytulWywolujacego)
{
    QString widziany;
    Formularz forma([&](TfrCmrEdc &f) {
        widziany = f.stxTytul->text();
        return true;
    });
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · INNY · ")}};
    TAppMapa wartosci{{QStringLiteral("ZAPLATA"), QStringLiteral("125,5")}};
    const int id = cmr().Dodaj(&params, &wartosci, host.get());
    ASSERT_GT(id, 0);
    EXPECT_EQ(pole("ZAPLATA", id), "125,5");
    EXPECT_EQ(widziany, QStringLiteral(" · NOWY LIST PRZEWOZOWY CMR · "));
}

// Reopened, a note shows the edit title and its stored places, also cleared ones; a cancelled edit
// keeps the former values and attachments, though the form changed and detached them.
TEST_F(Cmr, EdycjaPokazujeZapisaneIAnulowanaNicNieZmienia)
{
    const int id = notatka();
    const QString dew = dokument("WZ");
    dolacz(id, dew);
    const int pusta = notatka("");
    Formularz podglad([&](TfrCmrEdc &f) {
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA LISTU PRZEWOZOWEGO CMR · "));
        EXPECT_EQ(tekst(f.edMiejsce_Zaladunku), f.PkValue.toInt() == id ? QStringLiteral("Gniezno") : QString());
        EXPECT_EQ(tekst(f.edMiejsce_Wystawienia), f.PkValue.toInt() == id ? QStringLiteral("Gniezno") : QString());
        return false;
    });
    EXPECT_EQ(cmr().Edytuj(pusta, nullptr, nullptr, host.get()), 0);
    Formularz zmiana([&](TfrCmrEdc &f) {
        f.edMiejsce_Zaladunku->setValue(QStringLiteral("Kalisz"));
        f.btZatwierdzClick();
        TfmCmrDokLst *lista = dokumenty(f);
        if (lista && lista->tvMain->rowCount() == 1) {
            TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("0")}};
            EXPECT_GT(cmrdok().Usun(QString::number(lista->rdMain->xIdRekordu()), &bezPytania), 0);
        }
        return false;
    });
    EXPECT_EQ(cmr().Edytuj(id, nullptr, nullptr, host.get()), 0);
    EXPECT_EQ(zmiana.otwarcia, 1);
    EXPECT_EQ(pole("MIEJSCE_ZALADUNKU", id), "Gniezno");
    EXPECT_EQ(dolaczone(id), QStringList{dew});
}

// The attachment's choice: the sales list with CMR_DOK 1, the issue list with the kind "WZ" (empty
// when no kind has that code), the caller's own parameters kept, nothing opened without a list asked for.
TEST_F(Cmr, ParametryListWyboru)
{
    const QString wz = rodzaj("WZ");
    ASSERT_FALSE(wz.isEmpty());
    struct Przypadek
    {
        const char *lista;
        TAppMapa params;
        TAppMapa oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"MI_DEWSPR", {{"SELECT_SPR", "1"}}, {{"CMR_DOK", "1"}, {"_@NO_DETAILS", "1"}, {"_@DISABLE_FILTERS", "0"}}},
        {"MI_DEWMGZWD", {{"SELECT_WZ", "1"}}, {{"FK_DKM", wz}, {"_@NO_DETAILS", "1"}, {"_@DISABLE_FILTERS", "0"}}},
        {"MI_DEWSPR",
         {{"SELECT_SPR", "1"}, {"CMR_DOK", "7"}, {"_@NO_DETAILS", "0"}, {"_@DISABLE_FILTERS", "1"}},
         {{"CMR_DOK", "7"}, {"_@NO_DETAILS", "0"}, {"_@DISABLE_FILTERS", "1"}}},
        {"MI_DEWMGZWD", {{"SELECT_WZ", "1"}, {"FK_DKM", "42"}}, {{"FK_DKM", "42"}}},
    };
    const int id = notatka();
    const int linki = linkow();
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.lista);
        Wybor lista(p.lista);
        TAppMapa params = p.params;
        TAppMapa wartosci{{QStringLiteral("FK_CMR"), QString::number(id)}};
        EXPECT_EQ(cmrdok().Dodaj(&params, &wartosci, host.get()), 0);
        EXPECT_EQ(lista.otwarcia, 1);
        for (const auto &[klucz, wartosc] : p.oczekiwane)
            EXPECT_EQ(lista.parametry[klucz], wartosc) << klucz.toStdString();
    }
    // Closed without a choice: nothing written. Neither list asked for: none opened.
    EXPECT_EQ(linkow(), linki);
    Wybor sprzedaz("MI_DEWSPR");
    Wybor wydania("MI_DEWMGZWD");
    TAppMapa zadna;
    TAppMapa wartosci{{QStringLiteral("FK_CMR"), QString::number(id)}};
    EXPECT_EQ(cmrdok().Dodaj(&zadna, &wartosci, host.get()), 0);
    EXPECT_EQ(sprzedaz.otwarcia + wydania.otwarcia, 0);
    // No kind coded "WZ": the kind is passed empty.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KOD = 'WZ_' WHERE ID = %1").arg(wz));
    TAppMapa params{{QStringLiteral("SELECT_WZ"), QStringLiteral("1")}};
    cmrdok().Dodaj(&params, &wartosci, host.get());
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KOD = 'WZ' WHERE ID = %1").arg(wz));
    ASSERT_EQ(wydania.otwarcia, 1);
    EXPECT_TRUE(wydania.parametry.count(QStringLiteral("FK_DKM")));
    EXPECT_EQ(wydania.parametry[QStringLiteral("FK_DKM")], QString());
}

// The same document twice on one note is refused with the message and leaves one link, also while
// the first link is not committed; on another note it is accepted.
TEST_F(Cmr, TenSamDokumentRazNaNotatce)
{
    const QString dew = dokument("WZ");
    const int pierwsza = notatka();
    const int druga = notatka();
    Wybor wydania("MI_DEWMGZWD");
    const auto dodaj = [&](int notatka) {
        wydania.odpowiedzi = {dew.toInt()};
        TAppMapa params{{QStringLiteral("SELECT_WZ"), QStringLiteral("1")}};
        TAppMapa wartosci{{QStringLiteral("FK_CMR"), QString::number(notatka)}};
        return cmrdok().Dodaj(&params, &wartosci, host.get());
    };
    EXPECT_GT(dodaj(pierwsza), 0);
    komunikaty.clear();
    EXPECT_EQ(dodaj(pierwsza), LogCmrdok::iJUZ_NA_LISCIE);
    EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(" Wybrany dokument jest już na liście! "));
    EXPECT_EQ(dolaczone(pierwsza), QStringList{dew});
    EXPECT_GT(dodaj(druga), 0);
    EXPECT_EQ(dolaczone(druga), QStringList{dew});

    // In the form of a new note: the second attachment of the same document counts the first one.
    int wNotatce = 0;
    Formularz forma([&](TfrCmrEdc &f) {
        wNotatce = f.PkValue.toInt();
        komunikaty.clear();
        wydania.odpowiedzi = {dew.toInt(), dew.toInt()};
        TfmCmrDokLst *lista = dokumenty(f);
        if (!lista)
            return false;
        lista->sbDodajWzClick();
        lista->sbDodajWzClick();
        EXPECT_EQ(komunikaty.lastText(), QString::fromUtf8(" Wybrany dokument jest już na liście! "));
        EXPECT_EQ(lista->tvMain->rowCount(), 1);
        return true;
    });
    ASSERT_GT(cmr().Dodaj(nullptr, nullptr, host.get()), 0);
    EXPECT_EQ(dolaczone(wNotatce), QStringList{dew});
}

// The consignee button takes the attachment with the smallest link key and overwrites both memos
// with three lines each; without an attachment both are cleared; the numbers button then gives "".
TEST_F(Cmr, GenerowanieOdbiorcyIDokumentow)
{
    const QString pierwszy = dokument("WZ", {"Nabywca", "Sp. z o.o.", "Długa 1", "00-001", "Warszawa", "Polska"},
                                      {"Odbiorca", "", "Krótka 2", "10-100", "Berlin", "Niemcy"});
    const QString drugi =
        dokument("WZ", {"Inny", "X", "Y", "Z", "W", "Czechy"}, {"Inny2", "X", "Y", "Z", "W", "Słowacja"});
    const int id = notatka();
    dolacz(id, drugi);   // the smaller link key, though the document is newer
    dolacz(id, pierwszy);
    const QStringList linki =
        jeden(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM CMR_2_DEW WHERE FK_CMR = %1 ORDER BY ID)")
                  .arg(id))
            .split(u',');
    ASSERT_EQ(linki.size(), 2);
    Formularz forma([&](TfrCmrEdc &f) {
        f.meOdbiorca->setValue(QStringLiteral("wpisany"));
        f.btGenerujOdbiorce->click();
        EXPECT_EQ(tekst(f.meOdbiorca), QStringLiteral("Inny X\nY, Z W\nCzechy"));
        EXPECT_EQ(tekst(f.meMiejsce_Przeznaczenia), QString::fromUtf8("Inny2 X\nY, Z W\nSłowacja"));
        TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("0")}};
        cmrdok().Usun(linki[0], &bezPytania);
        f.btGenerujOdbiorce->click();
        EXPECT_EQ(tekst(f.meOdbiorca), QString::fromUtf8("Nabywca Sp. z o.o.\nDługa 1, 00-001 Warszawa\nPolska"));
        EXPECT_EQ(tekst(f.meMiejsce_Przeznaczenia), QString::fromUtf8("Odbiorca \nKrótka 2, 10-100 Berlin\nNiemcy"));
        cmrdok().Usun(linki[1], &bezPytania);
        f.btGenerujOdbiorce->click();
        EXPECT_EQ(tekst(f.meOdbiorca), QString());
        EXPECT_EQ(tekst(f.meMiejsce_Przeznaczenia), QString());
        f.meDokumenty->setValue(QStringLiteral("stare"));
        f.btGenerujDokumenty->click();
        EXPECT_EQ(tekst(f.meDokumenty), QString());
        return false;
    });
    EXPECT_EQ(cmr().Edytuj(id, nullptr, nullptr, host.get()), 0);
    EXPECT_EQ(forma.otwarcia, 1);
    EXPECT_EQ(dolaczone(id).size(), 2);
}

// The notes of a document: no add, edit, clone or delete by button, menu or double click; printing
// prints the note of the link row. Deleting a note removes its links.
TEST_F(Cmr, NotatkiDokumentuTylkoDrukujaNotatkeLinku)
{
    const QString dew = dokument("WZ");
    klucz("G_CMRDOK_ID");   // the link's key differs from the note's
    const int id = notatka();
    dolacz(id, dew);
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")}, {QStringLiteral("_@FK_VALUE"), dew}};
    const int n = IDX("MI_CMRDEW");
    auto *ramka =
        qobject_cast<TfmCmrDewLst *>(AppIF->fmLista(n, IDX("MI_CMRDOK"), IDX("MI_CMRDOK"), &params, host.get()));
    ASSERT_NE(ramka, nullptr);
    ramka->Refresh(0);
    ASSERT_EQ(ramka->tvMain->rowCount(), 1);
    sprawdzKolumny(*ramka,
                   {{"CMR_DATA_WYSTAWIENIA", true},
                    {"CMR_MIEJSCE_ZALADUNKU", true},
                    {"CMR_DATA_ZALADUNKU", true},
                    {"CMR_DOKUMENTY", true},
                    {"CMR_INSTRUKCJE_NADAWCY", false},
                    {"CMR_PRZEWOZNE", false},
                    {"CMR_PRZEWOZNE_ZAPLACONE", false},
                    {"CMR_PRZEWOZNE_NIEZAPLACONE", false},
                    {"CMR_ZAPLATA", true},
                    {"CMR_KOLEJNI_PRZEWOZNICY", false},
                    {"CMR_POSTANOWIENIA_SPECJALNE", false},
                    {"CMR_MIEJSCE_WYSTAWIENIA", true},
                    {"CMR_MIEJSCE_PRZEZNACZENIA", true},
                    {"CMR_ODBIORCA", true},
                    {"CMR_PRZEWOZNIK", true}});
    EXPECT_EQ(namalowany(*ramka, 0, "CMR_PRZEWOZNE_ZAPLACONE"), QStringLiteral("Nie"));
    for (QToolButton *b : {ramka->sbDodaj, ramka->sbEdytuj, ramka->sbKlonuj, ramka->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    for (QAction *a : {ramka->miDodajRekord, ramka->miEdytujRekord, ramka->miKlonujRekord, ramka->miUsunRekord})
        EXPECT_FALSE(a->isVisible() && a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(ramka->sbDrukuj->isHidden());
    int drukowana = 0;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> wydruk(
        AppIF->Prints, IDX("PI_CMRPRN"),
        [&](int idRekordu, int indeks, const QString &, QWidget *, TAppMapa *, TAppMapa *) {
            drukowana = idRekordu;
            EXPECT_EQ(indeks, IDX("MI_CMR"));
            return 1;
        });
    ramka->sbDrukuj->click();
    EXPECT_EQ(drukowana, id);
    delete ramka;

    EXPECT_GT(cmr().Usun(QString::number(id), nullptr), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM CMR_2_DEW WHERE FK_CMR = %1").arg(id)), 0);
}

namespace cmr_test {

QString tekstPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}   // namespace cmr_test

// The print: group 29 unless the caller names one; the note with its places, dates, carrier and
// consignee, and the goods of its documents with code and quantity, exported to PDF; a note whose
// documents have no lines prints with an empty goods list.
TEST_F(Cmr, WydrukNotatki)
{
    const QString dew = dokument("WZ");
    const QString prd = produkt();
    pozycja(dew, prd, QStringLiteral("12"));
    const int id = notatka();
    dolacz(id, dew);
    wykonaj(QStringLiteral("UPDATE CMR SET ODBIORCA = 'Firma Odbiorcza', PRZEWOZNIK = 'Trans-Kurier', "
                           "DATA_ZALADUNKU = '2026-03-02', DATA_WYSTAWIENIA = '2026-03-03', "
                           "MIEJSCE_PRZEZNACZENIA = 'Berlin' WHERE ID = %1")
                .arg(id));
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("cmr.pdf"));
    TAppMapa params{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
    TAppMapa zmienne;
    ASSERT_GT(AppIF->Prints.Val(IDX("PI_CMRPRN"))(id, IDX("MI_CMR"), QStringLiteral("0"), nullptr, &params, &zmienne),
              0);
    EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("29"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString t = tekstPdf(pdf);
    const QString kodPrd = jeden(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = %1").arg(prd));
    for (const QString &oczekiwany :
         {QStringLiteral("Firma Odbiorcza"), QStringLiteral("Trans-Kurier"), QStringLiteral("Gniezno"),
          QStringLiteral("Berlin"), QStringLiteral("2026"), kodPrd, QStringLiteral("12")})
        EXPECT_TRUE(t.contains(oczekiwany)) << oczekiwany.toStdString() << "\n" << t.toStdString();
    vyn::test::keepCopy(pdf, QStringLiteral("cmr.pdf"));

    // The caller's group stays.
    TAppMapa wlasne{{QStringLiteral("_@WSC_GRUPA"), QStringLiteral("37")}};
    TAppMapa zm;
    TfrCmrPrn inny(id, IDX("MI_CMR"), QStringLiteral("0"), nullptr, &wlasne, &zm);
    EXPECT_EQ(wlasne[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("37"));

    // Without lines: the note prints, the goods list is empty.
    const int bez = notatka("Opole");
    dolacz(bez, dokument("WZ"));
    const QString pdf2 = katalog.filePath(QStringLiteral("cmr2.pdf"));
    TAppMapa params2{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf2}};
    ASSERT_GT(AppIF->Prints.Val(IDX("PI_CMRPRN"))(bez, IDX("MI_CMR"), QStringLiteral("0"), nullptr, &params2, &zm), 0);
    EXPECT_TRUE(tekstPdf(pdf2).contains(QStringLiteral("Opole")));
    TAppMapa p3;
    TfrCmrPrn podglad(bez, IDX("MI_CMR"), QStringLiteral("0"), nullptr, &p3, &zm);
    podglad.AfterCreate();
    EXPECT_FALSE(podglad.Anulowano);
    // The group binds the template editor to the note's and the goods' data sets with their aliases.
    EXPECT_EQ(podglad.DataSetMain, podglad.dsDokument);
    EXPECT_EQ(podglad.DataSetDetail, podglad.dsSpecyfikacja);
    TAppMapa opis;
    podglad.SetParams(&opis);
    EXPECT_EQ(opis[QStringLiteral("DS_NAME")], QStringLiteral("dokument"));
    EXPECT_EQ(opis[QStringLiteral("DETAIL_DS_NAME")], QStringLiteral("specyfikacja"));
    podglad.BeforeShow();
    podglad.show();
    QCoreApplication::processEvents();
    obraz(&podglad, "cmr_wydruk");
}


// The notes list: its columns and hidden ones, the flags as "Nie"/"Tak", no clone, and the print
// of the current note; the documents of a note: columns, sort, the status texts, the second add
// button right after the first, no edit, clone or print.
TEST_F(Cmr, ListyKolumnyIPrzyciski)
{
    const int id = notatka();
    wykonaj(QStringLiteral("UPDATE CMR SET PRZEWOZNE_ZAPLACONE = 1 WHERE ID = %1").arg(id));
    const QString dew = dokument("WZ");
    dolacz(id, dew);
    TAppMapa params;
    const int n = IDX("MI_CMR");
    std::unique_ptr<TfmCmrLst> notatki(qobject_cast<TfmCmrLst *>(AppIF->fmLista(n, n, n, &params, host.get())));
    ASSERT_NE(notatki, nullptr);
    notatki->Refresh(id);
    sprawdzKolumny(*notatki,
                   {{"MIEJSCE_ZALADUNKU", true},
                    {"DATA_ZALADUNKU", true},
                    {"DOKUMENTY", true},
                    {"INSTRUKCJE_NADAWCY", false},
                    {"PRZEWOZNE", false},
                    {"PRZEWOZNE_ZAPLACONE", true},
                    {"PRZEWOZNE_NIEZAPLACONE", true},
                    {"ZAPLATA", true},
                    {"PRZEWOZNIK", true},
                    {"KOLEJNI_PRZEWOZNICY", false},
                    {"POSTANOWIENIA_SPECJALNE", false},
                    {"MIEJSCE_WYSTAWIENIA", true},
                    {"DATA_WYSTAWIENIA", true}});
    sprawdzLicznik(*notatki, "MIEJSCE_ZALADUNKU");
    int wiersz = -1;
    for (int r = 0; r < notatki->tvMain->rowCount(); ++r)
        if (notatki->tvMain->displayText(r, notatki->ZnajdzKolumne(QStringLiteral("ID"))) == QString::number(id))
            wiersz = r;
    ASSERT_GE(wiersz, 0);
    EXPECT_EQ(namalowany(*notatki, wiersz, "PRZEWOZNE_ZAPLACONE"), QStringLiteral("Tak"));
    EXPECT_EQ(namalowany(*notatki, wiersz, "PRZEWOZNE_NIEZAPLACONE"), QStringLiteral("Nie"));
    EXPECT_TRUE(notatki->sbKlonuj->isHidden());
    EXPECT_FALSE(notatki->sbDrukuj->isHidden());
    int drukowana = 0;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> wydruk(
        AppIF->Prints, IDX("PI_CMRPRN"),
        [&](int idRekordu, int indeks, const QString &tytul, QWidget *, TAppMapa *, TAppMapa *) {
            drukowana = idRekordu;
            EXPECT_EQ(indeks, n);
            EXPECT_EQ(tytul, QStringLiteral("0"));
            return 1;
        });
    notatki->tvMain->setFocusedRow(wiersz);
    notatki->sbDrukuj->click();
    EXPECT_EQ(drukowana, notatki->rdMain->xIdRekordu());
    EXPECT_EQ(drukowana, id);

    const int d = IDX("MI_CMRDOK");
    TAppMapa zalezne{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_CMR")},
                     {QStringLiteral("_@FK_VALUE"), QString::number(id)}};
    std::unique_ptr<TfmCmrDokLst> dok(qobject_cast<TfmCmrDokLst *>(AppIF->fmLista(d, d, d, &zalezne, host.get())));
    ASSERT_NE(dok, nullptr);
    dok->Refresh(0);
    sprawdzKolumny(*dok, {{"KOD", true}, {"DATA_WYSTAWIENIA", true}, {"DATA_EWIDENCJI", true}, {"STATUS", true}});
    sprawdzLicznik(*dok, "KOD");
    const auto sort = dok->tvMain->sortKeys();
    ASSERT_EQ(sort.size(), 1u);
    EXPECT_EQ(sort[0].column, dok->ZnajdzKolumne(QStringLiteral("KOD")));
    EXPECT_EQ(sort[0].order, Qt::AscendingOrder);
    // A document of each status: its text.
    std::map<QString, QString> oczekiwane{{kodDokumentu(dew), QStringLiteral("Brudnopis")}};
    for (const auto &[stan, opis] : {std::pair{"0", "Nowy"}, std::pair{"2", "Zatwierdzony"}}) {
        const QString inny = naglowek(rodzaj("WZ"), QStringLiteral("NULL"), QLatin1String(stan));
        dolacz(id, inny);
        oczekiwane[kodDokumentu(inny)] = QLatin1String(opis);
    }
    dok->Refresh(0);
    ASSERT_EQ(dok->tvMain->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        const QString kod = dok->tvMain->value(r, dok->ZnajdzKolumne(QStringLiteral("KOD"))).toString();
        EXPECT_EQ(namalowany(*dok, r, "STATUS"), oczekiwane[kod]) << kod.toStdString();
    }
    for (QToolButton *b : {dok->sbEdytuj, dok->sbKlonuj, dok->sbDrukuj})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(dok->sbDodaj->isHidden());
    EXPECT_FALSE(dok->sbUsun->isHidden());
    EXPECT_EQ(dok->sbDodaj->toolTip(), QString::fromUtf8("Dodaj dokument sprzedaży"));
    ASSERT_NE(dok->sbDodajWz, nullptr);
    EXPECT_EQ(dok->sbDodajWz->toolTip(), QStringLiteral("Dodaj dokument WZ"));
    EXPECT_EQ(dok->sbDodajWz->toolButtonStyle(), Qt::ToolButtonIconOnly);
    auto *uklad = qobject_cast<QBoxLayout *>(dok->sbDodaj->parentWidget()->layout());
    ASSERT_NE(uklad, nullptr);
    EXPECT_EQ(uklad->indexOf(dok->sbDodajWz), uklad->indexOf(dok->sbDodaj) + 1);
}

// A pair the count did not see (another workstation's, at the same moment) is refused by the
// database in the same words.
TEST_F(Cmr, ParaOdrzuconaPrzezBazeTymSamymTekstem)
{
    const QString dew = dokument("WZ");
    const int id = notatka();
    dolacz(id, dew);
    komunikaty.clear();
    TAppMapa wartosci{{QStringLiteral("FK_CMR"), QString::number(id)}, {QStringLiteral("FK_DEW"), dew}};
    QString kolumna;
    EXPECT_LT(cmrdok().Zapisz(false, QStringLiteral("0"), kolumna, &wartosci, true, true), 1);
    EXPECT_TRUE(komunikaty.texts().contains(QString::fromUtf8(" Wybrany dokument jest już na liście! ")))
        << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(dolaczone(id), QStringList{dew});
}

// The goods of a note: one row per line of its documents with weight, CN code and product group, and
// the packaging the line is packed into (an unpacked line: empty code, no packages).
TEST_F(Cmr, SpecyfikacjaZOpakowaniem)
{
    const QString kcn = klucz("G_KCN_ID");
    wykonaj(QStringLiteral("INSERT INTO KODY_CN (ID, KOD, OPIS) VALUES (%1, '8471%1', 'Maszyny')").arg(kcn));
    const QString prd = produkt(QStringLiteral(", WAGA_JM, FK_KCN"), QStringLiteral(", 0.5, %1").arg(kcn));
    const QString karton = produkt();
    const QString dew = dokument("WZ");
    const QString pakowana = pozycja(dew, prd, QStringLiteral("12"));
    const QString luzem = pozycja(dew, prd, QStringLiteral("3"));
    const QString pakowanie = dokument("WZ");
    const QString paczka = pozycja(pakowanie, karton, QStringLiteral("2"));
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (ID, FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, "
                           "TYP_POWIAZANIA, ILOSC_ZRODLO, ILOSC) VALUES (NEXT VALUE FOR G_DPZPW_ID, %1, %2, 16, 2, 12)")
                .arg(paczka, pakowana));
    const int id = notatka();
    dolacz(id, dew);
    const auto wiersz = [&](const QString &linia) {
        return jeden(
                   QStringLiteral("SELECT KOD || '|' || ILOSC || '|' || WAGA || '|' || COALESCE(KCN_KOD, '') || '|' || "
                                  "GPR_KOD || '|' || OPAKOWANIE_KOD || '|' || OPAKOWANIE_ILOSC || '|' || "
                                  "COALESCE(OPAKOWANIE_SREDNIA_ILOSC, -1) FROM V_CMR_SPECYFIKACJA "
                                  "WHERE FK_CMR = %1 AND ID = %2")
                       .arg(id)
                       .arg(linia))
            .split(u'|');
    };
    const QString kodPrd = jeden(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = %1").arg(prd));
    const QString kodKartonu = jeden(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = %1").arg(karton));
    const QString grupa =
        jeden(QStringLiteral("SELECT G.KOD FROM PRODUKTY P JOIN GRUPA_PRODUKTOWA G ON G.ID = P.FK_GPR "
                             "WHERE P.ID = %1")
                  .arg(prd));
    const QStringList p = wiersz(pakowana);
    ASSERT_EQ(p.size(), 8) << p.join(u'|').toStdString();
    EXPECT_EQ(p[0], kodPrd);
    EXPECT_DOUBLE_EQ(p[1].toDouble(), 12);
    EXPECT_DOUBLE_EQ(p[2].toDouble(), 6);
    EXPECT_EQ(p[3], QStringLiteral("8471") + kcn);
    EXPECT_EQ(p[4], grupa);
    EXPECT_EQ(p[5], kodKartonu);
    EXPECT_DOUBLE_EQ(p[6].toDouble(), 1);
    EXPECT_DOUBLE_EQ(p[7].toDouble(), 12);
    const QStringList l = wiersz(luzem);
    ASSERT_EQ(l.size(), 8) << l.join(u'|').toStdString();
    EXPECT_EQ(l[5], QString());
    EXPECT_DOUBLE_EQ(l[6].toDouble(), 0);
    EXPECT_DOUBLE_EQ(l[7].toDouble(), -1);
    // The packing document's own lines are not the note's goods.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_CMR_SPECYFIKACJA WHERE FK_CMR = %1").arg(id)), 2);
}

// Numbers longer together than the box's 500 characters are cut to them, so that the note saves.
TEST_F(Cmr, NumeryDokumentowPonad500Znakow)
{
    const int id = notatka();
    for (int i = 0; i < 15; ++i) {
        const QString dew = dokument("WZ");
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOD = 'CMR/%1/' || LPAD('', 25, 'X') WHERE ID = %1")
                    .arg(dew));
        dolacz(id, dew);
    }
    QString numery;
    Formularz forma([&](TfrCmrEdc &f) {
        f.btGenerujDokumenty->click();
        numery = f.meDokumenty->value().toString();
        return true;
    });
    EXPECT_EQ(cmr().Edytuj(id, nullptr, nullptr, host.get()), id);
    // The first 500 characters; the memo drops a blank the cut leaves at the end.
    EXPECT_LE(numery.size(), 500);
    EXPECT_GE(numery.size(), 499);
    EXPECT_TRUE(numery.startsWith(QStringLiteral("CMR/")));
    EXPECT_EQ(pole("DOKUMENTY", id), numery);
}

// A document the print view does not show gives the separators alone: " ", ",  ", "" in both memos.
// The print view's record is pointed for the test at a view of the same rows that shows none.
TEST_F(Cmr, DokumentBezWierszaWydrukuDajeSameSeparatory)
{
    if (ile(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'V_TEST_CMR_BEZ_WYDRUKU'"))
        == 0)
        wykonaj(QStringLiteral("CREATE VIEW V_TEST_CMR_BEZ_WYDRUKU AS SELECT * FROM V_DEW_WYDRUK WHERE 1 = 0"));
    const TvynFieldMap pola{
        {QStringLiteral("ID"), TvynDbFieldDescription(vynSqlGlobal::dbfInteger, true, false, QStringLiteral("ID"))}};
    TvynView pusty(QStringLiteral("V_TEST_CMR_BEZ_WYDRUKU"), pola, QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
    Zastepca<decltype(AppIF->Views), TvynView *> widok(AppIF->Views, IDX("MI_DEWWDR"), &pusty);
    const int id = notatka();
    dolacz(id, dokument("WZ", {"Nabywca", "", "", "", "", "Polska"}));
    Formularz forma([&](TfrCmrEdc &f) {
        f.btGenerujOdbiorce->click();
        EXPECT_EQ(f.meOdbiorca->value().toString(), QStringLiteral(" \n,  \n"));
        EXPECT_EQ(f.meMiejsce_Przeznaczenia->value().toString(), QStringLiteral(" \n,  \n"));
        return false;
    });
    EXPECT_EQ(cmr().Edytuj(id, nullptr, nullptr, host.get()), 0);
    EXPECT_EQ(forma.otwarcia, 1);
}
