// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT registers' logic with its dialog and print played by the test: posting a period (the
// dialog's answer returned whatever the procedure says), the registers printed as chosen (sales
// first), the approval's period, the export's cancelled dialog; and walks from the main window's item
// "Rejestry VAT" through the list's add to the posted document's row and through "Eksportuj" to
// the written file.

#include "MessageRecorder.h"
#include "OknoGlowneTestSupport.h"
#include "RejestryVatZastepcy.h"
#include "SalTestSupport.h"
#include "ufmKvtLst.h"
#include "uAppBrakFunkcji.h"
#include "uSalSloty.h"

#include "FolderChooser.h"

#include <QDate>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace rejestry_vat_test {

using namespace sal_test;

// Tests the MI_KVT logic and the list window built on it, with DialogRejestrow answering in place
// of the period dialog and recording the parameters it was asked with. The fixture tests call the
// logic directly, through Dodaj or by slot number through operacja, while the two walks build a
// TfrMain and click its item and the list's buttons. Outcomes are read back from KSIEGOWANIE_VAT,
// the recorded parameters and messages, or the written file. Each test sets its rights, documents
// and dialog answer before the operation, since the operation reads them while it runs.
QString dzis()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// The posting of the document, "" when not posted.
QString ksiegowanieDokumentu(int dew)
{
    // An aggregate without GROUP BY returns one row even when nothing matches, so COALESCE turns
    // the null MAX of an unposted document into an empty string. With several postings the highest
    // ID comes back.
    return wartoscZBazy(QStringLiteral("SELECT COALESCE(MAX(ID), '') FROM KSIEGOWANIE_VAT WHERE FK_DEW = %1").arg(dew))
        .toString();
}

class RejestryVat : public ListaTest
{
protected:
    TLog *logika() const { return AppIF->Logs.Val(IDX("MI_KVT")); }
    // Both maps start empty on each call, so what the dialog records can only have come from the
    // logic. The result map is dropped; callers judge by the return value alone.
    int operacja(int slot)
    {
        TAppMapa parametry;
        TAppMapa wynik;
        return TLog::OperacjaObiektu(IDX("MI_KVT"), slot, &parametry, host.get(), 0, &wynik);
    }
};

// The last case is the subtle one: the database refuses the period and one message appears, yet
// the result stays positive because it reports how the dialog ended, not whether anything was
// posted.
TEST_F(RejestryVat, KsiegowanieOkresuZwracaOdpowiedzDialogu)
{
    // Stops here when no logic is registered under MI_KVT, because the loop dereferences the
    // pointer.
    ASSERT_NE(logika(), nullptr);
    const struct
    {
        const char *opis;
        const char *prawa;
        int odpowiedz;
        bool odwroconyOkres;
        // Expected sign of the result, not its exact value: 1 for positive, 0 for zero, -1 for
        // negative.
        int wynik;
        bool zaksiegowany;
        int komunikatow;
    } przypadki[] = {
        {"without the right: refused before the dialog", "", 1, false, -1, false, 1},
        {"dialog cancelled", "UPR_SPR_KSG", 0, false, 0, false, 0},
        {"the period posted", "UPR_SPR_KSG", 1, false, 1, true, 0},
        {"a period ending before it begins: refused by the database, still the dialog's answer", "UPR_SPR_KSG", 1, true,
         1, false, 1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        prawa(QLatin1String(p.prawa));
        const int dew = dokument("FA", 2);
        DialogRejestrow dialog;
        dialog.odpowiedz = p.odpowiedz;
        // The reversed period begins tomorrow and ends today: on 10 March it would run from 11
        // March to 10 March. The other cases cover today alone, so they rely on the new document
        // being dated today.
        const QString od = p.odwroconyOkres ? QDate::currentDate().addDays(1).toString(Qt::ISODate) : dzis();
        dialog.wartosci = {{"DATA_OD", od}, {"DATA_DO", dzis()}};
        // The recorder keeps messages from earlier cases, so only the growth since this point is
        // compared.
        const int przed = komunikaty.count();
        // The caller's own entry must not reach the dialog: the comparison below accepts a map
        // holding DODAJ alone.
        TAppMapa parametry{{"NIEUZYWANY", "1"}};
        TAppMapa wartosci;
        const int wynik = logika()->Dodaj(&parametry, &wartosci, host.get());
        EXPECT_EQ(wynik > 0 ? 1 : (wynik == 0 ? 0 : -1), p.wynik) << wynik;
        EXPECT_EQ(ksiegowanieDokumentu(dew).isEmpty(), !p.zaksiegowany);
        EXPECT_EQ(komunikaty.count() - przed, p.komunikatow) << komunikaty.lastText().toStdString();
        // An empty rights string means the refusal comes first, so the dialog must not have been
        // asked at all. The size is asserted before the first element is read.
        if (*p.prawa) {
            ASSERT_EQ(dialog.parametry.size(), 1u);
            EXPECT_EQ(dialog.parametry[0], (TAppMapa{{"DODAJ", "1"}}));
        } else {
            EXPECT_TRUE(dialog.parametry.empty());
        }
        // Read before the delete below, which removes the posting this check needs.
        if (p.zaksiegowany) {
            EXPECT_EQ(liczba(QStringLiteral("SELECT UZT_ID FROM KSIEGOWANIE_VAT WHERE FK_DEW = %1").arg(dew)),
                      AppData->Val(1, QStringLiteral("ID")).toInt());
        }
        // Left posted or not, the next case starts from its own document.
        wykonaj(QStringLiteral("DELETE FROM KSIEGOWANIE_VAT WHERE FK_DEW = %1").arg(dew));
    }
}

// The flags count as ticked when they are "1", "-1", "True" or "true", and as unticked when "0",
// "False" or empty. Confirming with neither ticked prints nothing but still returns 1, and
// cancelling prints nothing even with both ticked.
TEST_F(RejestryVat, WydrukRejestrowWybranych)
{
    const struct
    {
        const char *sprzedaz;
        const char *zakup;
        int odpowiedz;
        // Register types in the order they must be printed: "1" for sales, then "0" for purchases.
        QStringList typy;
    } przypadki[] = {
        {"1", "1", 1, {"1", "0"}},   {"1", "0", 1, {"1"}},          {"0", "1", 1, {"0"}}, {"0", "0", 1, {}},
        {"True", "False", 1, {"1"}}, {"-1", "true", 1, {"1", "0"}}, {"", "", 1, {}},      {"1", "1", 0, {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.sprzedaz) + "/" + p.zakup + " answer " + std::to_string(p.odpowiedz));
        DialogRejestrow dialog;
        dialog.odpowiedz = p.odpowiedz;
        dialog.wartosci = {
            {"DATA_OD", "2031-01-01"}, {"DATA_DO", "2031-01-31"}, {"REJSPR", p.sprzedaz}, {"REJZAK", p.zakup}};
        WydrukRejestru druk;
        EXPECT_EQ(operacja(sloty::kvt::kDrukujRejestry), p.odpowiedz);
        EXPECT_EQ(druk.typy, p.typy);
        // Passes without checking anything when nothing was printed; those cases rest on the
        // comparison of typy above.
        for (const QString &okres : druk.okresy)
            EXPECT_EQ(okres, QStringLiteral("2031-01-01/2031-01-31"));
        ASSERT_EQ(dialog.parametry.size(), 1u);
        EXPECT_EQ(dialog.parametry[0], (TAppMapa{{"_@TITLE", " · WYDRUK REJESTRÓW VAT · "}, {"WYBOR_REJESTROW", "1"}}));
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(RejestryVat, ZatwierdzenieIEksport)
{
    prawa(QStringLiteral("UPR_SPR UPR_SPR_KSG"));   // the approval of the documents asks the registers' right
    for (const int odpowiedz : {1, 0}) {
        // A new dialog for each answer keeps its record to one request, so the size check holds on
        // both passes.
        DialogRejestrow dialog;
        dialog.odpowiedz = odpowiedz;
        EXPECT_EQ(operacja(sloty::kvt::kZatwierdzRejestry), odpowiedz);
        ASSERT_EQ(dialog.parametry.size(), 1u);
        // The whole map is compared, so this also proves that approval does not ask for the choice
        // of registers: WYBOR_REJESTROW is absent.
        EXPECT_EQ(dialog.parametry[0], (TAppMapa{{"_@TITLE", " · ZATWIERDŹ DOKUMENTY · "}}));
    }
    EXPECT_EQ(komunikaty.count(), 0);
    // The export asks for the period and the registers; cancelled, it writes nothing and says nothing.
    DialogRejestrow dialog;
    dialog.odpowiedz = 0;
    EXPECT_EQ(operacja(sloty::kvt::kEksportujRejestry), 0);
    ASSERT_EQ(dialog.parametry.size(), 1u);
    EXPECT_EQ(dialog.parametry[0], (TAppMapa{{"_@TITLE", " · EKSPORT REJESTRÓW VAT · "}, {"WYBOR_REJESTROW", "1"}}));
    EXPECT_EQ(komunikaty.count(), 0);
}

// The main window's item "Rejestry VAT" clicked: the list in the window's only tab, null when the
// click opened anything else.
TfmKvtLst *otworzRejestry(TfrMain &okno)
{
    okno.resize(1280, 860);
    okno_test::kontrolerZakladek(okno);
    okno.KliknijElement(QStringLiteral("nbiRejestryVat"));
    // Checked first because currentWidget() is null on an empty page control and could not be
    // searched.
    if (okno.cxPageControl1->count() != 1)
        return nullptr;
    return okno.cxPageControl1->currentWidget()->findChild<TfmKvtLst *>(QStringLiteral("fmKvtLst"));
}

// The walk leaves the dialog's answer at its default, so that default has to be a confirming one
// for the posting to appear.
TEST(SpacerRejestrowVat, OdRejestrowPrzezDodajDoZaksiegowanegoDokumentu)
{
    aplikacja();
    prawa(QStringLiteral("UPR_SPR UPR_SPR_KSG"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // Declared before the window, so it is destroyed after it; locals go in reverse order.
    const okno_test::PolaczenieZaOknem polaczenie;
    // Clears earlier postings so that the list opens empty and the posting found later can only
    // come from the click.
    wykonaj(QStringLiteral("DELETE FROM KSIEGOWANIE_VAT"));
    const int faktura = dokument("FA", 2);
    DialogRejestrow dialog;
    dialog.wartosci = {{"DATA_OD", dzis()}, {"DATA_DO", dzis()}};

    TfrMain okno;
    TfmKvtLst *lista = otworzRejestry(okno);
    ASSERT_NE(lista, nullptr) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · REJESTRY VAT · "));
    EXPECT_TRUE(klucze(*lista).isEmpty());

    QTest::mouseClick(lista->sbDodaj, Qt::LeftButton);
    ASSERT_EQ(dialog.parametry.size(), 1u);
    const QString ksiegowanie = ksiegowanieDokumentu(faktura);
    ASSERT_FALSE(ksiegowanie.isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
    // The test never refreshes the list itself, so the new row must have been loaded by the time
    // the click returns.
    EXPECT_TRUE(klucze(*lista).contains(ksiegowanie));
    // Finds the row by its key, since the columns below are read by position. The result is -1
    // when the view has no rows or none carries the key, and the assertion after it stops the test
    // before that index is used.
    const int wiersz = lista->tvMain->rowCount() > 0 ? [&] {
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            if (lista->tvMain->value(r, QStringLiteral("tvMainID")).toString() == ksiegowanie)
                return r;
        return -1;
    }()
                                                     : -1;
    ASSERT_GE(wiersz, 0);
    EXPECT_EQ(lista->tvMain->value(wiersz, QStringLiteral("tvMainDEW_KOD")).toString(),
              QStringLiteral("S/%1").arg(faktura));
    EXPECT_EQ(lista->tvMain->value(wiersz, QStringLiteral("tvMainRVT_KOD")).toString(),
              QStringLiteral("Rejestr sprzedaży"));
    zrzut(&okno, "sal_spacer_rejestry_vat.png");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// The folder chooser answered with `folder` for the guard's life, the requests counted.
struct WyborFolderu
{
    // Members are initialised in the order they are declared, so folder and wyborow are ready
    // before the initialiser of poprzedni installs the function that uses them. Moving poprzedni
    // above them would break that.
    explicit WyborFolderu(QString wybrany)
        : folder(std::move(wybrany)),
          poprzedni(vyn::rtl::setFolderChooserFunction([this](const vyn::rtl::FolderRequest &) {
              ++wyborow;
              return folder;
          }))
    {}
    // Puts the earlier chooser back; otherwise the installed function would keep a pointer to a
    // destroyed guard.
    ~WyborFolderu() { vyn::rtl::setFolderChooserFunction(std::move(poprzedni)); }
    // Not copyable, because the installed function points at this very object and a copy would
    // restore the earlier chooser a second time.
    WyborFolderu(const WyborFolderu &) = delete;
    WyborFolderu &operator=(const WyborFolderu &) = delete;
    QString folder;
    int wyborow = 0;
    vyn::rtl::FolderChooserFunction poprzedni;
};

TEST(SpacerRejestrowVat, OdRejestrowPrzezEksportujDoZapisanegoPliku)
{
    aplikacja();
    prawa(QStringLiteral("UPR_SPR UPR_SPR_KSG"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const okno_test::PolaczenieZaOknem polaczenie;
    // A sale of a month no other test uses, with two rates in the register.
    const int faktura = dokument("FA", 2);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_WYSTAWIENIA = '2032-03-15', DATA_EWIDENCJI = "
                           "'2032-03-15', TERMIN_ZAPLATY = '2032-03-29' WHERE ID = %1")
                .arg(faktura));
    // One statement adds two rows: rate 1 gets 100 net, 23 VAT and 123 gross, rate 2 gets 50, 4
    // and 54. The net sum of 150 is what the exported line must show.
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, DOKUMENT, REJESTR, WARTOSC_NETTO, "
                       "WARTOSC_VAT, WARTOSC_BRUTTO) SELECT NEXT VALUE FOR G_DVT_ID, %1, ID, KOD, 1, 1, "
                       "IIF(ID = 1, 100, 50), IIF(ID = 1, 23, 4), IIF(ID = 1, 123, 54) FROM STAWKI_VAT "
                       "WHERE ID IN (1, 2)")
            .arg(faktura));
    // Both registers are requested, yet a single line is expected, as the only document set up for
    // this month is the sale.
    DialogRejestrow dialog;
    dialog.wartosci = {{"DATA_OD", "2032-03-01"},
                       {"DATA_DO", "2032-03-31"},
                       {"REJSPR", "1"},
                       {"REJZAK", "1"},
                       {"TYP_EKS", "StreamSoft Ala"}};
    QTemporaryDir cel;
    ASSERT_TRUE(cel.isValid());
    WyborFolderu wybor(cel.path());

    TfrMain okno;
    TfmKvtLst *lista = otworzRejestry(okno);
    ASSERT_NE(lista, nullptr) << komunikaty.texts().join(u'\n').toStdString();
    ASSERT_NE(lista->sbEksportuj, nullptr);
    EXPECT_EQ(lista->sbEksportuj->text(), QStringLiteral("Eksportuj"));

    QTest::mouseClick(lista->sbEksportuj, Qt::LeftButton);
    ASSERT_EQ(dialog.parametry.size(), 1u);
    EXPECT_EQ(dialog.parametry[0], (TAppMapa{{"_@TITLE", " · EKSPORT REJESTRÓW VAT · "}, {"WYBOR_REJESTROW", "1"}}));
    EXPECT_EQ(wybor.wyborow, 1);
    // Comparing the full list proves that success gives this one message and no other.
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Plik 'polec.txt' został zapisany we wskazanej lokalizacji.")});

    QFile plik(cel.filePath(QStringLiteral("polec.txt")));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromLatin1(plik.readAll());
    // The closing line break is required and then cut off; left in place, the split would yield an
    // extra empty element and the count of lines would be 2.
    ASSERT_TRUE(tresc.endsWith(QStringLiteral("\r\n")));
    const QStringList linie = tresc.chopped(2).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linie.size(), 1) << tresc.toStdString();
    const QStringList pola = linie[0].split(u';');
    // Guards the reads by index below, the last of which is field 39.
    ASSERT_EQ(pola.size(), 40) << linie[0].toStdString();
    EXPECT_EQ(pola.mid(0, 4), (QStringList{QStringLiteral("S/%1").arg(faktura), "15-03-2032", "150", "7"}));
    // Each rate takes one field as name:net:VAT, and the third stays empty because the document
    // has only two rates.
    EXPECT_EQ(pola.mid(16, 3), (QStringList{"23%:100.00:23.00", "8%:50.00:4.00", ""})) << linie[0].toStdString();
    EXPECT_EQ(pola[39], QStringLiteral("150"));
    zrzut(&okno, "sal_spacer_eksport_rejestrow.png");
}

}   // namespace rejestry_vat_test
